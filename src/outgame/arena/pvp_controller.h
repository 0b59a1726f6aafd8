// The scene "Pvp": the regular arena's main screen. It loads the player's standing of the shown term, asks the server
// for an opponent, keeps the term's and the streak's timers running, opens the opponent popup and hands the chosen
// battle to the arena party screen. It also receives the reward of the term before.
//
// The screen itself does the loading (the player's data, the standing of the shown term, or of the term before while
// its ranking is final, the figures of the chosen party, and whether the arena is open), the timers of each frame and
// the ways out. It holds two parts: the search for an opponent (pvp_matching.h) and the rewards (pvp_rewards.h). Its
// layout is in pvp_layout.cpp.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "outgame/arena/arena_party_stands.h"
#include "outgame/arena/pvp_matching.h"
#include "outgame/arena/pvp_rewards.h"
#include "outgame/arena/pvp_standing.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class PvpInfoView;
class PvpRankListView;
class PvpRewardListView;
class PvpView;
class UseItemPopupView;
struct CampaignEntity;
struct PvpBattleEntity;
struct PvpRankingEntity;
struct UserDataRecord;

class PvpController : public BaseController {
 public:
  using AvatarData = ArenaPartyStands::AvatarData;

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnClickPartyEdit();
  void TransitionPartySetting();
  void GoNextScene(const Shared<PvpBattleEntity>& entity);
  void OnClickMoviePlay();
  void OnClickShopButton();

  // The search for an opponent.
  void OnClickSerachEnemy() { matching.OnClickSerachEnemy(); }
  void SetChangeOpponent() { matching.SetChangeOpponent(); }
  void CheckBP() { matching.CheckBP(); }
  bool IsSearchEnemy() const { return matching.IsSearchEnemy(); }

  // The rewards.
  void OnClickRewardGet() { rewards.OnClickRewardGet(); }
  void GetReward() { rewards.GetReward(); }
  void ShowRank() { rewards.ShowRank(); }
  void ShowRewardList() { rewards.ShowRewardList(); }
  static std::string ItemName(int itemMstId) { return PvpRewards::ItemName(itemMstId); }

  Shared<PvpEntity> GetPvpParameter() const { return standing.pvpEntity; }
  Shared<PvpDataRecord> GetPvpDataRecord() const { return standing.myPvpData; }
  bool IsBattleTime() const { return standing.isBattleTime; }
  bool IsOpenPvp() const { return standing.isOpenPvp; }

  // The win-streak bonus rows, sorted in place by id: the smallest streak with a bonus, and the bonus of a streak.
  static int startBonusVictoryCount();
  static int GetpointVictory(int consecutiveVictories);
  static std::string SetRemainTime(TimeSpan span);

 private:
  void OnFrame() override;
  Routine InitData();
  Routine LoadPvpData(bool save, int pvpDataId);
  void AddAvatars();
  Routine ReloadLater();
  void SetUI();
  std::string SetVictoryTime();

  Ref<PvpView> view;
  Ref<PvpInfoView> pvpInfoPopup;
  Ref<UseItemPopupView> popupUseItem;
  Ref<PvpRankListView> popupRankingView;
  Ref<PvpRewardListView> popupReardListView;

  PvpStanding standing;
  Shared<UserDataRecord> userData;
  Shared<PvpRankingEntity> myRanking;
  Shared<CampaignEntity> campaign;  // the term's, handed on to the battle
  DateTime remainTime;
  int iStartBonusVictoryCount = 0;
  bool isVictoryTime = false;
  std::vector<AvatarData> avatarDataList;
  RoutineHandle initData;

  PvpMatching matching{*this, standing, view, pvpInfoPopup, popupUseItem};
  PvpRewards rewards{*this, standing, view, popupRankingView, popupReardListView};
};

}  // namespace Lumo
