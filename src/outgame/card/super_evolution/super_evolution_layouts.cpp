/*
 * Builds the node trees of the super-evolution tab: the offer and its confirmation, the ability
 * grid, and the popups that open, strengthen or reset an ability. A Layout arranges nodes, binds
 * them to the component's refs through As and ties taps to its handlers; it writes the fixed
 * texts, while the numbers and changing messages start blank and are set through those refs.
 * Popups and repeated items are stored as nodes in members and are not part of the returned tree.
 * The controller wraps one view, which stacks the offer and the abilities in the same place.
 */
#include "outgame/card/super_evolution/special_ability_popups.h"
#include "outgame/card/super_evolution/special_ability_view.h"
#include "outgame/card/super_evolution/super_evolution_controller.h"
#include "outgame/card/super_evolution/super_evolution_status.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/widgets.h"
#include "theme/art.h"

namespace Lumo::Card::SuperEvolution {

using namespace ui;

namespace {

// One size drives the icon, the star row under it, the grid cell and the level-up effect, so a
// change here moves them together.
constexpr float kAbilityIcon = 84;
// Names, values and gains stand in separate columns and line up only because each uses this height
// with a gap of 4: six rows take 6 * 38 + 5 * 4 = 248.
constexpr float kStatRow = 38;
constexpr float kMaterialIcon = 96;
constexpr int kStars = 5;
// Same order as the fields in the two status layouts: hp, atk, def, spd, ctr, ctd. Names and
// values are matched by position alone, so a stat moved here has to move there too.
constexpr const char* kStatNames[] = {"体力", "攻撃力", "防御力", "素早さ", "会心発生率", "会心倍率"};

// Two labels side by side: what is needed and what the player has.
Node NeedHave(const char* name, Ref<UiText>& need, Ref<UiText>& have) {
  // The first ref goes left of the slash and the second goes right, whatever the caller stores in
  // them; the node named Have is the right one.
  return Stat(name, Row({Number().As(need), Hint("/"), Number().Named("Have").As(have)}).Gap(8).Align(Anchor::Right))
      .Height(kStatRow);
}

// Takes pointers to the refs so that As binds the component's own members. With refs copied into
// the vector, the members would stay unset.
Node StatColumn(std::vector<Ref<UiText>*> fields) {
  std::vector<Node> rows;
  for (Ref<UiText>* field : fields) rows.push_back(Number().Height(kStatRow).As(*field));
  return Column(std::move(rows)).Gap(4);
}

}  // namespace

Node SuperEvolutionStatus::Layout() {
  bonusColor = Palette::Gold;
  return StatColumn({&hpText, &atkText, &defText, &spdText, &ctrText, &ctdText}).Width(110);
}

// Repeats the row height and gap of StatColumn because the gains are small labels and not numbers.
// If either value differs, a gain no longer stands beside its stat.
Node SuperEvolutionBonusStatus::Layout() {
  std::vector<Node> rows;
  for (Ref<UiText>* field : {&hpText, &atkText, &defText, &spdText, &ctrText, &ctdText})
    rows.push_back(Label().FontSize(TypeSize::Small).Height(kStatRow).As(*field));
  return Column(std::move(rows)).Gap(4).Width(100);
}

Node ConfirmSuperEvolutionPopup::Layout() {
  std::vector<Node> names;
  for (const char* name : kStatNames) names.push_back(Caption(name).Height(kStatRow));
  // The gains are a component of their own, so the last callback hands them to the new status,
  // which hasBonusGroup marks as the column that has them. That callback goes through newStatus,
  // so the new column must be bound before it runs; it also comes first in the row.
  const Node columns =
      Row({Column(std::move(names)).Gap(4).Width(150),
           ui::View<SuperEvolutionStatus>().Named("Current").As(currentStatus), Icon(Glyph::Right, 30, Palette::Gold),
           ui::View<SuperEvolutionStatus>().Named("New").As(newStatus).Set<SuperEvolutionStatus>(
               [](SuperEvolutionStatus& column) { column.hasBonusGroup = true; }),
           ui::View<SuperEvolutionBonusStatus>().Named("Bonus").Set<SuperEvolutionBonusStatus>(
               [this](SuperEvolutionBonusStatus& bonus) { newStatus->superEvolutionBonusStatusGroup = Ref(&bonus); })})
          .Gap(18)
          .Align(Anchor::Center);
  return PopupBody(
      760, 0,
      Column({Paragraph("超覚醒すると、ステータスが以下のように上昇します。\nよろしいですか？").Align(Anchor::Center),
              Well(columns)})
          .Gap(14),
      {CancelButton().As(cancelButton).OnTap(this, &ConfirmSuperEvolutionPopup::OnClickCancel),
       PrimaryButton("OK").Named("OK").As(okButton).OnTap(this, &ConfirmSuperEvolutionPopup::OnClickOk)});
}

Node SuperEvolutionConfirmView::Layout() {
  // Stored and not placed: the column returned below does not contain the confirmation, so it is
  // not on the page until something creates it from this node.
  confimPop = ui::View<ConfirmSuperEvolutionPopup>().Named("SuperEvolutionConfirm");
  // The conditions are fixed text and are not read from data, so a changed rule does not alter
  // them by itself.
  return Column({Heading("超覚醒"),
                 Paragraph("限界まで育てたキャラクターは、超覚醒でさらなる力に目覚めます。\n"
                           "超覚醒するとSAポイントを獲得し、スペシャルアビリティを解放できます。")
                     .FontSize(TypeSize::Small),
                 Well(Column({Caption("超覚醒の条件"), Small("・★6でレベル70"), Small("・覚醒4以上"),
                              Small("・熟練度2以上"), Small("・超覚醒クエストの初回クリア報酬を獲得済み")})
                          .Gap(4)),
                 Spacer(),
                 Button(Glyph::Star, "超覚醒", Hue::Violet)
                     .Named("SuperEvolution")
                     .Width(300)
                     .As(superEvolutionButton)
                     .OnTap(this, &SuperEvolutionConfirmView::OnClickSuperEvolution)})
      .Gap(12)
      .Align(Anchor::Center);
}

namespace View {

// Both views share one place and only the abilities start hidden, so the offer is what shows until
// the two are switched.
Node SuperEvolutionView::Layout() {
  return Stack({ui::View<SuperEvolutionConfirmView>().As(superEvolutionConfirmView),
                ui::View<SpecialAbilityView>().As(specialAbilityView).Hidden()});
}

}  // namespace View

namespace Controller {

Node SuperEvolutionController::Layout() { return ui::View<View::SuperEvolutionView>().As(superEvolutionView); }

}  // namespace Controller

// The abilities.

Node SpecialAbilityLevel::Layout() {
  // Stars gets the address of starToggle, which gives the component a handle on the star objects.
  // The box is as wide as the icon, which keeps the stars centred under it.
  return Stack({Stars(kStars, 16, &starToggle).At(Anchor::Center)}).Size(kAbilityIcon, 18);
}

// The stars are outside the Pressable, so only the icon cell answers a tap. The item is 84 + 2 +
// 18 = 104 high and fits the 84 + 24 = 108 cell of the grid in SpecialAbilityView; a taller star
// row would use up those 4 units.
Node SpecialAbilityItemView::Layout() {
  return Column(
             {Pressable(Stack({Image().Inset(6).As(specialAbilityIconImage),
                               Icon(Glyph::Lock, 30).At(Anchor::BottomRight, 4, 4).Named("Locked").As(lockIconImage)})
                            .Background(Art::Cell())
                            .Size(kAbilityIcon, kAbilityIcon),
                        UiSound::Cue::None)
                  .Named("Ability")
                  .As(specialAbilityButton)
                  .OnTap(this, &SpecialAbilityItemView::OnClick),
              ui::View<SpecialAbilityLevel>().Named("AbilityStars").As(specialAbilityLevel)})
      .Gap(2);
}

Node SpecialAbilityView::Layout() {
  // From here to the effect, the nodes are patterns held in members. None of them is in the column
  // returned at the end.
  specialAbilityItem = ui::View<SpecialAbilityItemView>();
  specialAbilityDetailPop = ui::View<SpecialAbilityDetailPopup>().Named("AbilityDetail");
  specialiAbilityLevelUpPop = ui::View<SpecialAbilityLevelUpPopup>().Named("AbilityLevelUp");
  specialAbilityResetPop = ui::View<SpecialAbilityResetPopup>().Named("AbilityReset");
  // As large as an ability icon and anchored to the top, because an item has its icon at the top
  // and its stars below.
  specialAbilityLevelUpEffect = Stack({Sparkles(), Icon(Glyph::Star, 60, Palette::Gold).At(Anchor::Center)})
                                    .Size(kAbilityIcon, kAbilityIcon)
                                    .At(Anchor::Top)
                                    .Named("AbilityEffect");
  // The grid is built without children; the ability items have to be added under scrollParent, one
  // per cell.
  return Column({Row({Caption("SAポイント").Grow(),
                      Number().FontSize(TypeSize::Large).Named("SaPoints").As(haveSpecialAbilityPointText)})
                     .Padding(12, 4)
                     .Height(48)
                     .Background(Art::Cell())
                     .As(specialAbilityGroup),
                 Heading("スペシャルアビリティ"),
                 Grid(5, {kAbilityIcon + 14, kAbilityIcon + 24}).Gap(8, 6).As(scrollParent)})
      .Gap(8);
}

// One popup serves both an ability still to be opened and one to be strengthened or reset. The
// question, the hint and the three buttons are all built visible, so whoever opens the popup must
// hide those that do not apply, through the refs bound here.
Node SpecialAbilityDetailPopup::Layout() {
  return PopupBody(720, 0,
                   Column({Well(Paragraph().As(skillMessageText)).Height(110),
                           Label("このスペシャルアビリティを解放しますか？").Align(Anchor::Center).As(confirmLabel),
                           Hint("※最大レベル時の効果を表示しています。").Align(Anchor::Center).As(alertLabel),
                           Row({SmallButton("リセット", Hue::Red)
                                    .Named("ResetAbility")
                                    .As(abilityResetButton)
                                    .OnTap(this, &SpecialAbilityDetailPopup::OnClickReset),
                                SmallButton("素材で強化", Hue::Green)
                                    .Named("LevelUpWithItems")
                                    .As(abilityLevelUpButton)
                                    .OnTap(this, &SpecialAbilityDetailPopup::OnClickLevelUp),
                                SmallButton("カードで強化", Hue::Violet)
                                    .Named("LevelUpWithCards")
                                    .As(abilityLevelUpFromCardButton)
                                    .OnTap(this, &SpecialAbilityDetailPopup::OnClickLevelUpFromCard)})
                               .Gap(16)
                               .Align(Anchor::Center)})
                       .Gap(10),
                   {CancelButton().As(cancelButton).OnTap(this, &SpecialAbilityDetailPopup::OnClickCancel),
                    PrimaryButton("OK").Named("OK").As(okButton).OnTap(this, &SpecialAbilityDetailPopup::OnClickOk)});
}

// The tap is on the outer stack, so the level text and the count badge belong to the same target
// as the icon. The slot is scaled by kMaterialIcon / kIconSize to fill the 96 unit square.
Node SpecialAbilityNeedCardPrefab::Layout() {
  return Stack({IconSlot().Scale(kMaterialIcon / kIconSize).As(transIcon),
                Small()
                    .FontSize(TypeSize::Tiny)
                    .Bold()
                    .Outline(Palette::Outline)
                    .At(Anchor::BottomRight, -6, -4)
                    .As(textLv),
                Stack({Number().Align(Anchor::Center).As(countText)})
                    .Size(36, 36)
                    .Background(Art::RoundButton(Hue::Red))
                    .At(Anchor::TopRight, -4, -4)
                    .As(countImage)})
      .Size(kMaterialIcon, kMaterialIcon)
      .Named("MaterialCard")
      .OnTap(this, &SpecialAbilityNeedCardPrefab::OnClick);
}

Node SpecialAbilityNeedItemPrefab::Layout() {
  return Row({Stack({IconSlot().Scale(64 / kIconSize).As(objIconCover)}).Size(64, 64),
              Row({Number().As(haveCountText), Hint("/"), Number().As(needCountText)}).Gap(6)})
      .Gap(10);
}

// Holds two ways to pay side by side in one tree: points with gold and items, or points with
// cards. Each way has its own text refs and its own groups, and nothing is hidden here, so the
// groups of the unused way have to be switched off together, left and right.
Node SpecialAbilityLevelUpPopup::Layout() {
  specialAbilityNeedItemPrefab = ui::View<SpecialAbilityNeedItemPrefab>();
  specialAbilityNeedCardPrefab = ui::View<SpecialAbilityNeedCardPrefab>();
  // The gold row has a stack around it so that it can be hidden alone, leaving the points row in
  // place.
  const Node materialPoints = Column({NeedHave("SAポイント", needSpecialAbilityPointText, haveSpecialAbilityPointText),
                                      Stack({NeedHave("魔力", needGoldText, haveGoldText)}).As(goldGroup)})
                                  .Gap(6)
                                  .As(UseMaterialPointTextGroup);
  // The card row reads selected / needed, so here the left number is the one that changes with the
  // player's choice.
  const Node cardPoints =
      Column({NeedHave("SAポイント", needSpecialAbilityPointFromCardText, haveSpecialAbilityPointFromCardText),
              Stack({NeedHave("素材カード", selectCardCountText, needCardCountText)}).As(cardCountGroup)})
          .Gap(6)
          .As(UseCardPointTextGroup);
  // The card strip is 96 + 8 = 104 high, which leaves 8 units around a material card. It scrolls
  // sideways because the number of copies has no fixed limit, while the items get a plain row.
  return PopupBody(900, 0,
                   Column({Paragraph().FontSize(TypeSize::Small).Align(Anchor::Center).As(confirmMessageText),
                           Well(Paragraph().As(newAbillityEffectText)).Height(70),
                           Row({Column({materialPoints, cardPoints}).Width(400),
                                Column({Stack({Row().Gap(16).As(itemScrollParent)}).As(useItemGroup),
                                        Stack({HorizontalScroll(Row().Gap(8).As(cardScrollParent))})
                                            .Height(kMaterialIcon + 8)
                                            .As(useCardGroup)})
                                    .Grow()})
                               .Gap(20)})
                       .Gap(12),
                   {CancelButton().As(cancelButton).OnTap(this, &SpecialAbilityLevelUpPopup::OnClickCancel),
                    PrimaryButton("OK").Named("OK").As(okButton).OnTap(this, &SpecialAbilityLevelUpPopup::OnClickOk)});
}

// Only the amounts vary: the points given back, and the price beside what the player has. The
// wording stays the same for every ability.
Node SpecialAbilityResetPopup::Layout() {
  return PopupBody(720, 0,
                   Column({Paragraph("スペシャルアビリティをリセットしますか？\nリセットするとSAポイントが戻ります。")
                               .Align(Anchor::Center),
                           Stat("戻るSAポイント", Number().As(returnSpecialAbilityPointText)).Height(kStatRow),
                           NeedHave("必要なzar", needPremiumStoneText, havePremiumStoneText)})
                       .Gap(10),
                   {CancelButton().As(cancelButton).OnTap(this, &SpecialAbilityResetPopup::OnClickCancel),
                    PrimaryButton("OK").Named("OK").As(okButton).OnTap(this, &SpecialAbilityResetPopup::OnClickOk)});
}

}  // namespace Lumo::Card::SuperEvolution
