/*
 * Runs the formation screen, from loading its entries to handing back the chosen one. The
 * controller has the model prepare the entries and builds the carousel in the model's callback, so
 * the views are filled after the data is ready. The carousel reports the centred entry back,
 * either as the choice or for enhancement in the popup. One shared transition object brings in the
 * formation to start on and carries out the chosen ids.
 */
#include "outgame/party/formation/formation_controller.h"

#include <algorithm>

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "engine/animation/tween.h"
#include "engine/animation/tweener.h"
#include "outgame/party/formation/formation_status.h"
#include "outgame/party/party_screen.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_inner.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/show_picture.h"

namespace Lumo {

void FormationItemView::setUI(const UserFormationData& data) {
  userFormationData = data;
  imageLock->SetActive(data.isLock);
  content->SetActive(!data.isLock);
  // An entry without a player record has no name, level or master id, so there is nothing to write
  // into the hidden content.
  if (data.isLock) return;
  textFormationName->SetText(data.formationName);
  textFormationLv->SetText(ToText(data.level));
  textFrontCount->SetText(Format("{0}:", data.front));
  textBackCount->SetText(Format("{0}:", data.back));
  textFrontStatus->SetText(FormationStatusData::getStatusText(data.currentStatusData.frontStatus));
  textBackStatus->SetText(FormationStatusData::getStatusText(data.currentStatusData.backStatus));
  ShowPicture(imageFormation, CommonConst::GetFormationImagePath(data.formationMstId));
}

void FormationView::Initialize(const std::vector<UserFormationData>& entityList, int selectMasterId, Action okAction,
                               Action onEnhancePop) {
  onOk = std::move(okAction);
  for (int i = 0; i < seq::Size(entityList); ++i) {
    // Items are created in list order and stay so, which lets the index i serve as the carousel
    // position in both callbacks.
    const auto item = items.emplace_back(Instantiate<FormationItemView>(ui::View<FormationItemView>(), scrollParent));
    item->onClickItem = Guard([this, i] { centerChild->CenterOn(i); });
    item->onEnhance = Guard([this, i, onEnhancePop] {
      // Selected() reads the centred item, so without this test a press on a side item would open
      // the popup for a different formation.
      if (centerChild->GetCenterNo() == i) onEnhancePop(Selected());
    });
  }
  // onFinishedCenter reads the lock flag that setUI stores, so the items are filled before the
  // carousel is hooked up and positioned.
  UpdateUI(entityList);
  centerChild->ReInit();
  centerChild->onFinished = Method(this, &FormationView::onFinishedCenter);
  // With nothing chosen yet the id is 0 and formation 1 is looked up instead. A plain 0 would
  // match the first locked entry, whose id is also 0.
  centerChild->CenterOnNoAnim(seq::FindIndex(
      entityList, [&](const auto& entry) { return entry.formationMstId == std::max(selectMasterId, 1); }));
}

void FormationView::UpdateUI(const std::vector<UserFormationData>& entityList) {
  // Entries and items are paired by position, so the list must keep its order and be at least as
  // long as the items, or at() throws.
  for (size_t i = 0; i < items.size(); ++i) items[i]->setUI(entityList.at(i));
}

void FormationView::onFinishedCenter() {
  const int index = centerChild->GetCenterNo();
  // An arrow with nowhere to go is shrunk away: of three items, index 0 loses the left one and
  // index 2 the right one.
  leftArrowButton->SetLocalScale(index > 0 ? Vec3::One() : Vec3());
  rightArrowButton->SetLocalScale(index < seq::Size(items) - 1 ? Vec3::One() : Vec3());
  // The half alpha is a visual hint; the button still takes the press, and OnClickOk answers it
  // with a toast.
  SetAlphaOf(*okButton, isLockItem() ? 0.5f : 1);
  for (int i = 0; i < seq::Size(items); ++i) PartyScreen::SetDimmed(items[i]->Object(), i != index);
}

void FormationView::OnClickOk() {
  isLockItem() ? PartyScreen::Toast("この陣形は今後のアップデートで解放されます。") : onOk(Selected());
}

void FormationController::Initialize(const Shared<BaseInitialData>& data) {
  // Must be set before the model starts, because the model calls setFormationView at once when the
  // device already has the records.
  formationTransitionData = data.As<FormationTransitionData>();
  HeaderFooterController::Instance()->SetExplainText("陣形の選択及び強化ができます。");
  formationModel.Initialize(Method(this, &FormationController::setFormationView), &PartyScreen::FailSetUp);
}

void FormationController::setFormationView() {
  constexpr float kOpenDelay = 0.02f;
  // The loading sign stays up while the items are built and comes down in the delayed opening
  // callback.
  PopupManager::Instance()->SetActiveMiniLoading(true);
  formationView->Initialize(formationModel.userFormationDataList, formationTransitionData->setFormationMstId,
                            Method(this, &FormationController::onClickOKButton),
                            Method(this, &FormationController::onClickEnhance));
  const auto open = Guard([this] {
    SceneOpenAnim();
    PopupManager::Instance()->SetActiveMiniLoading(false);
  });
  Tweens::DelayedCall(kOpenDelay, open, true);
}

void FormationController::onClickOKButton(const UserFormationData& formation) {
  // The closing callback holds its own reference to the shared data and does not touch the
  // controller.
  const auto result = formationTransitionData;
  result->setFormationMstId = formation.formationMstId;
  result->setFormationUserId = formation.userFormationDataId;
  SceneCloseAnim(Unowned([result] { SceneLoader::Instance()->StartChangeScene(result->returnSceneName, result); }));
}

void FormationController::onClickEnhance(const UserFormationData& formation) {
  // The popup copies the entry but keeps a pointer to the model, through which it sends its
  // requests.
  formationEnhancePop->Initialize(formation, formationModel);
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, formationEnhancePop->Object(), "陣形強化",
                                      Method(this, &FormationController::onPopClose));
}

}  // namespace Lumo
