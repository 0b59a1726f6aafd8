/*
 * Checks whether a formation can be enhanced, requests the steps through the model and plays the
 * results one by one. The answer becomes a queue: playEffect takes its first step, onPlayEffect
 * runs the timing, and a tap goes on to the next step or back to the idle state. The shown numbers
 * stay at the state before a step until that tap. Skipping shortens the queue to its last step.
 */
#include "outgame/party/formation/formation_enhance_pop.h"

#include <algorithm>

#include "base/format.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/player/item_repositories.h"
#include "data/player/user_repositories.h"
#include "data/storage/master_data_manager.h"
#include "engine/animation/tweener.h"
#include "engine/ui/ui_text.h"
#include "outgame/party/party_screen.h"
#include "screen/format/format_utility.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/show_picture.h"
#include "theme/palette.h"

namespace Lumo {
namespace {

int HeldGold() { return UserDataModelRepository::Instance()->GetUserData()->virtualMoney; }
int HeldItems(const UserFormationData& entry) {
  return ItemDataModelRepository::Instance()->GetNumByItemMstId(entry.enhanceCost.objectId);
}

// Empty when the enhancement may be asked for.
std::string Refusal(const UserFormationData& entry, const EnhanceCostData& cost) {
  // The first reason that applies is the one shown, so a formation at its highest level is refused
  // for that even when gold is short too.
  if (entry.level >= entry.maxLevel) return "陣形のLv.が最大です。これ以上強化できません。";
  if (HeldGold() < cost.mergePrice) return "陣形強化に必要な魔力が不足しています。";
  return HeldItems(entry) < cost.num ? "陣形強化に必要なアイテムが不足しています。" : "";
}

}  // namespace

void FormationStatusView::setUI(const FormationStatusData& statusData, int level, int levelMax) {
  textLv->SetText(ToText(level));
  textLvMax->SetText(ToText(levelMax));
  textFront->SetText(FormationStatusData::getStatusText(statusData.frontStatus));
  textBack->SetText(FormationStatusData::getStatusText(statusData.backStatus));
}

void FormationEnhanceButtonView::SetUI(int needGold, int needItem) {
  textNeedGold->SetText(FormatUtility::ToStringNumber(needGold));
  textNeedItem->SetText(FormatUtility::ToStringNumber(needItem));
}

void FormationEnhancePop::Initialize(const UserFormationData& userFormationData, FormationModel& formationModel) {
  model = &formationModel;
  // Steps left from an earlier playback are dropped, so that they cannot be played for the newly
  // opened formation.
  userFormationDataList.clear();
  currentUserFormationData = userFormationData;
  endEnhance();
  setUI(userFormationData);
}

void FormationEnhancePop::endEnhance() {
  // The routine is stopped first; left running, it would later switch on the tap area over the
  // idle popup.
  effectTimer.Stop();
  buttonSkip->SetActive(false);
  setActiveButtonGroup(true);
  setInactiveEffect();
}

void FormationEnhancePop::setInactiveEffect() {
  for (const auto& part : {effectSuccess, effectFailed, touchScreenObject}) part->SetActive(false);
  setActiveStatusGroup(true);
  // A failed step hides this view, so it has to be brought back before the next comparison.
  nextFormationStatus->SetActive(true);
}

// Switches between the comparison with its success rate and the single result view, which share
// the same space.
void FormationEnhancePop::setActiveStatusGroup(bool isComparing) {
  successRateGroup->SetActive(isComparing);
  statusDetailGroup->SetActive(isComparing);
  resultFormationStatus->SetActive(!isComparing);
}

void FormationEnhancePop::setActiveButtonGroup(bool isActive) { idleGroup->SetActive(isActive); }

void FormationEnhancePop::setUI(UserFormationData entry) {
  // At the highest level both sides show the same: at 10 of 10 the status is copied and the level
  // below is min(11, 10) = 10. The entry is taken by value, so this does not alter the caller's
  // data.
  if (entry.level >= entry.maxLevel) entry.nextStatusData = entry.currentStatusData;
  const int nextLevel = std::min(entry.level + 1, entry.maxLevel);
  textFormationName->SetText(entry.formationName);
  textSuccesProbability->SetText(Format("{0}%", entry.enhanceCost.successRate));
  currentFormationStatus->setUI(entry.currentStatusData, entry.level, entry.maxLevel);
  nextFormationStatus->setUI(entry.nextStatusData, nextLevel, entry.maxLevel);
  // The result view is filled ahead of time with the next level, so a success needs no new
  // numbers, just the switch to this view.
  resultFormationStatus->setUI(entry.nextStatusData, nextLevel, entry.maxLevel);
  ShowPicture(ImageformationIcon, CommonConst::GetFormationIconPath(entry.formationMstId));
  ShowHoldings(entry);
}

void FormationEnhancePop::ShowHoldings(const UserFormationData& entry) {
  constexpr float kDimmedAlpha = 0.6f;
  const auto show = [](const Ref<UiText>& text, int held, int needed) {
    text->SetText(FormatUtility::ToStringNumber(held));
    // The colour compares with the price of a single step; each button is judged by its own cost
    // below.
    text->color = held < needed ? Color::Hex(0xFF0000) : Palette::White;
  };
  const auto offer = [&](const Ref<FormationEnhanceButtonView>& button, const EnhanceCostData& cost) {
    button->SetUI(cost.mergePrice, cost.num);
    // A refused button is dimmed but still takes the press, so that onClickEnhance can tell the
    // player why.
    SetAlphaOf(*button->Object(), Refusal(entry, cost).empty() ? 1 : kDimmedAlpha);
  };
  show(textHaveGold, HeldGold(), entry.enhanceCost.mergePrice);
  show(textHaveItem, HeldItems(entry), entry.enhanceCost.num);
  ShowPicture(imageItem, CommonConst::GetThumbnailImagePath(entry.enhanceCost.objectId));
  offer(buttonOneEnhance, entry.enhanceCost);
  offer(buttonFiveEnhance, entry.enhanceConstContinuity);
}

void FormationEnhancePop::onClickEnhance(int count) {
  const UserFormationData& entry = currentUserFormationData;
  const std::string refusal = Refusal(entry, count == 1 ? entry.enhanceCost : entry.enhanceConstContinuity);
  refusal.empty() ? startEnhance(count) : PartyScreen::Toast(Localize(refusal));
}

void FormationEnhancePop::startEnhance(int count) {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  // Hiding the buttons keeps a second request from being started while this one is under way.
  setActiveButtonGroup(false);
  model->Enhance(currentUserFormationData.userFormationDataId, count,
                 Method(this, &FormationEnhancePop::onResultServerAction), Guard([this](const Errors& errors) {
                   PopupManager::Instance()->SetActiveMiniLoading(false);
                   // Brings the buttons back after a failed request, since no playback follows
                   // that would do so.
                   endEnhance();
                   BaseController::Instance()->OnShowErrorPopup(errors);
                 }));
}

void FormationEnhancePop::onResultServerAction(const std::vector<UserFormationDataRes>& results) {
  PopupManager::Instance()->SetActiveMiniLoading(false);
  // With no steps there is nothing to play, and playEffect would read the front of an empty list.
  if (results.empty()) return endEnhance();
  userFormationDataList = results;
  prevUserFormationData = currentUserFormationData;
  for (const UserFormationDataRes& step : results) {
    // Finds the state just before the last step, for skipping. From level 3 with success, failure,
    // success, the first step sets it to level 4, the failure leaves it, and the last step is left
    // out.
    if (step.isSuccess && &step != &results.back()) prevUserFormationData = step.userFormationData;
    if (!step.achievementMissionList.empty()) achievementMissionList.push_back(step.achievementMissionList.front());
  }
  playEffect();
}

void FormationEnhancePop::playEffect() {
  // Taken as a copy, because the element is erased from the queue below while its result is still
  // needed.
  const UserFormationDataRes step = userFormationDataList.front();
  // Only the data moves on here; the views keep the old level until the tap calls setUI.
  if (step.isSuccess) currentUserFormationData = step.userFormationData;
  setInactiveEffect();
  // The size is read before the erase, so more than one means that a further step follows this
  // one.
  buttonSkip->SetActive(userFormationDataList.size() > 1 &&
                        currentUserFormationData.level + 1 != currentUserFormationData.maxLevel);
  userFormationDataList.erase(userFormationDataList.begin());
  effectTimer.Stop();
  effectTimer = StartRoutine(onPlayEffect(step.isSuccess));
}

Routine FormationEnhancePop::onPlayEffect(bool isSuccess) {
  const Ref<SceneObject> effect = isSuccess ? effectSuccess : effectFailed;
  effect->SetActive(true);
  // The tweens belong to the layout and are used for each step, so they are started over each
  // time.
  for (const Ref<Tweener>& tween : effect->GetComponentsInChildren<Tweener>()) tween->Restart();
  co_await Seconds(enhanceAnimatorTime);
  // After 1.1 seconds a success swaps in the result view, while a failure leaves just the current
  // status standing.
  isSuccess ? setActiveStatusGroup(false) : nextFormationStatus->SetActive(false);
  co_await Seconds(enhanceResultTapWaitTime);
  // The tap area comes on last, 2.1 seconds after the start, so a tap cannot cut the step short.
  touchScreenObject->SetActive(true);
}

void FormationEnhancePop::onClickTapAreaButton() {
  // Brings the views up to the step just played, so that the next comparison starts from the level
  // reached.
  setUI(currentUserFormationData);
  if (!userFormationDataList.empty()) return playEffect();
  endEnhance();
  if (achievementMissionList.empty()) return;
  PopupManager::Instance()->OpenMission(achievementMissionList,
                                        [] { MasterDataManager::Instance()->SetUpdateResourceData(true); });
  achievementMissionList.clear();
}

void FormationEnhancePop::onClickSkipButton() {
  if (userFormationDataList.empty()) return;
  // The last step is copied into the new list before the old contents are replaced.
  userFormationDataList = {userFormationDataList.back()};
  // Goes back to the state before the last step, so its comparison starts at the right level: 4 to
  // 5 if the earlier steps had reached 4.
  currentUserFormationData = prevUserFormationData;
  setUI(currentUserFormationData);
  playEffect();
}

}  // namespace Lumo
