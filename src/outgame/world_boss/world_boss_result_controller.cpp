/*
 * Turns the data of a finished world boss battle into what the result window shows, and carries
 * out what the window asks for in return. Initialize keeps the transition data in Parameter, which
 * the later methods read, then fills the view and starts its sequence with a delayed call. From
 * there the view leads: it calls back for the leader's picture, for the follow request and for
 * leaving. The follow request is a routine that hands its mission titles back to the view before
 * the sequence moves on.
 */
#include "outgame/world_boss/world_boss_result_controller.h"

#include "api/answer.h"
#include "api/endpoints/friend_api.h"
#include "api/records/quest_battle_records.h"
#include "core/localize/localize_manager.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/world_boss_repositories.h"
#include "data/player/records/user_records.h"
#include "data/player/records/world_boss_records.h"
#include "data/player/user_repositories.h"
#include "data/save/temp_data_manager.h"
#include "outgame/quest/result/quest_result_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/world_boss_transition_data.h"

namespace Lumo {
namespace {

// StatusData dereferences the record without a check, so the levels before and after the battle
// both need a row in the table.
Shared<UserLevelMstRecord> UserLevel(int level) { return UserLevelMstModelRepository::Instance()->GetByLevel(level); }

}  // namespace

void WorldBossResultController::BeforeInit() {
  BaseController::BeforeInit();
  view->statusView->InitAnim();
}

void WorldBossResultController::Initialize(const Shared<BaseInitialData>& data) {
  Parameter = data.As<WorldBossResultTransitionData>();
  BgmCallLogic::PlayBgmBattleResult();
  // Without battle data the screen gives up and goes home. This must come before SetUI, which
  // dereferences both.
  if (!Parameter || !Parameter->worldBossBattleData)
    return SceneLoader::Instance()->StartChangeScene(SceneName::Home, MakeShared<BaseInitialData>());
  SetUI();
  SceneOpenAnim();
  // Delayed until after SetUI, since the sequence plays with the values put into the view there.
  CallAfter(1, Method(this, &WorldBossResultController::PlayAnim));
}

// A battle without a helper makes no follow offer.
void WorldBossResultController::SetUI() {
  const WorldBossResultTransitionData& result = *Parameter;
  const auto helper = TempDataManager::Instance()->worldBossFriendData;
  // Both conditions are needed: the stored helper is set when a battle is started, while
  // friendUserId belongs to the battle shown. A stored helper with a friendUserId of 0 makes no
  // offer.
  const bool hasHelper = helper && result.worldBossBattleData->friendUserId > 0;
  const int ownLevel = UserDataModelRepository::Instance()->GetUserData()->level;
  view->SetUI({.viewStatusData = StatusData(),
               .viewFriendData = hasHelper ? QuestResultFriendData::Offer(helper, result.ownFollowCount,
                                                                          result.helperFollowerCount, ownLevel)
                                           : QuestResultFriendData{},
               .isMission = !result.achievementMissionTitleList.empty(),
               .strMission = result.achievementMissionTitleList});
}

WorldBossResultStatusView::ClassStatusData WorldBossResultController::StatusData() const {
  const WorldBossResultTransitionData& result = *Parameter;
  const WorldBossBattleDataRecord& battle = *result.worldBossBattleData;
  const UserDataRecord& before = *result.beforeUserData;
  const UserDataRecord& after = *result.userData;
  const auto boss = WorldBossMstModelRepository::Instance()->GetByBossMstId(battle.worldBossMstId);
  const auto from = UserLevel(before.level), to = UserLevel(after.level);
  // A boss missing from the table gives an empty title and does not stop the result.
  WorldBossResultStatusView::ClassStatusData status{.strStageName = boss ? boss->title : "", .iScore = battle.score};
  status.exp = QuestResultGrowth::Between(before.level, before.exp, after.level, after.exp,
                                          [](int level) { return UserLevel(level)->exp; });
  // Either pointer may be null, in which case the two skill gains keep their defaults.
  if (result.rewardDiff && result.rewardDiff->exp) {
    status.iExpMusicSkill = result.rewardDiff->exp->musicSkillValue;
    status.iExpPassiveSkill = result.rewardDiff->exp->cardSkillValue;
  }
  status.listRewardData = GetScoreRewardList(battle.worldBossMstId, battle.score);
  // Filled by position, in pairs of before and after: level, action points, cost, follow and
  // follower limits. Swapping entries would still compile and show wrong numbers.
  status.levelUp = {from->level, to->level,    from->ap,   to->ap,         from->cost,
                    to->cost,    from->follow, to->follow, from->follower, to->follower};
  return status;
}

// Takes the rewards of one rank and does not add those of the ranks below it. With rows ordered
// 1000, 500, 100 and a score of 600, the first row not above the score is 500. The method relies
// on the highest rank coming first: in the order 100, 500, 1000 the same score would stop at 100.
std::vector<AutoLapRewardClassItemData> WorldBossResultController::GetScoreRewardList(int worldBossMstId, int score) {
  // A score of zero earns nothing, even if a rank asked for zero.
  if (score <= 0) return {};
  const auto ranks = WorldBossScoreRankMstModelRepository::Instance()->GetListByWorldBossMstId(worldBossMstId);
  const auto rank = seq::Find(ranks, [score](const auto& row) { return row->score <= score; });
  if (!rank) return {};
  std::vector<AutoLapRewardClassItemData> rewards;
  // The box kind is the same for every reward; the type, object and number come from the table
  // row.
  for (const auto& row : WorldBossScoreRankRewardMstModelRepository::Instance()->GetListByWorldBossScoreRankMstId(
           rank->worldBossScoreRankMstId))
    rewards.push_back({.enumDeedBox = EnumDeedBox::Rare,
                       .strPresentType = row->presentType,
                       .iObjectId = row->objectId,
                       .iNum = row->num});
  return rewards;
}

// Called back by the view's SetUI when the player has gained a level, so the picture is fetched
// just for the panel that needs it.
void WorldBossResultController::LoadLeaderCard() { view->SetUILvUpImage(QuestResultController2::LeaderCardImage()); }

void WorldBossResultController::PlayAnim() {
  PopupManager::Instance()->SetActiveMiniLoading(false);
  view->PlayAnim();
}

// The titles must reach the view before the touch is simulated, because OnClickTouchScreen decides
// by them whether a mission page follows.
void WorldBossResultController::OnClickFollow() {
  StartRoutine(DoRequestProcess(Guard([this](const std::vector<std::string>& titles) {
    view->FriendMissionMessage(titles);
    view->OnClickTouchScreen();
  })));
}

// The callback runs after the player has confirmed the success popup. If the request fails or is
// refused it is not called, so the sequence does not move on from here.
Routine WorldBossResultController::DoRequestProcess(Callback<void(const std::vector<std::string>&)> callback) {
  FilterManager::Instance()->SetWaiting(true);
  const auto answer =
      co_await Answer(FriendApi::RequestFriend, kErrorsHere, Parameter->worldBossBattleData->friendUserId);
  // The waiting overlay is taken away on the failure path as well, otherwise it would keep
  // covering the screen.
  if (!answer) co_return FilterManager::Instance()->SetWaiting(false);
  FilterManager::Instance()->SetWaiting(false);
  if (!answer->isSuccess) {
    PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, answer->error, Localize("エラー"));
    co_return;
  }
  // Copied so that the popup's callback has its own titles; the routine has ended by the time the
  // player taps OK.
  const std::vector<std::string> titles = answer->achievementMissionTitleList;
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::NoTitle, Localize("フォローしました。"), "",
                                        Guard([callback, titles] { callback(titles); }));
}

void WorldBossResultController::OnClickTouch() {
  SceneLoader::Instance()->StartAddScene(SceneName::WorldBossTop, MakeShared<BaseInitialData>());
}

}  // namespace Lumo
