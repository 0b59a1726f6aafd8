// The training panel's view and its material slots.
#include "outgame/card/enhance/card_enhance_info_view.h"

#include <cmath>

#include "api/answer.h"
#include "api/endpoints/card_api.h"
#include "base/enum_names.h"
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/util/go_util.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/card/card_master_entity.h"
#include "data/entity/card/card_parameter.h"
#include "data/entity/card/card_utility.h"
#include "data/entity/card/skill_enhancement_logic.h"
#include "data/entity/card/skill_utility.h"
#include "data/entity/quest/campaign_entities.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/master/item_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "data/storage/master_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/card/enhance/after_card_parameter.h"
#include "outgame/card/enhance/card_enhance_detail_controller.h"
#include "outgame/card/enhance/card_enhance_info_parts.h"
#include "outgame/card/enhance/card_enhance_list_screen.h"
#include "outgame/card/enhance/enhanceablity_logic.h"
#include "outgame/card/evolution/card_evolution_info.h"
#include "outgame/card/limit_break/card_limit_break_detail_controller.h"
#include "outgame/card/limit_break/card_limit_break_result.h"
#include "outgame/card/list/card_base_list_controller.h"
#include "outgame/card/rare_break/card_rare_break_info.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/loader/image_loader.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "resource/sound/voice_call_logic.h"
#include "screen/card/card_icon_generator.h"
#include "screen/card/card_parts.h"
#include "screen/header/header_footer_controller.h"
#include "screen/header/user_icon_utility.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_inner.h"
#include "screen/popup/popup_manager.h"
#include "screen/restriction/menu_restriction_controller.h"
#include "screen/scene/common_controller.h"
#include "screen/scene/scene_change_animation_view.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/card_transition_data.h"
#include "screen/view_entity.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

using namespace CardEnhanceInfoParts;

// Slots.

void CardEnhanceInMaterialListPrefab::SetUI(const std::optional<ClassData>& data) {
  // A slot that is filled again stands at rest, after the dedicate animation of a training.
  ResetDedicateAnimation();
  // Resetting the animator does not touch the sparkles that PlayDedicateAnimation switched on, so
  // they are put out separately.
  vanish->SetActive(false);
  // The taps are hooked up only for a slot that knows its view, so view must be set before SetUI
  // is called, as SetUIMaterialList does. A slot without one only shows its card.
  if (view) {
    longtap->actionClick = Guard([this] { OnClickIcon(); });
    longtap->actionLogTap = Method(this, &CardEnhanceInMaterialListPrefab::SetActionLongTap);
  }
  if (!data) {
    classData.reset();
    // The icon is hidden and not destroyed, so that the next card can reuse it. HasCardThumbnail
    // therefore still answers true for a slot emptied this way.
    if (cardBase) cardBase->Object()->SetActive(false);
    IconPlus->SetActive(true);
    return;
  }
  IconPlus->SetActive(false);
  // An icon that is still there takes the new card; one is generated only for a slot that has
  // none, such as after RemoveItem.
  if (cardBase) {
    cardBase->SetUI(data->cardData, true);
    cardBase->Object()->SetActive(true);
  } else {
    cardBase = CardIconGenerator::GenerateCard(transCover, data->cardData)->GetComponent<CardIconBaseView>();
  }
  classData = data;
  cardBase->SetActiveAll(false);
}

// Counts the objects under transCover and not the data: a hidden icon counts, and an icon
// destroyed by the animation does not.
bool CardEnhanceInMaterialListPrefab::HasCardThumbnail() const { return !transCover->Children().empty(); }

// The sparkles start together with the shrinking. Half a second in, at a scale of 0.2, the clip's
// event calls onEventTriggerDisableThumbnail, which destroys the icon.
void CardEnhanceInMaterialListPrefab::PlayDedicateAnimation() {
  animator->Play("CardEnhanceEffect.Dedicate");
  SetEffectActive(true);
}

void CardEnhanceInMaterialListPrefab::ResetDedicateAnimation() { animator->Play("CardEnhanceEffect.Stay"); }
void CardEnhanceInMaterialListPrefab::SetEffectActive(bool isActive) { vanish->SetActive(isActive); }
// Asks about the whole hierarchy, so a slot inside a hidden grid answers false even when its own
// sparkles are switched on.
bool CardEnhanceInMaterialListPrefab::GetEmittingEffect() const { return vanish->IsActiveInHierarchy(); }

// Destroys the icon and drops the reference to it, so that the next SetUI generates a new one.
// classData and the plus sign stay as they are until then.
void CardEnhanceInMaterialListPrefab::RemoveItem() {
  for (const Ref<SceneObject>& child : transCover->Children()) child->Destroy();
  cardBase = {};
}

void CardEnhanceInMaterialListPrefab::OnClickIcon() {
  if (view) view->OnClickMaterial(Ref<CardEnhanceInMaterialListPrefab>(this));
}

void CardEnhanceInMaterialListPrefab::SetActionLongTap() {
  // classData is tested as well as cardBase, because an emptied slot keeps its hidden icon and
  // must not open that card.
  if (view && classData && cardBase) view->LongtapIcon(cardBase);
}

// Reached from the event in the Dedicate clip. The transform is the slot's transCover, handed over
// in its Layout.
void CardEnhanceItemEffectController::onEventTriggerDisableThumbnail() {
  if (cardThumbnailTransform) cardThumbnailTransform->DestroyChildren();
}

// The panel's view.

void CardEnhanceInfoView::ShowStat(const StatTexts& texts, int before, int after, int plusBefore, int plus,
                                   int capBefore, int capAfter, bool isGear) {
  // The value is grouped by thousands, so 12345 reads "12,345"; the bonus and its cap are plain
  // numbers that read together as "+5 /20".
  texts.now->SetText(Format("{0:N0}", before));
  texts.bonusNow->SetText(ToText(plusBefore));
  texts.capNow->SetText("/" + ToText(capBefore));
  texts.after->SetText(Format("{0:N0}", after));
  texts.bonusAfter->SetText(ToText(plus));
  texts.capAfter->SetText("/" + ToText(capAfter));
  CardLogic::UpdateUpParamColor(texts.after, before, after);
  CardLogic::UpdateUpBonusParamColor(texts.bonusAfter, plusBefore, plus);
  CardLogic::UpdateUpBonusParamColor(texts.capAfter, capBefore, capAfter);
  // The bonus blocks are filled for every card but shown only for gear cards, so a reused row
  // cannot keep an earlier card's visibility.
  texts.bonusBlockNow->SetActive(isGear);
  texts.bonusBlockAfter->SetActive(isGear);
}

void CardEnhanceInfoView::SetUI(const ClassData& data) {
  // Kept first, because PlayFade and the callbacks at the end of each fade read the music skill's
  // experience from it later.
  classData = data;
  textLv->SetText(ToText(data.iLvAfter));
  textLvMax->SetText("/" + ToText(data.iLvMax));
  CardLogic::UpdateUpParamColor(textLv, data.iLvBefore, data.iLvAfter);
  textExp->SetText(Format("{0:#,0}", data.iExpGet));
  CardLogic::UpdateUpParamColor(textExp, 0, data.iExpGet);
  textExpMusicSkill->SetText("+" + Format("{0:#,0}", data.iExpMusicSkill));
  const bool atCap = data.iLvAfter == data.iLvMax;
  // With 500 needed, 120 held and 80 gained this shows 300. A gain that passes the level makes it
  // negative, as 450 held and 200 gained give -150, but the block is then hidden below.
  textExpNext->SetText(atCap ? "-" : Format("{0:#,0}", data.iExpMax - data.iExpNow - data.iExpGet));
  ShowStat(Hp(), data.iHpBefore, data.iHpAfter, data.iHpPlusBefore, data.iHpPlus, data.iHpPlusMaxBefore,
           data.iHpPlusMaxAfter, data.isGearCard);
  ShowStat(Atk(), data.iAtkBefore, data.iAtkAfter, data.iAtkPlusBefore, data.iAtkPlus, data.iAtkPlusMaxBefore,
           data.iAtkPlusMaxAfter, data.isGearCard);
  ShowStat(Def(), data.iDefBefore, data.iDefAfter, data.iDefPlusBefore, data.iDefPlus, data.iDefPlusMaxBefore,
           data.iDefPlusMaxAfter, data.isGearCard);
  // With the same 120, 80 and 500 the front gauge stands at 0.24 and the one behind it at 0.4, so
  // the gain shows as the strip between them. At the cap the rear gauge is full whatever the
  // numbers are.
  sliderBefore->SetValueSilently(ExpFraction(data.iExpNow, data.iExpMax));
  sliderAfter->SetValueSilently(atCap ? 1 : ExpFraction(data.iExpNow + data.iExpGet, data.iExpMax));
  // Filling the level exactly counts as a level up: 450 and 50 of 500 hide the remaining
  // experience and show the tag. A preview that ends at the cap shows "-" instead, and no tag,
  // even if levels were gained on the way.
  const bool showsNext = data.iExpNow + data.iExpGet < data.iExpMax || atCap;
  objNextExp->SetActive(showsNext);
  objLvUp->SetActive(!showsNext);
  for (const Ref<TweenAlpha>& tween : listTweenAlpha) {
    // Reset in both cases, so that the tag's blinking starts from its beginning at each new
    // preview and does not go on behind a hidden tag.
    tween->ResetToBeginning();
    if (showsNext) {
      tween->SetEnabled(false);
    } else {
      tween->PlayForward();
    }
  }
  PlayFade();
}

void CardEnhanceInfoView::PlayFade() {
  // The fades run as routines of this object, so none is started while it is hidden. SetUI or
  // PlayFade has to be called again once it is shown.
  if (!Object()->IsActiveInHierarchy()) return;
  // Each text is shown and hidden through what its tween drives, its group's alpha, so that the alternation can show
  // it again: its own colour stays opaque.
  if (classData.iExpMusicSkill > 0) {
    // The music text waits at the start of its curve while the normal one takes the first turn;
    // EndFadeAnimNormal then brings it in.
    tweenAlphaMusic->SetEnabled(false);
    tweenAlphaMusic->SetTweenFactor(0);
    StartRoutine(Fade(tweenAlphaNoraml));
    return;
  }
  // With no music experience there is nothing to alternate, so both tweens are stopped, which also
  // ends an alternation left from an earlier preview.
  for (const Ref<TweenAlpha>& tween : {tweenAlphaNoraml, tweenAlphaMusic}) {
    tween->ResetToBeginning();
    tween->SetEnabled(false);
  }
  // The reset put both texts at the start of their curve, where alpha is 0, so the gained
  // experience has to be made visible again by hand.
  SetAlphaOf(*textExp->Object(), 1);
}

// Plays one text's turn of showing and hiding. The tween is taken by value because the routine
// goes on after its caller has returned. The duration set here replaces the one given in the
// layout.
Routine CardEnhanceInfoView::Fade(Ref<TweenAlpha> tween) {
  co_await NextFrame();
  tween->duration = ViewEntity::fDurationCardIconText;
  tween->SetEnabled(true);
  tween->ResetToBeginning();
  tween->PlayForward();
}

void CardEnhanceInfoView::EndFadeAnimNormal() {
  // Together with EndFadeAnimMusic this keeps the two texts taking turns without end. Each end
  // checks the current data again, so the cycle stops once SetUI brings a preview without music
  // experience.
  if (classData.iExpMusicSkill > 0) StartRoutine(Fade(tweenAlphaMusic));
}

void CardEnhanceInfoView::EndFadeAnimMusic() {
  if (classData.iExpMusicSkill > 0) StartRoutine(Fade(tweenAlphaNoraml));
}

void CardEnhanceInfoView::SetUiMoney(int have, int need) {
  textMoneyHave->SetText(Format("{0:N0}", have));
  textMoneyNeed->SetText(Format("{0:N0}", need));
  // Having exactly the needed amount is enough: 5,000 of 5,000 is not marked, 4,999 is.
  CardLogic::UpdateTextColorNg(textMoneyNeed, have < need);
}

void CardEnhanceInfoView::SetActiveEnhanceButton(bool isActive) {
  // This is what bars the tap, since onClickEnhance makes no check of its own; the half
  // transparency below only shows it.
  buttonEnhance->interactable = isActive;
  imageEnhanceImage->color = Color::White().WithAlpha(isActive ? 1.0f : 0.5f);
}

void CardEnhanceInfoView::SetActiveEnhanceUp(bool isActive) { objEnhanceUp->SetActive(isActive); }

void CardEnhanceInfoView::SetAfterStatus(bool isActive) {
  objCurrentStatusAfter->SetActive(isActive);
  imageArrow->SetActive(isActive);
}

// The button looks the action up at each tap, so it can be replaced at any time, and an empty one
// makes the tap do nothing.
void CardEnhanceInfoView::SetBulkMaterialButtonAction(Callback<> action) { bulkAction = std::move(action); }

void CardEnhanceInfoView::SetUIBaseCard(const Shared<ClassCardCommonData>& data) {
  baseCardDetailParamEntity = data;
  enhanceCharacterView->SetupUI(data);
  // A gear card shows its clip image, any other type the picture at its card path. For gear the
  // detail entity must therefore be set.
  cardPicture->SetUI(data->type != CardType::gear ? data->strCardPath : data->cardDetailParamEntity->cardClipImageName);
  longtap->actionClick = Method(this, &CardEnhanceInfoView::OnClickBase);
  longtap->actionLogTap = Method(this, &CardEnhanceInfoView::SetActionLongTapBase);
}

void CardEnhanceInfoView::SetUIMaterialList(
    const std::vector<std::optional<CardEnhanceInMaterialListPrefab::ClassData>>& list) {
  // Slots are matched by position and those past the end of the list are emptied: three materials
  // fill slots 0 to 2 and clear 3 to 9. Entries beyond the last slot are not shown.
  for (size_t i = 0; i < listMaterial.size(); ++i) {
    listMaterial[i]->view = Ref<CardEnhanceInfoView>(this);
    listMaterial[i]->SetUI(i < list.size() ? list[i] : std::nullopt);
  }
}

// Empties the slots for a new choice: icons are hidden and the plus signs come back.
// RemoveAllListMaterial destroys the icons instead and brings no plus sign back.
void CardEnhanceInfoView::ResetMaterial() {
  for (const auto& slot : listMaterial) slot->SetUI(std::nullopt);
}

void CardEnhanceInfoView::RemoveRangeListMaterial(int start) {
  // A negative start is raised to 0 before the cast, which would otherwise turn -1 into a huge
  // index and skip the loop. A start of 3 clears the fourth slot and those after it.
  for (size_t i = static_cast<size_t>(std::max(start, 0)); i < listMaterial.size(); ++i)
    if (listMaterial[i]->HasCardThumbnail()) listMaterial[i]->RemoveItem();
}

void CardEnhanceInfoView::RemoveAllListMaterial() {
  for (const auto& slot : listMaterial) slot->RemoveItem();
}

void CardEnhanceInfoView::ResetListMaterialAnimation() {
  for (const auto& slot : listMaterial) {
    // A slot whose animation has run has already lost its icon, so the sparkles are what tells
    // that it still needs a reset.
    if (slot->HasCardThumbnail() || slot->GetEmittingEffect()) {
      slot->ResetDedicateAnimation();
      slot->SetEffectActive(false);
    }
  }
}

// The scrolling grid and the fixed one lie on the same spot, so exactly one of them is shown at a
// time.
void CardEnhanceInfoView::SetMaterialScrollView(bool isActive) {
  scrolLoop->Object()->SetActive(isActive);
  transMaterialGrid->SetActive(!isActive);
}

void CardEnhanceInfoView::SetBulkMaterialList(
    const std::vector<std::optional<CardEnhanceInMaterialListPrefab::ClassData>>& list) {
  bulkMaterialLoop.Show<CardEnhanceInMaterialListPrefab>(
      scrolLoop, list,
      Guard([this](CardEnhanceInMaterialListPrefab& slot,
                   const std::optional<CardEnhanceInMaterialListPrefab::ClassData>& data) {
        // Set before SetUI, which hooks up the taps only for a slot that has a view.
        slot.view = this;
        slot.SetUI(data);
      }));
}

std::vector<Ref<CardEnhanceInMaterialListPrefab>> CardEnhanceInfoView::GetBulkMaterialList() const {
  // Gathered from the scene at each call, so the answer follows the slots that the grid holds at
  // that moment.
  return scrolLoop->Object()->GetComponentsInChildren<CardEnhanceInMaterialListPrefab>(true);
}

void CardEnhanceInfoView::ResetScrollPosition() {
  // Before the loop has been given its grid there is no position to reset.
  if (bulkMaterialLoop.scrolLoop) bulkMaterialLoop.ResetScroll();
}

void CardEnhanceInfoView::onClickEnhance() {
  SeCallLogic::PlaySeCommonConfirm();
  // The view decides nothing about the training and passes its taps on. controller is set in
  // CardEnhanceDetailController's Layout and has to be there before the first tap.
  controller->DoEnhance();
}

void CardEnhanceInfoView::OnClickBase() { controller->OnClickBase(); }

void CardEnhanceInfoView::SetActionLongTapBase() {
  if (baseCardDetailParamEntity) controller->LongtapCard(baseCardDetailParamEntity->cardDetailParamEntity);
}

void CardEnhanceInfoView::LongtapIcon(const Ref<CardIconBaseView>& icon) { controller->LongtapIcon(icon); }
void CardEnhanceInfoView::OnClickMaterial(const Ref<CardEnhanceInMaterialListPrefab>& slot) {
  controller->OnClickMaterial(slot);
}

}  // namespace Lumo
