/*
 * Describes the node trees of the card selection screen, with the party on the left and the card
 * grid on the right. As ties a node to the member through which the controllers and views later
 * fill, show or hide it, so those members are usable only once the layout exists. Several nodes
 * tied to the same list member are told apart by their order, which the code that looks them up by
 * index depends on. Labels and markers start hidden and wait for the data.
 */
#include "base/format.h"
#include "engine/ui/ui_text.h"
#include "outgame/party/page/slot_views.h"
#include "outgame/party/unit_select/party_unit_select_controller.h"
#include "outgame/party/unit_select/party_unit_select_parts.h"
#include "screen/background/party_background_setters.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Shared by a block and the carousel around it, so that one block fills the visible width. Change
// both together by changing this value.
constexpr float kBlockWidth = 330;

Node Figure(const char* name, Ref<UiText>& value) {
  return Stat(name, Number().FontSize(22).As(value)).Height(34).Width(100).Grow();
}

}  // namespace

Node PartyUnitSelectBaseController::Layout() {
  bgSetter = Object()->GetOrAddComponent<PartyUnitSelectBackgroundSetter>();
  explainText = "パーティに入れるカードを選択してください。長押しで詳細を確認できます。";
  // Ties the list that Initialize and the card filter calls go through.
  return Page(View<PartyUnitSelectController>().As(list));
}

Node PartyUnitSelectController::Layout() {
  // The count and the maximum are separate texts, because SetUINum colours the count alone.
  const Node footer =
      Row({SmallButton("はずす", Hue::Red).Width(150).OnTap(this, &PartyUnitSelectController::OnClickRemoveButton),
           Spacer(), Stat("所持数", Row({Number().As(textCardCount), Small().As(textCardMax)})).Width(240)});
  return Row({FromLeft(View<PartyUnitSelectView>().As(view)).Width(480),
              FromRight(
                  Panel(Column({CardGrid(View<PartyUnitSelectListPrefab>(), 6, {kIconSize, kIconSize}).Grow(), footer})
                            .Gap(8))
                      .Padding(16, 14))
                  .Grow()})
      .Gap(10);
}

Node PartyUnitSelectView::Layout() {
  // Kept as a template here; PartyUnitSelectView::Initialize makes one copy for each block, so
  // this has to be set before it runs.
  cardBlockPrefab = View<PartyUnitSelectCardBlock>().Width(kBlockWidth);
  // The index starts at 0, so the first marker is the leader and index 1 reads メンバー2.
  // ShowSlotMarker picks a marker by this same index.
  const auto main = [this](int index) {
    return Tag(index == 0 ? "リーダー" : Format("メンバー{0}", index + 1), index == 0 ? Hue::Gold : Hue::Blue)
        .As(mainSlotMarkers)
        .Hidden();
  };
  const auto sub = [this](int index) {
    return Tag(Format("サブ{0}", index + 1), Hue::Violet).As(subSlotMarkers).Hidden();
  };
  // Six main and three sub markers are made, of which ShowSlotMarker shows one at a time. A slot
  // beyond these numbers has no marker and ends in an error log, so a mode with more slots needs
  // more markers here.
  const Node heading =
      Row({Label().Bold().As(textPartyName)})
          .Add(Repeat(6, main))
          .Add(Repeat(3, sub))
          .Add({Spacer(), Row({Caption("コスト"), Number().As(textCost), Hint("/"), Number().As(textCostMax)})
                              .Gap(4)
                              .As(objCostGroup)})
          .Gap(8)
          .Height(32);
  // The blocks are added under scrollParent, while center is the carousel that moves them. The
  // arrows lie on top of its edges, and OnFinishScroll takes away the one that leads nowhere.
  const Node slots = Stack({Carousel(Row().Gap(16).As(scrollParent)).Width(kBlockWidth).As(center),
                            IconButton("Previous", Glyph::Left, Hue::Gold, 48)
                                .At(Anchor::Left)
                                .As(leftArrow)
                                .OnTap(this, &PartyUnitSelectView::OnClickLeftArrow),
                            IconButton("Next", Glyph::Right, Hue::Gold, 48)
                                .At(Anchor::Right)
                                .As(rightArrow)
                                .OnTap(this, &PartyUnitSelectView::OnClickRightArrow)});
  return Panel(Column({heading, Node(slots).Height(200), View<PartyUnitStatusView>().As(statusView).Grow(),
                       View<PartyUnitSelectZederirBlockView>().As(zederirBlockView).Hidden()})
                   .Gap(4))
      .Padding(18, 14);
}

Node PartyUnitSelectCardBlock::Layout() {
  // The frames enter selectedFrames in the order Character, Item1, Item2. Select lights the frame
  // at cardIndex - 1, so a place added or moved here shifts which one lights up.
  const auto framed = [this](Node place) { return Stack({place, Selection().As(selectedFrames).Hidden()}); };
  const auto item = [&](const char* name) {
    // Item1 and Item2 become entries 0 and 1 of magicItemSlots, which SetupUI fills with the first
    // and the second support.
    return framed(View<MagicItemSlot>().Named(name).As(magicItemSlots)).Size(72, 72);
  };
  return Row({framed(View<CharacterSlot>().Named("Character").As(characterSlot)).Grow(),
              Column({Row({Icon(Glyph::Crown, 20, Palette::Gold).As(imageLeader), Caption().Bold().As(textSlotNo)})
                          .Gap(4)
                          .Height(28)
                          .Align(Anchor::Center),
                      item("Item1"), item("Item2")})
                  .Gap(6)
                  .Align(Anchor::Center)
                  .Width(112)})
      .Gap(8)
      .Padding(8, 6);
}

Node PartyUnitSelectListPrefab::Layout() {
  // Where 編成中 stands on the card list, below NEW at the top right, so that the middle keeps the lock and the bonus.
  const auto tag = [](const char* text, Hue hue) {
    // The empty stack, 30 high, is what pushes the tag down below NEW.
    return Column({Stack().Height(30), Tag(text, hue)}).Align(Anchor::Right).At(Anchor::TopRight, 2, 2).Scale(0.8f);
  };
  // The labels share one spot and would cover each other, so SetUI shows at most one of them.
  const auto label = [&](const char* text, Hue hue, Ref<SceneObject>& field) {
    return tag(text, hue).As(field).Hidden();
  };
  // The selected state is built apart from the other labels, because it has a frame around the
  // card besides its tag and both must switch together.
  return LongTappable(Stack({View<CardIconBaseView>().As(cardIcon), label("装備中", Hue::Green, objEquipped),
                             label("編成中", Hue::Green, objInTeam),
                             Stack({Selection(), tag("選択中", Hue::Gold)}).As(objSelected).Hidden(),
                             label("選択不可", Hue::Dark, objCantSelect), label("コスト超過", Hue::Red, objCostOver),
                             label("条件対象", Hue::Violet, objIsNeed)}))
      .As(longTapView);
}

Node PartyUnitStatusView::Layout() {
  // The outer column is tied by the caller, so that SetUI can hide a skill's tag, title and note
  // in one go.
  const auto skill = [](const char* kind, Hue hue, Ref<UiText>& title, Ref<UiText>& note) {
    return Column({Row({Tag(kind, hue).Width(110), Caption().As(title).Grow()}).Gap(8),
                   Small().FontSize(17).Wrap().Align(Anchor::TopLeft).As(note).Grow()})
        .Gap(2)
        .Height(74);
  };
  // The spacer takes the height that is left over, which keeps the OK button at the bottom.
  return Column({Row({Label().Bold().As(textCardName), Caption().As(textCardSubName).Grow()}).Gap(10).Height(32),
                 Row({Figure("HP", textHp), Figure("ATK", textAtk), Figure("DEF", textDef)}).Gap(6),
                 skill("リーダー", Hue::Gold, textLeaderSkillTitle, textLeaderSkillDescription).As(objLeaderSkill),
                 skill("パッシブ", Hue::Blue, textPassiveSkillTitle, textPassiveSkillDescription).As(objPassiveSkill),
                 Spacer(),
                 Row({PrimaryButton("OK").OnTap(this, &PartyUnitStatusView::OnClickJudgement)}).Align(Anchor::Center)})
      .Gap(6);
}

// The empty well lies beneath and the icon is made inside cover. Show removes the children of
// cover, so nothing permanent may be placed in it.
Node PartyUnitSelectZederirBlockView::Place::Layout() {
  return LongTappable(Stack({Image(Art::Well()).As(objNull), IconSlot().As(cover)}))
      .Size(kIconSize, kIconSize)
      .As(longTapView);
}

Node PartyUnitSelectZederirBlockView::Layout() {
  // gear and zederir are plain members with a layout of their own, and each call ties the nodes to
  // that member's own fields.
  return Column({Heading().As(textSlotName),
                 Row({gear.Layout(), zederir.Layout(), Paragraph().As(textSkill).Grow()}).Gap(8),
                 Row({Figure("HP", textHp), Figure("ATK", textAtk), Figure("DEF", textDef)}).Gap(6),
                 PrimaryButton("決定").OnTap(this, &PartyUnitSelectZederirBlockView::OnClickJudgement)})
      .Gap(6);
}

}  // namespace Lumo
