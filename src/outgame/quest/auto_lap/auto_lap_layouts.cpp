/*
 * Builds the node trees of the setup popup, of its slider block and of the total reward popup.
 * As() ties nodes to the members that SetUI and the handlers use, so a tree has to be built before
 * its SetUI runs. The setup popup holds two blocks of one class, which differ in label, numbers
 * and callbacks.
 */
#include "core/constants/ui_messages.h"
#include "outgame/quest/auto_lap/popup_auto_lap_setting_prefab.h"
#include "outgame/quest/auto_lap/quest_result_auto_lap_total_reward_popup.h"
#include "outgame/quest/result/quest_result_item_list_prefab.h"
#include "screen/widget/button_ext.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node PopupAutoLapSettingBlock::Layout() {
  // UpdateButtons tints the buttons that can't move the slider with this, so it has to be set
  // before the first SetUI.
  colorButtonMask = Palette::Disabled;
  // Step adds no limit of its own: MAX asks for the current value plus AUTO_LAP_MAX_LAPS_NUM and
  // counts on the slider's range to stop it.
  const auto step = [this](int by) { return Guard([this, by] { Step(by); }); };
  const Node controls =
      Row({IconButton("Minus", Glyph::Minus, Hue::Blue, 48).As(imageMinusButton).As(buttonExtMinus).OnTap(step(-1)),
           Slider()
               .As(slider)
               .Set<UiSlider>([](UiSlider& bar) { bar.wholeNumbers = true; })
               .OnSlide(this, &PopupAutoLapSettingBlock::OnChangeSlider)
               .Grow(),
           IconButton("Plus", Glyph::Plus, Hue::Blue, 48).As(imagePlusButton).As(buttonExtPlus).OnTap(step(1)),
           SmallButton("MAX").As(imageMaxButton).As(buttonExtMax).OnTap(step(AutoLapUI::AUTO_LAP_MAX_LAPS_NUM))})
          .Gap(20)
          .Align(Anchor::Center);
  // The label is blank because the popup's layout writes it through textToggle.
  return Cell(
      Column({Row({CheckBox(" ").As(toggle).As(textToggle).OnToggle(this, &PopupAutoLapSettingBlock::OnChangeToggle),
                   Spacer(), Number("0").FontSize(TypeSize::Title).As(textSliderHandleValue).Width(80)}),
              controls})
          .Gap(6)
          .Padding(10, 2));
}

Node PopupAutoLapSettingPrefab::Layout() {
  // Captures the bare pointer, which is fine for the string literals passed below; the buffer of a
  // temporary string would be gone too early.
  const auto block = [](const char* name, const char* text) {
    return View<PopupAutoLapSettingBlock>().Named(name).Set<PopupAutoLapSettingBlock>(
        [text](PopupAutoLapSettingBlock& view) { view.textToggle->SetText(text); });
  };
  return PopupBody(
      820, 0,
      Column({Heading("オート周回設定"), block("Laps", "周回数を指定する").As(blockAutoLap),
              block("Items", "AP回復アイテムを自動で使う").As(blockAutoUseApItem),
              Row({Stat("1周のAP", Number().As(textUseAp)).Grow(), Stat("周回数", Number().As(textLapNum)).Grow(),
                   Stat("消費AP", Number().As(textConsumptionAp)).Grow()})
                  .Gap(10)})
          .Gap(10),
      {CloseButton(),
       PrimaryButton("周回開始").As(imageAutoLapButton).OnTap(this, &PopupAutoLapSettingPrefab::OnClickAutoLapButton)});
}

Node QuestResultAutoLapTotalRewardPopup::Layout() {
  // Kept as a template outside the tree; SetUI makes one copy of it per reward.
  objRewardPrefab = View<QuestResultItemListPrefab>();
  return PopupBody(880, 400,
                   Column({Stat("獲得魔力", Amount(Art::Coin(), Number().As(textGold))),
                           Well(Stack({Scroll(Grid(7, {106, 110}).Gap(8).As(transformGrid)),
                                       Message("獲得したアイテムはありません").As(objEmptyItem)}))
                               .Grow()})
                       .Gap(10),
                   {CloseButton()});
}

}  // namespace Lumo
