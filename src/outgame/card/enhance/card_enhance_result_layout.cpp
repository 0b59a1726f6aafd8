// The layouts of the training's result and of its effect.
#include "outgame/card/enhance/card_enhance_detail_controller.h"
#include "outgame/card/enhance/card_enhance_effect_controller.h"
#include "outgame/card/enhance/card_enhance_info_screen.h"
#include "outgame/card/enhance/card_enhance_result_view.h"
#include "outgame/card/limit_break/card_limit_break_detail_controller.h"
#include "presentation/creative/card_enhance_base_effect_controller.h"
#include "screen/card/card_parts.h"
#include "screen/restriction/menu_restriction_controller.h"
#include "screen/view_entity.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// Builds the widget trees for the training result, the tabbed training page, the success effect
// and the page that hosts the effect. As() ties widgets to members of the owning class, so those
// members are usable only once the tree has been built. Callbacks given to With and Set finish the
// wiring: they store tweens for later use and give panels a pointer back to their owner. Parts
// that share a place are stacked, and those not needed at first start hidden.
Node CardEnhanceResultView::Layout() {
  // Builds one status row and ties its parts to the members passed in. The bonus and its cap sit
  // in a block of their own, so they can be hidden without touching the value.
  const auto stat = [](const char* name, Ref<UiText>& value, Ref<UiText>& bonus, Ref<UiText>& cap,
                       Ref<SceneObject>& block) {
    return Row({Caption(name).Width(90), Number().Width(110).As(value),
                Row({Small("+").TextColor(Palette::Pink), Small().TextColor(Palette::Pink).As(bonus), Small().As(cap)})
                    .Gap(2)
                    .Width(120)
                    .As(block)})
        .Gap(12)
        .Height(36);
  };
  // The four titles share one place, so only one should be visible at a time. Their order matches
  // the groups of the effect layout: index 1 is 大成功 here and TrainingSuccess::Rare there.
  const Node grades = Stack({Title("成功").TextColor(Palette::Gold).As(successObj[0]),
                             Title("大成功").TextColor(Palette::Gold).As(successObj[1]),
                             Title("超成功").TextColor(Palette::Gold).As(successObj[2]),
                             Title("Lv.MAX").TextColor(Palette::Gold).As(successObj[3])})
                          .Height(70);
  // Two gauges lie in the same place. The green one has a clear background, so the blue one
  // remains visible wherever green does not fill.
  const Node gauge =
      Stack({Gauge(Hue::Blue).Named("ExpGauge").As(expGage).With<TweenSliderValue>([this](TweenSliderValue& tween) {
               tween.duration = 0.6f;
               // Kept off while the layout is built; the view starts it through sliderTween, and
               // EndAnim follows when it finishes.
               tween.SetEnabled(false);
               tween.onFinished.Add(Method(this, &CardEnhanceResultView::EndAnim));
               sliderTween = &tween;
             }),
             Gauge(Hue::Green).Background(Color::Clear()).As(beforeExpGage)})
          .Height(16);
  Node status =
      Column({grades,
              Row({Caption("Lv"), Label().FontSize(40).Bold().As(levelText), Label().As(levelMaxText),
                   Tag("Lv UP!", Hue::Gold).Hidden().Do(Fading(0, 1, 0.3f)).As(objLevelUp)})
                  .Gap(8),
              gauge, Row({Caption("次のLvまで"), Number().As(nextNeedExp)}).Gap(10).As(objNextNeedExp), Divider(),
              Column({stat("体力", hpText, addHpText, addHpMaxText, objHpPlus),
                      stat("攻撃力", atkText, addAtkText, addAtkMaxText, objAtkPlus),
                      stat("防御力", defText, addDefText, addDefMaxText, objDefPlus)})
                  .Gap(6)
                  .As(objStatusBlock)})
          .Gap(12)
          .As(objCardStatus);
  // Skill(i) bundles the references for one skill, so the same row serves both skills without
  // naming their members.
  const auto skill = [this](size_t i) {
    const SkillTexts texts = Skill(i);
    return Column({Row({Image().Size(48, 48).As(texts.image), Label().Bold().As(texts.name).Grow(),
                        Caption("Lv.").As(texts.label), Number().As(texts.level)})
                       .Gap(10),
                   Paragraph().FontSize(TypeSize::Small).As(texts.description)})
        .Gap(4);
  };
  // Shares the area of the status column and starts hidden, so the result opens on the status.
  const Node skillPage = Column({Heading("必殺技"), skill(0), skill(1), Message().As(resultMessageText)})
                             .Gap(12)
                             .Hidden()
                             .As(objSkillEffect);
  // The close button lies outside the stack, so one button and one handler, CloseSet, serve both
  // pages.
  Node page =
      Column(
          {Stack({status, skillPage}).Grow(),
           PrimaryButton("閉じる").Named("CloseResult").OnTap(this, &CardEnhanceResultView::CloseSet).As(closeButton)})
          .Gap(12);
  // The fade is manual, so the view has to start it through fadeIn, and PlayAnim runs when it
  // ends. Set comes after Do because it looks up the TweenAlpha that Do adds.
  return Stack({Solid(Palette::Black).Opacity(0.6f).Inset(),
                Panel(Row({View<CardClipBaseView>().Size(300, 420).As(cardClipBaseView), page.Width(520).Height(420)})
                          .Gap(24))
                    .At(Anchor::Center)})
      .Do(Fading(0, 1, 0.3f, {.manual = true, .onFinished = Method(this, &CardEnhanceResultView::PlayAnim)}))
      .Set<TweenAlpha>([this](TweenAlpha& tween) { fadeIn = &tween; });
}

Node CardEnhanceBaseController::Layout() {
  headeName = "キャラクター育成";
  UseBackground("bg_room");
  // The index picks the toggle's slot and is also what OnCategoryChange receives, so the two must
  // agree. A null signal gives a tab without a badge.
  const auto tab = [this](const char* name, int index, Ref<SceneObject>* signal) {
    Node toggle = Tab(name)
                      .Named(name)
                      .As(togglesEnhanceCategory.at(static_cast<size_t>(index)))
                      .OnToggle(Guard([this, index](bool) { OnCategoryChange(index); }));
    if (!signal) return Stack({toggle});
    return Stack({toggle, Badge("!").At(Anchor::TopRight, -6, 4).As(*signal)});
  };
  const Node tabs = Tabs({tab("強化", 0, nullptr), tab("覚醒", 1, &objAwakeningSignal),
                          tab("限界突破", 2, &objLimitBreakSignal), tab("レアリティアップ", 3, &objRarityUpSignal)});
  // All panels fill the same area under the tabs. The result comes last and hidden, so it covers
  // the training panel when shown. Each panel gets a pointer back to this controller.
  const Node panels = Stack({View<CardEnhanceDetailController>()
                                 .As(enhanceController)
                                 .Set<CardEnhanceDetailController>(
                                     [this](CardEnhanceDetailController& panel) { panel.baseController = this; }),
                             awakening.Content().Inset().Set<CardEvolutionDetailController>(
                                 [this](CardEvolutionDetailController& panel) { panel.hub = this; }),
                             limitBreak.Content().Inset().Set<CardLimitBreakDetailController>(
                                 [this](CardLimitBreakDetailController& panel) { panel.hub = this; }),
                             rareBreak.Content().Inset().Set<CardRareBreakDetailController>(
                                 [this](CardRareBreakDetailController& panel) { panel.hub = this; }),
                             View<CardEnhanceResultView>().Named("EnhanceResult").Hidden().As(result)})
                          .With<MenuRestrictionController>()
                          .As(menuRestrictionMagicItem)
                          .Grow();
  // The main controller copies references that the panels' As() calls fill in, so the panels have
  // to be built before this callback runs.
  return Page(
             Column({FromRight(tabs).Height(52).With<MenuRestrictionController>().As(menuRestrictionCharacter), panels})
                 .Gap(10),
             {awakening.Popup(), limitBreak.Popup(), rareBreak.Popup()})
      .With<CardEnhanceInfoMainController>([this](CardEnhanceInfoMainController& main) {
        main.enhanceDetail = enhanceController;
        main.enhanceResult = result;
        result->transParent = result->Object()->Parent();
        awakeningController = awakening.panel;
        limitBreakController = limitBreak.panel;
        rareBreakController = rareBreak.controller;
      });
}

Node CardEnhanceEffectController::Layout() {
  objCardBigPrefab = ViewEntity::Instance()->objCardBaseBigPrefab;
  // The effect inside is set to visible while the group around it is hidden, so showing the group
  // is enough to reveal both the effect and the card anchor.
  const auto group = [this](TrainingSuccess degree, size_t index) {
    return Stack({TrainingSuccessEffect(degree).Hidden(false),
                  Stack().At(Anchor::Center, 0, -50).As(*Anchors().at(index))})
        .Hidden()
        .As(*Groups().at(index));
  };
  return Stack({Solid(Palette::Black).Opacity(0.7f),
                Stack({group(TrainingSuccess::Normal, 0), group(TrainingSuccess::Rare, 1),
                       group(TrainingSuccess::Epic, 2), group(TrainingSuccess::Max, 3)})
                    .As(frontCanvas),
                BlinkingHint("タップで閉じる").At(Anchor::Bottom, 0, -40),
                Pressable(Solid(Palette::Black).Opacity(0.01f))
                    .Named("CloseEffect")
                    .As(closeButton)
                    .Hidden()
                    .OnTap(this, &CardEnhanceEffectController::OnClickClose)})
      .OnScreen(900)
      .As(parentObj)
      .With<CardEnhanceEffectAnimView>([this](CardEnhanceEffectAnimView& anim) { anim.controller = this; });
}

Node CardEnhanceEffectBaseController::Layout() {
  headeName = "強化演出";
  UseBackground("bg_room");
  // The page itself is empty; the effect is added on top and gets its bonusType while the tree is
  // being built.
  return Page(Stack()).Add(View<CardEnhanceEffectController>().Set<CardEnhanceEffectController>(
      [](CardEnhanceEffectController& effect) { effect.bonusType = 1; }));
}

}  // namespace Lumo
