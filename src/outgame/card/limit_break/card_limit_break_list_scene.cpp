// The limit break's list scene: its two lists and the way out of it.
#include "outgame/card/limit_break/card_limit_break_list.h"

#include <algorithm>
#include "base/enum_names.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/growth_missions.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {
namespace {

using Share = CardLimitBreakShareVariable;

}  // namespace

// --- the scene ---

void CardLimitBreakListMainController::InitListView(const Shared<CardTransitionData>& data) {
  // Kept for later, because OnClickSortPopup reads the selection type from it; a sort tap
  // therefore needs this method to have run first.
  transitionData = data;
  // Every type other than BASE_SELECT opens the material list and returns here, so the parameter
  // pop below happens for a base selection only.
  if (data->SelectType != CardTransitionData::BASE_SELECT) {
    MaterialListView();
    return;
  }
  SceneLoader::Instance()->PopParamAndEmptyDictonaryClear(SceneName::CardLimitBreakList);
  BaseListView();
}

Ref<CardBaseListController> CardLimitBreakListMainController::GetCurrentController() const {
  // Goes by viewMode, which the scene's Initialize sets from the same SelectType just before it
  // calls InitListView; the two must stay in step.
  if (viewMode == CardTransitionData::BASE_SELECT) return limitBreakBaseList;
  return limitBreakMaterialList;
}

void CardLimitBreakListMainController::BaseListView() { limitBreakBaseList->Initialize(); }
void CardLimitBreakListMainController::MaterialListView() { limitBreakMaterialList->Initialize(); }

void CardLimitBreakListMainController::OnClickSortPopup() {
  if (transitionData->SelectType == CardTransitionData::BASE_SELECT) {
    limitBreakBaseList->PopupOpenSort();
  } else {
    limitBreakMaterialList->PopupOpenSort();
  }
}

void CardLimitBreakListBaseController::Initialize(const Shared<BaseInitialData>& data) {
  BgmCallLogic::PlayBgmCardMenu();
  // Base selection is the default, and it stays when the scene is opened with data that isn't a
  // CardTransitionData.
  Shared<CardTransitionData> transition = MakeShared<CardTransitionData>();
  transition->SelectType = CardTransitionData::BASE_SELECT;
  if (const auto given = data.As<CardTransitionData>()) transition = given;
  const bool isMaterial = transition->SelectType == CardTransitionData::MATERIAL_SELECT;
  HeaderFooterController::Instance()->SetHeaderTextName(Localize(isMaterial ? "素材選択" : "ベース選択"));
  const Ref<CardLimitBreakListMainController> main = CardLimitBreakListMainController::Instance();
  main->viewMode = transition->SelectType;
  const bool isBase = transition->SelectType == CardTransitionData::BASE_SELECT;
  // Both arms are converted to the base class reference because a conditional needs one common
  // type, and the two lists are different classes.
  cardBaseListController = isBase ? Ref<CardBaseListController>(baseList) : Ref<CardBaseListController>(materialList);
  baseList->SetActive(isBase);
  materialList->SetActive(!isBase);
  main->InitListView(transition);
  // Must follow InitListView: the base class's Initialize clears finishLoader, and the wait
  // started here ends once that flag is true. The spinner, the mission popup and the opening
  // animation thus hold back until the chosen list reports itself loaded.
  cardBaseListController->CheckFinishInitData(Guard([this] {
    PopupManager::Instance()->SetActiveMiniLoading(false);
    if (!Share::missionTitleList.empty()) StartRoutine(OpenMissionsNextFrame(&Share::missionTitleList));
    SceneOpenAnim();
  }));
}

void CardLimitBreakListBaseController::ChangeScene(const std::string& strName) {
  // The next scene is requested when the closing animation has finished. The name is captured by
  // value, since the caller's string may be gone by then.
  SceneCloseAnim(Guard([strName] { SceneLoader::Instance()->StartAddScene(strName); }));
}

void CardLimitBreakListBaseController::StartChangeSceneRemovePageBackHistory(
    const std::string& strName, const Shared<BaseInitialData>& initialData) {
  // Same order as ChangeScene, with the initial data captured as a shared pointer so that it
  // outlives the animation.
  SceneCloseAnim(Guard([strName, initialData] {
    SceneLoader::Instance()->StartChangeSceneRemovePageBackHistory(strName, initialData);
  }));
}

}  // namespace Lumo
