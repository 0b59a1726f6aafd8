// The scene "Pvp": the regular arena's main screen. It loads the player's standing of the shown term, asks the server
// for an opponent, keeps the term's and the streak's timers running, opens the opponent popup and hands the chosen
// battle to the arena party screen. It also receives the reward of the term before.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "outgame/arena/arena_party_stands.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class PvpInfoView;
class PvpRankListView;
class PvpRewardListView;
class PvpView;
class UseItemPopupView;
struct OpponentPvpUserEntity;
struct PvpBattleEntity;
struct PvpDataRecord;
struct PvpEntity;
struct PvpRankingEntity;
struct PvpRewardRes;
struct UserDataRecord;

class PvpController : public BaseController {
 public:
  using AvatarData = ArenaPartyStands::AvatarData;

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnClickSerachEnemy();
  void OnClickPartyEdit();
  void OnClickRewardGet();
  void SetChangeOpponent();
  void CheckBP();
  void TransitionPartySetting();
  void GoNextScene(const Shared<PvpBattleEntity>& entity);
  void GetReward();
  void ShowRank();
  void ShowRewardList();
  void OnClickMoviePlay();
  void OnClickShopButton();

  // The win-streak bonus rows, sorted in place by id: the smallest streak with a bonus, and the bonus of a streak.
  static int startBonusVictoryCount();
  static int GetpointVictory(int consecutiveVictories);
  static std::string SetRemainTime(TimeSpan span);
  // The name of an item, empty for one that the master data lacks. The event screen names its rewards so too.
  static std::string ItemName(int itemMstId);

  Shared<PvpEntity> GetPvpParameter() const { return pvpEntity; }
  Shared<PvpDataRecord> GetPvpDataRecord() const { return myPvpData; }
  bool IsSearchEnemy() const { return isSearchEnemy; }
  bool IsBattleTime() const { return isBattleTime; }
  bool IsOpenPvp() const { return isOpenPvp; }

 private:
  void OnFrame() override;
  Routine InitData();
  Routine LoadPvpData(bool save, int pvpDataId);
  void AddAvatars();
  void PvpMatch(bool reload);
  Routine Match(bool reload);
  Routine CheckBpCoroutine();
  Routine ChangeOpponentLater();
  void OfferShop();
  void ShowReward(const PvpRewardRes& res);
  Routine MarkRewardDone();
  Routine ReloadLater();
  void SetUI();
  std::string SetVictoryTime();
  void SetPvpDataRecord();
  void Leave(const std::string& sceneName, const Shared<BaseInitialData>& data);

  Ref<PvpView> view;
  Ref<PvpInfoView> pvpInfoPopup;
  Ref<PvpRankListView> popupRankingView;
  Ref<PvpRewardListView> popupReardListView;
  Ref<UseItemPopupView> popupUseItem;

  Shared<UserDataRecord> userData;
  Shared<PvpEntity> pvpEntity;
  Shared<PvpDataRecord> myPvpData;
  Shared<PvpRankingEntity> myRanking;
  Shared<PvpDataRecord> opponentPvpDataRecord;
  Shared<OpponentPvpUserEntity> opponentPvpUserEntity;
  int64_t pvpBattleId = 0;
  bool rewardDone = true;
  DateTime remainTime;
  int consecutivePoint = 0;
  int iStartBonusVictoryCount = 0;
  bool reMatchDone = false;
  // The matching in flight, or the last one; the opponent's popup waits for it.
  RoutineHandle matching;
  bool isSearchEnemy = true;
  bool isBattleTime = false;
  bool isOpenPvp = false;
  bool isVictoryTime = false;
  std::vector<AvatarData> avatarDataList;
  RoutineHandle initData;
};

}  // namespace Lumo
