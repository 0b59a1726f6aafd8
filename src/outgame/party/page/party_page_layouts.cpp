/*
 * Declares the node trees of the party pages, from a single slot up to the frame around the
 * carousel. As() ties a node to a field of its component, and With() and Then() finish the setup
 * on the built object, so the rest of the code works through those fields. Frame holds the
 * PartyListPrefab pages; a page keeps a slot template for its members, and a slot holds a
 * character, two items and a memory. Some parts are looked up by name or by position instead, so
 * names and the order of texts matter. The slots' OnSizeChanged methods fit pictures and icons to
 * the width they are given.
 */
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "engine/animation/tweener.h"
#include "engine/ui/ui_text.h"
#include "outgame/party/page/party_deck_animation.h"
#include "outgame/party/page/party_event_effect_prefab.h"
#include "outgame/party/page/party_interface.h"
#include "outgame/party/page/party_list_prefab.h"
#include "outgame/party/page/party_list_prefab_card_block_view.h"
#include "outgame/party/page/party_list_view_base.h"
#include "outgame/party/page/slot_views.h"
#include "outgame/party/popups/popup_war_info_view.h"
#include "outgame/quest/parts/quest_detail_popup_view.h"
#include "outgame/quest/parts/quest_popups.h"
#include "screen/card/card_parts.h"
#include "screen/effect/event_effect_parts.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Shared by the page and the carousel, so that one page fills the carousel's width.
constexpr float kPageWidth = 1000;
constexpr float kItemSize = 72;
constexpr float kHiddenLegs = 75;  // The support member shows the upper part of a tall picture.

// A card's level and stats, over its picture: five lines at their own height, however tall the place.
Node StatusOverlay(float fontSize) {
  // A line is 1.15 times its font size: at 16 that makes 18.4, and 92 for the five lines.
  const float height = fontSize * 1.15f;
  const auto line = [&](const char* name) {
    return Row({Caption(name).FontSize(fontSize), Number().FontSize(fontSize).Grow()}).Height(height);
  };
  return Column({Small().FontSize(fontSize).Height(height), line("HP"), line("ATK"), line("DEF"), line("SPD")})
      .Padding(fontSize * 0.4f, 3)
      .Background(Art::Rounded(), Palette::Night.WithAlpha(0.9f))
      .Hidden()
      .With<StatusParts>([](StatusParts& parts) {
        // Picked by position: the level stands alone at 0, then come pairs of caption and number,
        // so the numbers are at 2, 4, 6 and 8. A text added or moved in the column above shifts
        // these indices.
        const auto texts = parts.Object()->GetComponentsInChildren<UiText>(true);
        parts.textLv = texts.at(0);
        parts.textHp = texts.at(2);
        parts.textAtk = texts.at(4);
        parts.textDef = texts.at(6);
        parts.textSpd = texts.at(8);
      });
}

Node SkillLine(const char* kind, Hue hue) {
  return Row({Tag(kind, hue).Width(150), Caption().Named("Name").Width(190), Small().Named("Note").Grow()})
      .Gap(10)
      .Height(30)
      .With<PartySkillSetting>([](PartySkillSetting& skill) {
        // The texts are found by the names given above, so "Name" and "Note" have to change in
        // both places together.
        skill.textSkillName = skill.Object()->Find("Name")->GetComponent<UiText>();
        skill.textSkillDescription = skill.Object()->Find("Note")->GetComponent<UiText>();
      });
}

Node Shade() { return Image(Art::Rounded()).Tint(Palette::Night.WithAlpha(0.55f)).Hidden(); }

// A tween that rests at its end until it is played.
Node Resting(Node node) {
  // A manual tween does not start by itself, and a fade from 0 would otherwise leave the pane
  // invisible on a page that never plays its animation. Factor 1 puts each tween of the object at
  // its end values.
  return node.Then([](SceneObject& object) {
    for (const Ref<Tweener>& tween : object.GetComponents<Tweener>()) tween->SetTweenFactor(1);
  });
}

// Moves the pane in from 60 to the right while it fades in, both over 0.12 seconds. Resting goes
// round both tweens, so an unplayed pane stands in its place, fully opaque.
Node Sliding(Node pane) {
  return Resting(pane.Do(Moving({60, 0}, {}, 0.12f, {.manual = true})).Do(Fading(0, 1, 0.12f, {.manual = true})));
}

}  // namespace

// Three layers: the empty place, the card, and the stats. SetupData shows one of the first two,
// and the stats lie outside objCharacter so that they can be switched without touching the card.
// Within the card, the gradient comes after the picture and before the level and rarity, which
// need the dark ground to be readable.
Node CharacterSlot::Layout() {
  return LongTappable(
             Stack({
                 Stack({Icon(Glyph::Plus, 48, Palette::Muted)}).Background(Art::Well()).As(objBlank),
                 Stack({Image().Fitted(Fit::Stretch).Inset(3).As(imageGround),
                        Stack({View<CardClipBaseView>()
                                   .Set<CardClipBaseView>([](CardClipBaseView& clip) { clip.keepsShownPicture = true; })
                                   .As(cardBaseViewCharacter)})
                            .Inset(4)
                            .Clip(),
                        Solid(Palette::White)
                            .GradientDown(Palette::Clear, Palette::Night.WithAlpha(0.9f))
                            .Height(70)
                            .Dock(Edge::Bottom, 4),
                        Image().Fitted(Fit::Stretch).Named("Portrait").As(imageFrame),
                        View<ElementParts>().At(Anchor::TopLeft, 6, -6).As(elementParts),
                        // Below the attribute badge, which a slot is too narrow to share its top row with.
                        View<EventEffectGroupParts>().At(Anchor::TopRight, -4, -52).As(eventEffectGroupParts).Hidden(),
                        Row({Caption("Lv."), Number().As(textLevel)}).At(Anchor::BottomRight, -12, 34),
                        View<RarityParts>().At(Anchor::Bottom, 0, 6).Scale(0.85f).As(rarityParts)})
                     .As(objCharacter)
                     .Hidden(),
                 Stack({StatusOverlay(TypeSize::Small).Dock(Edge::Bottom).As(statusParts)}).Inset(8, 0, 8, 32),
             }))
      .As(longTapView);
}

// The picture is twice as tall as it is wide. The narrower the slot, the more of the figure shows under the face.
void CharacterSlot::OnSizeChanged() {
  const Vec2 size = Object()->Size();
  // What a picture of twice the width has too much for the slot's height; a fifth of it is cut
  // above and the rest below. A slot of 130 by 200 hides 260 - 200 = 60, so the offsets are -48
  // and 12 and the picture is 260 tall. At 90 by 200 the difference is negative, and the picture
  // just fills the slot.
  const float hidden = std::max(2 * size.x - size.y, 0.f);
  const float above = hidden * 0.2f;
  cardBaseViewCharacter->Object()->SetOffsets({0, above - hidden}, {0, above});
}

// An icon no wider than its slot: with a friend's column, six members share the page.
void MagicItemSlot::OnSizeChanged() {
  // A slot 48 wide gets a well of 48 by 48, and one 100 wide stays at kItemSize, 72. The icon's
  // cover is scaled by the same side, so the filled slot and the empty one look equally large.
  const float side = std::min(Object()->Size().x, kItemSize);
  objBg->SetSize({side, side});
  const float scale = side / kIconSize;
  transIconCover->SetLocalScale({scale, scale, 1});
}

// The caller gives the slot its width. The slot is as tall as an icon, and as tall as its stats while they show, so
// that they keep a readable size however many slots share the page.
Node MagicItemSlot::Layout() {
  return LongTappable(Stack({
                          Spacer().Size(kItemSize, kItemSize),
                          Stack({Icon(Glyph::Plus, 28, Palette::Muted).As(ObjPlus)})
                              .Background(Art::Well())
                              .Size(kItemSize, kItemSize)
                              .At(Anchor::Center)
                              .As(objBg),
                          IconSlot().Scale(kItemSize / kIconSize).At(Anchor::Center).As(transIconCover).Hidden(),
                          StatusOverlay(16).As(statusParts),
                          Tag("重複", Hue::Red).Scale(0.7f).At(Anchor::Top, 0, 8).As(objDuplicateEffect).Hidden(),
                      }))
      .As(longTapView);
}

Node PartyListPrefabCardBlockView::Layout() {
  // The leader's row and the friend's row lie in the same stack, so they would overlap if both
  // were shown.
  const Node label =
      Stack({Row({Icon(Glyph::Crown, 20, Palette::Gold).As(imgLeader), Caption().Bold().As(textLeader)})
                 .Gap(4)
                 .Align(Anchor::Center)
                 .As(objIconLeader),
             Row({Icon(Glyph::Friends, 20, Palette::Green), Small("Friend").Bold().TextColor(Palette::Green)})
                 .Gap(4)
                 .Align(Anchor::Center)
                 .As(objIconFriend)});
  // The picture, once shown, covers the note icon that marks an empty place. The level starts
  // hidden and grows like the name, so the two share the row when it shows.
  const Node memory =
      Row({Stack({Icon(Glyph::Note, 22, Palette::Muted), Image().Fitted(Fit::Cover).As(imageMemory).As(objMemoryCover)})
               .Size(32, 32),
           Small().FontSize(TypeSize::Tiny).As(textMemoryName).Grow(),
           Small().As(textMemoryLv).As(statusMemory).Grow().Hidden()});
  // Label and memory have fixed heights and the items take what they need; the character grows
  // into the rest, so taller items with their stats make the portrait shorter.
  return Column({Node(label).Height(24), View<CharacterSlot>().Named("Character").As(characterSlot).Grow(),
                 Row({View<MagicItemSlot>().Named("Item1").As(magicItemSlot1).Grow(),
                      View<MagicItemSlot>().Named("Item2").As(magicItemSlot2).Grow()})
                     .Gap(4)
                     .Align(Anchor::Center),
                 LongTappable(memory)
                     .Named("Memory")
                     .Gap(6)
                     .Padding(5, 3)
                     .Height(38)
                     .Background(Art::Well())
                     .As(longTapMemory)})
      .Gap(4);
}

Node PartyListPrefab::Summary() {
  // The two halves of the cost are separate texts, so that the used cost can change by itself. The
  // formation starts hidden.
  return Row({Stat("総合力", Number().As(textPartyStrength)).Width(220),
              Stat("コスト", Row({Number().As(textCostNumerator), Hint("/"), Number().As(textCostDenominator)}).Gap(4))
                  .Width(220)
                  .As(objCost),
              Stat("陣形", Label().As(textFormationName)).Width(260).As(objFormationName).Hidden()})
      .Gap(10)
      .Height(36);
}

Node PartyListPrefab::Members() {
  // A template for the slots, not a part of the tree below: the two rows start empty, which lets a
  // page exist before its costly members do. Growing from 100, the slots share the row's width
  // evenly.
  objCardBlockPrefab = View<PartyListPrefabCardBlockView>().Named("Slot").Width(100).Grow();
  return Stack({
      Stack({Sliding(Stack({Row().Gap(8).Padding(6, 0).As(transGridCardBackBlock), Shade().As(subPartyListMask)})
                         .Named("Sub"))})
          .Span({0.5f, 0}, {1, 1})
          .As(subPane)
          .Hidden(),
      Resting(Stack({Row().Gap(8).Padding(6, 0).As(transGridCardBlock), Shade().As(basePartyListMask)})
                  .Do(Fading(0, 1, 0.15f, {.manual = true})))
          .As(startPane),
      Sliding(Stack().Named("Ex")),
  });
}

Node PartyListPrefab::ArenaButtons() {
  // Plus sign, picture and details lie over each other in that order. The negative inset makes the
  // picture 75 taller than the frame that clips it, which cuts off the lower part.
  const Node exCard =
      Stack({Icon(Glyph::Plus, 40, Palette::Muted).As(objExCardEmpty),
             Stack({Image().Fitted(Fit::Cover).Inset(0, 0, 0, -kHiddenLegs).As(imageExCardIcon)}).Inset(6).Clip(),
             Stack({View<ElementParts>().At(Anchor::TopLeft, 4, -4).As(elementPartsExCard),
                    Row({Caption("Lv."), Number().As(textLevelExCard)}).At(Anchor::BottomRight, -10, 32),
                    View<RarityParts>().At(Anchor::Bottom, 0, 4).Scale(0.75f).As(rarityPartsExCard)})
                 .As(objExCardInfoRoot)});
  // As() is applied to the whole column that this returns, so hiding objButtonExBg or
  // objButtonFormationBg takes the title away along with the button.
  const auto titled = [](const char* title, Node button) {
    return Column({Caption(title).Align(Anchor::Center).Height(24), button.Grow()}).Gap(4);
  };
  return Column(
             {
                 titled(CommonConst::EX_MEMBER_NAME,
                        Pressable(exCard).Named("ExCard").Background(Art::Cell()).As(objButtonEX).OnTap(Guard([this] {
                          Owner().OnClickExButton();
                        })))
                     .As(objButtonExBg)
                     .Grow(),
                 titled("陣形", Pressable(Stack({Image().Inset(8).As(imageFormationIcon)}))
                                    .Named("Formation")
                                    .Background(Art::Cell())
                                    .OnTap(Guard([this] { Owner().OnClickFormationButton(); })))
                     .As(objButtonFormationBg)
                     .Height(142),
             })
      .Gap(4)
      .Width(136)
      .Hidden();
}

Node PartyListPrefab::InfoButtons() {
  const auto button = [this](const char* text, Ref<SceneObject>& field, void (IPartyInterface::*handler)(),
                             Hue hue = Hue::Blue) {
    // The owner is asked for at the tap, not while the tree is built. The handler is a pointer to
    // an interface method, so the call reaches the owner's override: OnClickQuestInfo, for one,
    // opens the quest popup in PartyListViewBase.
    return SmallButton(text, hue).As(field).OnTap(Guard([this, handler] { (Owner().*handler)(); }));
  };
  // The first four depend on the kind of party and start hidden; the view shows what it needs, for
  // instance through ShowOnEveryPage. The spacer pushes the two that change the party to the
  // right, away from those that just inform.
  return Row({
                 button("クエスト情報", BtnQuestInfo, &IPartyInterface::OnClickQuestInfo).Hidden(),
                 button("参加条件", BtnAttackConditions, &IPartyInterface::OnClickAttackConditions).Hidden(),
                 button("対戦相手", BtnOpponentInfo, &IPartyInterface::OnClickOpponentInfo).Hidden(),
                 button("レイド情報", BtnRaidInfo, &IPartyInterface::OnClickRaidInfo).Hidden(),
                 button("属性相性", BtnElementInfo, &IPartyInterface::OnClickElementInfo),
                 button("戦闘情報", BtnFightInfo, &IPartyInterface::OnClickFightInfo),
                 Spacer(),
                 button("リセット", BtnResetDeck, &IPartyInterface::OnClickResetDeck, Hue::Red),
                 button("おすすめ編成", BtnAutoParty, &IPartyInterface::OnClickAutoPartyOrganization, Hue::Green)
                     .Named("AutoParty"),
             })
      .Gap(8)
      .Height(44);
}

Node PartyListPrefab::Layout() {
  const Node skills =
      Column({SkillLine("リーダースキル", Hue::Gold).As(leaderSkillSetting),
              SkillLine("フレンドスキル", Hue::Green).As(friendSkillSetting),
              Row({Tag("陣形効果", Hue::Violet).Width(150), Marquee(Small()).Height(30).As(tickerFormation).Grow()})
                  .Gap(10)
                  .As(objFormationBlock)});
  // The skill block's 62 is room for two lines of 30 and the gap of 2; all three rows together
  // would need 94. The blocking shade comes last, so that it lies over the page and takes the taps
  // meant for what is below.
  return Column({Summary(), Row({Members().Grow(), ArenaButtons()}).Gap(6).Grow(),
                 Node(skills).Gap(2).Height(62).As(objSkill), InfoButtons(), Shade().Inset(4).Blocking().As(objCover)})
      .Gap(6)
      .Padding(22, 14)
      .Background(Art::Panel())
      .Width(kPageWidth)
      .With<PartyDeckAnimation>([this](PartyDeckAnimation& animation) {
        // Needs subPane and startPane to be bound already. "Sub" and "Ex" come from Sliding and so
        // have both a position and an alpha tween, whereas the start pane just fades and has an
        // alpha tween alone.
        const Ref<SceneObject> sub = subPane->Find("Sub"), ex = subPane->Parent()->Find("Ex");
        animation.transSubDeck = subPane;
        animation.uTweenAlphaStartDeck = startPane->GetComponent<TweenAlpha>();
        animation.uTweenSubDeck = sub->GetComponent<TweenPosition>();
        animation.uTweenAlphaSubDeck = sub->GetComponent<TweenAlpha>();
        animation.uTweenExDeck = ex->GetComponent<TweenPosition>();
        animation.uTweenAlphaExDeck = ex->GetComponent<TweenAlpha>();
      });
}

Node PartyEventEffectPrefab::Layout() {
  return Row({Image().Size(40, 40).As(imageIcon), Caption().As(textType), Small().Bold().As(textValue).Grow()}).Gap(8);
}

Node PartyListViewBase::BattleButton(const std::string& text) {
  return Button(Glyph::Sword, text, Hue::Gold)
      .FontSize(TypeSize::Title)
      .Named("GoBattle")
      .Height(104)
      .As(objGoBattleButton);
}

// For the `side` column of Frame. It binds objSetDeckButton, which TurnPage dims again once the
// user has dropped the edits.
Node PartyListViewBase::SaveButton() {
  return Button(Glyph::Check, "保存", Hue::Green)
      .FontSize(TypeSize::Title)
      .Named("Save")
      .Height(104)
      .As(objSetDeckButton);
}

Node PartyListViewBase::Frame(int pageCount, Node top, std::vector<Node> side, std::vector<Node> popups) {
  const Node pages =
      Stack({Carousel(Row(Repeat(pageCount, [this](int) { return View<PartyListPrefab>().As(listParty); })).Gap(24))
                 .Width(kPageWidth)
                 .As(center),
             IconButton("Previous", Glyph::Left, Hue::Gold, 48)
                 .At(Anchor::Left)
                 .As(transArrowLeft)
                 .OnTap(this, &PartyListViewBase::OnClickArrowLeft),
             IconButton("Next", Glyph::Right, Hue::Gold, 48)
                 .At(Anchor::Right)
                 .As(transArrowRight)
                 .OnTap(this, &PartyListViewBase::OnClickArrowRight)});
  const Node heading = Row({Ribbon().As(textPartyName).Width(280), PageDots().As(partyListPager), Spacer(), top})
                           .Gap(16)
                           .Padding(30, 0)
                           .Height(48);
  const Node buttons =
      Column(
          {Chip("パラメータ表示").As(objParameterButton).OnToggle(this, &PartyListViewBase::SetActiveStatus), Spacer()})
          .Add(std::move(side))
          .Gap(10)
          .As(objSide);
  // Added after the caller's own popups, quest first and conditions second: FightInfo takes its
  // place from the quest popup's index.
  seq::Append(popups, std::vector{View<QuestDetailPopupView>().As(questInfo),
                                  View<PopupAttackConditionsView>().As(objPopupAttackConditions)});
  // The column is 60 wider than a page, which matches the heading's padding of 30 on either side
  // and lets the arrows reach past the page's edges.
  return Row({FromLeft(Column({heading, Node(pages).Grow()}).Gap(4)).Width(kPageWidth + 60),
              FromRight(buttons).Width(212), Stack(std::move(popups)).As(objPopups).Hidden()})
      .Gap(12)
      .Align(Anchor::Center);
}

}  // namespace Lumo
