/*
 * Describes the node trees of the battle console and of the debugging items that go with it. Each
 * Layout binds the controls it creates to fields of its own component through As, and gives names
 * to the objects that are looked up by name later, so the handlers elsewhere work on what is built
 * here. The speed view differs in that it also stores a row template, which its Init copies once
 * per unit. Renaming a node or dropping a binding therefore breaks code outside the layout.
 */
#include "base/format.h"
#include "battle/debug/debug_unit_state_tools.h"
#include "battle/debug/debug_window_controller.h"
#include "battle/debug/speed_chaecker.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_scroll.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

constexpr float kWindowWidth = 640, kWindowHeight = 492;

// The outline lights the button whose page is shown.
template <class Controller>
Node ConsoleButton(std::string text, Hue hue, Ref<Controller>& bind) {
  // The outline starts hidden, so a fresh console has no page marked. The controller is attached
  // to the button's own object and handed back through bind.
  return SmallButton(std::move(text), hue).Add(Selection().Named("Outline").Hidden()).With<Controller>().As(bind);
}

}  // namespace

// The content column is bound apart from the scroll around it, since items are added to the column
// and not to the scroll. The last part grows to take the height the rows above leave over.
Node DebugWindowController::Layout() {
  std::vector<Node> allies, enemies;
  for (int i = 0; i < kSlotsPerSide; ++i) {
    // Labels count from 1 while slots count from 0: slot 0 reads "Ally-1" and slot 4 reads
    // "Ally-5".
    allies.push_back(ConsoleButton(Format("Ally-{0}", i + 1), Hue::Blue, AllyUnitButtons.at(i)));
    enemies.push_back(ConsoleButton(Format("Enemy-{0}", i + 1), Hue::Red, EnemyUnitButtons.at(i)));
  }
  // The EX button shares the allies' row, which so holds six buttons against the enemies' five.
  allies.push_back(ConsoleButton("EX", Hue::Gold, ExAttackUnitButton));
  return Panel(Column({Small().FontSize(TypeSize::Tiny).Wrap().As(battleInfo), Row(std::move(allies)).Gap(4),
                       Row(std::move(enemies)).Gap(4),
                       Row({ConsoleButton("ログ", Hue::Dark, logListButton),
                            ConsoleButton("オプション", Hue::Dark, optionButton),
                            ConsoleButton("ツール", Hue::Dark, toolButton)})
                           .Gap(6),
                       Well(Scroll(Column().Gap(4).As(content)).As(scrollRect)).Grow()})
                   .Gap(6))
      .Named("DebugWindow")
      .Size(kWindowWidth, kWindowHeight)
      .At(Anchor::TopLeft, 12, -74)
      .Hidden();
}

Node SpeedChaecker::Layout() {
  // This row is only a template and is not part of the returned tree. Init finds "name" and
  // "Slider" by these names in each copy. At a height of 64 and a pitch of 80, 16 units stay free
  // between rows.
  DebugContainer = Row({Small().Named("name").Width(220), Gauge(Hue::Blue).Named("Slider").Grow()})
                       .Gap(10)
                       .Padding(12, 0)
                       .Size(520, 64)
                       .Background(Art::Cell());
  // Ten pitches of 80 give a height of 800. Row 9 starts at 720 and still fits, while an eleventh
  // would start below the area.
  return Stack({Stack().Named("SpeedDebug").Size(520, 10 * kRowPitch).At(Anchor::TopLeft)})
      .Named("DebugArea")
      .Size(520, 10 * kRowPitch);
}

Node DebugAddUnitStateController::Layout() {
  const auto button = [this](const char* text, void (DebugAddUnitStateController::*action)()) {
    return SmallButton(text, Hue::Dark).OnTap(this, action);
  };
  // Each button passes a member function without arguments, so the handlers have to read the
  // choices from the bound dropdowns.
  return Cell(Column({Small("ステート付与").TextColor(Palette::Gold), DropDown().Named("Positive").As(positiveDropdown),
                      DropDown().Named("Negative").As(negativeDropdown),
                      Row({Caption("ターン"), DropDown().Named("Turn").As(turnDropdown).Width(140)}).Gap(8),
                      Row({button("必殺技で付与", &DebugAddUnitStateController::OnClickAddSpecialAttackButton),
                           button("パッシブで付与", &DebugAddUnitStateController::OnClickAddPassiveSkillButton)})
                          .Gap(6),
                      Row({button("必殺技をリセット", &DebugAddUnitStateController::OnClickResetSpecialAttackButton),
                           button("パッシブをリセット", &DebugAddUnitStateController::OnClickResetPassiveSkillButton)})
                          .Gap(6)})
                  .Gap(6)
                  .Padding(10, 6))
      .Then(Guard([this](SceneObject&) {
        // The dropdown fields are dereferenced here, so As must have filled them first; that is
        // why the listeners are added in Then and not while the tree is being described. The
        // chosen index is dropped, as the handlers take no argument.
        positiveDropdown->onValueChanged.Add(Guard([this](int) { OnPositiveDropdownValueChanged(); }));
        negativeDropdown->onValueChanged.Add(Guard([this](int) { OnNegativeDropdownValueChanged(); }));
      }));
}

Node DebugAbnormalityButtonItem::Layout() {
  // The order is a contract: index i picks the label here, the object name from
  // abnormalityStateList and the argument of OnClickAbnormalityButton. Moving one entry alone
  // would put a label on another state's button.
  const char* const names[] = {"毒", "火傷", "麻痺", "気絶", "魅了", "睡眠", "暗闇", "封印", "狂化", "挑発", "即死"};
  std::vector<Node> buttons;
  // The count must equal the number of labels above, and abnormalityStateList needs at least as
  // many entries, since at() throws past its end.
  for (int i = 0; i < 11; ++i) {
    buttons.push_back(Tappable({Ink(names[i]).FontSize(TypeSize::Small).At(Anchor::Center)})
                          .Named(abnormalityStateList.at(i))
                          .Background(Art::Rounded())
                          .Size(84, 44)
                          .As(abnormalityButtonList)
                          .OnTap(Guard([this, i] { OnClickAbnormalityButton(i); })));
  }
  // The reset button is the twelfth cell and is not bound to abnormalityButtonList, so indices
  // into that list stay those of the states.
  buttons.push_back(SmallButton("リセット", Hue::Dark).OnTap(this, &DebugAbnormalityButtonItem::OnClickResetButton));
  // Six columns of 88 with five gaps of 4 make 548, and two rows of 48 with one gap make 100.
  return Grid(6, {88, 48}, std::move(buttons)).Gap(4, 4).Size(548, 100);
}

Node DebugAddStateAllItemController::Layout() {
  return Cell(Column({Small("全ユニットに状態異常").TextColor(Palette::Gold),
                      View<DebugAbnormalityButtonItem>().As(debugAbnormalityButtonItem)})
                  .Gap(6)
                  .Padding(10, 6));
}

Node DebugRemoveMusicEffectItemController::Layout() {
  return Cell(
      Row({Small("記憶の効果").Grow(),
           SmallButton("すべて解除", Hue::Dark).OnTap(this, &DebugRemoveMusicEffectItemController::RemoveMusicEffect)})
          .Padding(10, 6));
}

Node DebugRemoveSpecialAbilityItemController::Layout() {
  return Cell(Row({Small("特殊能力の効果").Grow(),
                   SmallButton("すべて解除", Hue::Dark)
                       .OnTap(this, &DebugRemoveSpecialAbilityItemController::RemoveSpecialAbility)})
                  .Padding(10, 6));
}

}  // namespace Lumo
