#include "engine/animation/animator.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_image.h"
#include "outgame/card/enhance/card_enhance_confirm_popup.h"
#include "outgame/card/enhance/card_enhance_detail_controller.h"
#include "outgame/card/enhance/card_enhance_info_view.h"
#include "outgame/tutorial/screen_tutorials.h"
#include "screen/card/card_parts.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

const AnimationCurve kShowAndHide = {{0, 0}, {0.15f, 1}, {0.85f, 1}, {1, 0}};
constexpr float kCardRowHeight = 116;   // the base card's icon and names
constexpr float kStatRowsGap = 43;      // fills a 16:9 screen's panel, where the base card's picture has no room
constexpr float kTallStatRowsGap = 22;  // under the materials, on a screen as tall as 4:3
constexpr float kBaseColumnWidth = 620, kTallBaseColumnWidth = 420;  // the latter as the other tabs' base card
constexpr float kTallHeight = 700;
constexpr float kPanelPadding = 20;  // the panels' height from which the base card takes a column of its own

Node::Step FadeStep(Callback<> onEnd) {
  return Fading(0, 1, 2, {.curve = kShowAndHide, .manual = true, .onFinished = std::move(onEnd)});
}

// A slot stays at rest until the training takes its material: then it shrinks, and its icon goes at the end.
AnimatorGraph Dedicating() {
  AnimatorGraph graph;
  graph.State("CardEnhanceEffect.Stay", AnimationClip().Scale("", {{0, 1}}))
      .State("CardEnhanceEffect.Dedicate",
             AnimationClip().Scale("", {{0, 1}, {0.5f, 0.2f}}).Event(0.5f, "onEventTriggerDisableThumbnail"));
  return graph;
}

}  // namespace

Node CardEnhanceInMaterialListPrefab::Layout() {
  const auto disableThumbnail =
      Guard([this] { GetComponent<CardEnhanceItemEffectController>()->onEventTriggerDisableThumbnail(); });
  return LongTappable(Stack({IconSlot().As(objBg), Icon(Glyph::Plus, 40, Palette::Muted).As(IconPlus),
                             Stack().As(transCover), Stack({Sparkles()}).Hidden().As(vanish)})
                          .Do(Animating(Dedicating(), {{"onEventTriggerDisableThumbnail", disableThumbnail}}))
                          .As(animator))
      .Size(kIconSize, kIconSize)
      .As(longtap)
      .With<CardEnhanceItemEffectController>(
          [this](CardEnhanceItemEffectController& effect) { effect.cardThumbnailTransform = transCover; });
}

Node CardEnhanceInfoView::StatRow(const char* name, StatTexts texts) {
  const auto bonus = [](Ref<UiText>& value, Ref<UiText>& cap) {
    return Row({Small("+").TextColor(Palette::Pink), Small().TextColor(Palette::Pink).As(value), Small().As(cap)})
        .Gap(2);
  };
  return Row({Caption(name).Width(80), Number().Width(90).As(texts.now),
              Stack({bonus(texts.bonusNow, texts.capNow)}).Width(110).As(texts.bonusBlockNow),
              Icon(Glyph::Arrow, 20, Palette::Gold), Number().Width(90).As(texts.after),
              Stack({bonus(texts.bonusAfter, texts.capAfter)}).Width(110).As(texts.bonusBlockAfter)})
      .Gap(10)
      .Height(34);
}

Node CardEnhanceInfoView::Layout() {
  const Node exp = Stack({Number()
                              .Do(FadeStep(Method(this, &CardEnhanceInfoView::EndFadeAnimNormal)))
                              .Set<TweenAlpha>([this](TweenAlpha& tween) { tweenAlphaNoraml = &tween; })
                              .As(textExp),
                          Number()
                              .TextColor(Palette::Green)
                              .Opacity(0)
                              .Do(FadeStep(Method(this, &CardEnhanceInfoView::EndFadeAnimMusic)))
                              .Set<TweenAlpha>([this](TweenAlpha& tween) { tweenAlphaMusic = &tween; })
                              .As(textExpMusicSkill)})
                       .Width(140)
                       .Height(34);
  // The base card: on a screen a little taller than 16:9, its picture takes the height that the rows leave; on one as
  // tall as 4:3 the card has a column of its own, as on the other tabs (see Arrange).
  Node header =
      LongTappable(Panel(Column({View<CardClipBaseView>().As(cardPicture).Fitted(Fit::Contain).Grow(),
                                 View<EnhanceCharacterView>().As(enhanceCharacterView).Height(kCardRowHeight)})
                             .Gap(8)))
          .Named("BaseCard")
          .As(longtap);
  const Node level = Row({Caption("Lv"), Label().FontSize(34).Bold().As(textLv), Label().As(textLvMax),
                          Tag("Lv UP!", Hue::Gold)
                              .Do(Fading(0.4f, 1, 0.6f, {.style = TweenStyle::PingPong, .manual = true}))
                              .Set<TweenAlpha>([this](TweenAlpha& tween) { listTweenAlpha.emplace_back(&tween); })
                              .As(objLvUp)})
                         .Gap(8)
                         .Height(44);
  // The experience now lies over the experience after, on one track.
  const Node gauges =
      Stack({Gauge(Hue::Blue).As(sliderAfter), Gauge(Hue::Green).Background(Color::Clear()).As(sliderBefore)})
          .Height(16);
  // The rows stand as far apart as a 16:9 screen sets them, up to a screen as tall as 4:3.
  const Node status =
      Panel(Column({Column({level, gauges,
                            Row({Caption("獲得経験値"), exp,
                                 Row({Caption("次のLvまで"), Number().As(textExpNext)}).Gap(8).As(objNextExp)})
                                .Gap(12)})
                        .Gap(8),
                    Column({Divider(), StatRow("体力", Hp())}).Gap(8), StatRow("攻撃力", Atk()),
                    Stack({StatRow("防御力", Def()), Stack().Size(0, 0).As(objCurrentStatusAfter),
                           Stack().Size(0, 0).As(imageArrow)})})
                .Gap(kStatRowsGap)
                .As(statusRows))
          .As(statusPanel);
  std::vector<Node> slots;
  for (int i = 1; i <= 10; ++i)
    slots.push_back(View<CardEnhanceInMaterialListPrefab>().Named("Slot" + ToText(i)).As(listMaterial));
  const Node grid = Column({Row(std::vector<Node>(slots.begin(), slots.begin() + 5)).Gap(10),
                            Row(std::vector<Node>(slots.begin() + 5, slots.end())).Gap(10)})
                        .Gap(10)
                        .As(transMaterialGrid);
  const Node money = Row({Stat("所持魔力", Number().As(textMoneyHave)).Width(240),
                          Stat("必要魔力", Number().As(textMoneyNeed)).Width(240),
                          Tag("強化キャンペーン中", Hue::Red).As(objEnhanceUp)})
                         .Gap(16);
  const Node buttons = Row({Button("素材一括選択").Named("BulkMaterial").As(bulkMaterialButton).OnTap(Guard([this] {
                              if (bulkAction) bulkAction();
                            })),
                            PrimaryButton("強化")
                                .Named("Enhance")
                                .As(buttonEnhance)
                                .As(imageEnhanceImage)
                                .OnTap(this, &CardEnhanceInfoView::onClickEnhance)})
                           .Gap(16);
  // On a taller screen the panels take the height, as the other tabs' panels do, the materials in the middle of theirs.
  return Row({Column({header.Grow(), status}).Gap(10).Width(kBaseColumnWidth).As(baseColumn),
              Column(
                  {Pressable(Panel(Column({Heading("素材"), Column({Stack({grid, LoopGrid(5, {kIconSize, kIconSize}, 10)
                                                                                     .Height(2 * kIconSize + 10)
                                                                                     .As(scrolLoop)
                                                                                     .Hidden()})
                                                                        .Width(5 * kIconSize + 4 * 10)})
                                                                .Align(Anchor::Center)
                                                                .Grow()})
                                       .Gap(8)))
                       .Named("MaterialSpace")
                       .Grow()
                       .With<CardEnhanceMaterialSpaceView>(
                           [](CardEnhanceMaterialSpaceView& space) { space.SetButton(0); })
                       .As(materialsPanel),
                   money, buttons})
                  .Gap(12)
                  .Grow()
                  .As(sideColumn)})
      .Gap(16);
}

void CardEnhanceInfoView::OnSizeChanged() { Arrange(Object()->Size().y >= kTallHeight); }

// On a screen as tall as 4:3 the base card's picture fills a column of its own, and the parameters stand under the
// materials, whose panel then holds its two rows without the empty height around them.
void CardEnhanceInfoView::Arrange(bool tall) {
  if (tall == isTall) return;
  isTall = tall;
  statusPanel->SetParent(tall ? sideColumn : baseColumn);
  statusPanel->SetSiblingIndex(1);
  const auto hint = [](const Ref<SceneObject>& object, float width, float grow) {
    LayoutHints hints = object->Hints();
    hints.preferred.x = width;
    hints.grow = grow;
    object->SetHints(hints);
  };
  hint(baseColumn, tall ? kTallBaseColumnWidth : kBaseColumnWidth, 0);
  hint(materialsPanel, -1, tall ? 0 : 1);
  hint(statusPanel, -1, tall ? 1 : 0);
  // The parameters keep the width that a 16:9 screen gives them, in the middle of the wider panel.
  hint(statusRows->Object(), tall ? kBaseColumnWidth - 2 * kPanelPadding : -1, 1);
  statusRows->spacing.y = tall ? kTallStatRowsGap : kStatRowsGap;
  cardPicture->imageChara->fit = tall ? Fit::Cover : Fit::Contain;
  Object()->LayOutNow();
}

Node CardEnhanceConfirmPopupController::Layout() {
  objItemListPrefab = View<CardEnhanceInMaterialListPrefab>();
  // Two rows of five, as on the panel, so that each of the ten materials is seen before it is spent.
  return PopupBody(880, 0,
                   Column({Message().As(messageText),
                           Well(Centered(Grid(5, {kIconSize, kIconSize}).Gap(8).As(transGrid))).Named("Materials"),
                           Message().TextColor(Palette::Red).FontSize(TypeSize::Small).As(warningMessageText),
                           Message().As(skillEffectLevelText)})
                       .Gap(12),
                   {CloseButton("キャンセル"),
                    PrimaryButton("OK").Named("Ok").OnTap(this, &CardEnhanceConfirmPopupController::DoEnhance)});
}

Node CardEnhanceDetailController::Layout() {
  return Stack({View<CardEnhanceInfoView>().As(view).Set<CardEnhanceInfoView>(
                    [this](CardEnhanceInfoView& v) { v.controller = this; }),
                Stack({View<CardEnhanceConfirmPopupController>().As(confirmPopup)}).Hidden(),
                View<TutorialEnhanceCharacter>().As(tutorialCharacter)});
}

}  // namespace Lumo
