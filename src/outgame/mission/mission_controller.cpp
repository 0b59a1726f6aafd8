#include "outgame/mission/mission_controller.h"

#include <algorithm>

#include "api/answer.h"
#include "api/endpoints/mission_api.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "data/master/mission_repositories.h"
#include "data/player/user_repositories.h"
#include "outgame/mission/mission_transition_data.h"
#include "outgame/scenario/tessel_controller.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "outgame/tutorial/tutorial_popup_logic.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/background/load_ahead.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

namespace {

using Category = MissionController::MissionCategory;
using Limited = MissionController::LimitedType;

void SetMiniLoading(bool isActive) { PopupManager::Instance()->SetActiveMiniLoading(isActive); }

}  // namespace

MissionController::Pair MissionController::FirstTab(const Shared<BaseInitialData>& data) {
  constexpr Pair fallback = PairOf(Category::TimeLimited, Limited::Daily);
  const auto* link = dynamic_cast<const MissionTransitionData*>(data.Get());
  if (!link || link->Category < 1 || link->Category > 5 || link->LimitedType < 1 || link->LimitedType > 4)
    return fallback;
  const auto category = static_cast<Category>(link->Category);
  // Challenge and Quest have no tab of their own.
  if (category == Category::Challenge || category == Category::Quest) return fallback;
  if (category != Category::TimeLimited) return {link->Category, 0};
  const auto type = static_cast<Limited>(link->LimitedType);
  if (type == Limited::Event || type == Limited::Daily || type == Limited::Weekly)
    return {link->Category, link->LimitedType};
  return fallback;
}

// With the character of the popup of missions achieved meanwhile, which the list's answer may bring.
void MissionController::LoadBackgroundsAhead() {
  LoadAhead::Backgrounds(kBackground, kFeatured);
  LoadAhead::Characters(SceneCode::Achieve);
}

void MissionController::Initialize(const Shared<BaseInitialData>& data) {
  BgmCallLogic::PlayBgmMission();
  const auto [category, type] = FirstTab(data);
  missionView->controller = this;
  missionView->OnChangeCategoryAction.Add(Method(this, &MissionController::MissionCategoryChange));
  missionView->SetUIInit(category, type);
  HeaderFooterController::Instance()->SetHelpButtonOpenUrl(CommonConst::WebViewUrls::HelpPerformance());
  SceneOpenAnim();
  tutorial->PlayIfDue();
  UserTutorialData = UserTutorialDataRepository::Instance()->GetUserTutorialData();
}

void MissionController::MissionCategoryChange(int category, int type) {
  SelectedMissionCategory = category;
  SelectedLimitedType = type;
  missionView->Init();
  // A receive-all must never send the rows of the tab shown before.
  missionView->MissionElementDataList.clear();
  SetMiniLoading(true);
  StartRoutine(LoadTab(category, type));
}

// Waits for good when the list is refused: the tab stays chosen and empty.
Routine MissionController::LoadTab(int category, int type) {
  achievementMissionTitleList.clear();
  // The list's answer may name missions achieved meanwhile, whose popup shows a character: its bundles load while the
  // list is asked for.
  LoadAhead::Characters(SceneCode::Achieve);
  const auto answer = co_await Answer(MissionApi::GetMissionDataList, kErrorsHere, category, type);
  if (!answer) {
    SetMiniLoading(false);
    co_await StopRoutine();
  }
  OnListAnswered(*answer);
  // Marks the screen's first-visit help as seen; the screen shows none of its own.
  TutorialPopupLogic::IsFirstOpenHelp();
  SetUI(true);  // without the popup of achievements, which waits for the guide below
  missionView->HideMissionListOneMoment();
  BuildList();
  SetMiniLoading(false);
  // The missions achieved meanwhile are shown once the first visit's guide is over, not over its words.
  const std::vector<std::string> achieved = achievementMissionTitleList;
  if (achieved.empty()) co_return;
  co_await While([this] { return tutorial->IsPlayingTutorial; });
  PopupManager::Instance()->OpenMission(achieved);
}

void MissionController::OnListAnswered(const UserMissionDataRes& res) {
  userMissionDataRecord.assign(res.UserMissionDataList.begin(), res.UserMissionDataList.end());
  achievementMissionTitleList = res.achievementMissionTitleList;
  canReceiveCountDic[PairOf(Category::Normal, Limited::None)] = res.categoryMusic + res.categoryStory;
  canReceiveCountDic[PairOf(Category::TimeLimited, Limited::Daily)] = res.typeDaily;
  canReceiveCountDic[PairOf(Category::TimeLimited, Limited::Weekly)] = res.typeWeekly;
  canReceiveCountDic[PairOf(Category::TimeLimited, Limited::Event)] = res.typeSpecial;
  canReceiveCountDic[PairOf(Category::Grow, Limited::None)] = res.categoryGrowing;
}

void MissionController::SetUI(bool isRecieve) {
  missionView->SetTabsBadge({&canReceiveCountDic});
  const auto found = canReceiveCountDic.find(SelectedPair());
  missionView->SetReceiveAllLit(found != canReceiveCountDic.end() && found->second != 0);
  if (!isRecieve && !achievementMissionTitleList.empty())
    PopupManager::Instance()->OpenMission(achievementMissionTitleList);
}

void MissionController::BuildList() {
  listData.clear();
  for (const auto& record : userMissionDataRecord) {
    const auto master = MissionMstModelRepository::Instance()->GetMstById(record->missionMstId);
    if (!master) {
      Debug::LogError(Format("ミッションのマスターがありません。MissionMstId = {0}", record->missionMstId));
      continue;
    }
    listData.push_back({MakeShared<UserMissionDataEntity>(record, master)});
  }
  if (SelectedPair() == PairOf(Category::TimeLimited, Limited::Event)) {
    missionView->InitEventMissionList(listData);
  } else {
    missionView->InitMissionList(listData);
  }
}

}  // namespace Lumo
