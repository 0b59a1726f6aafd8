// The scene "Pvp": the regular arena's main screen. It loads the player's standing of the shown term, asks the server
// for an opponent, keeps the term's and the streak's timers running, opens the opponent popup and hands the chosen
// battle to the arena party screen. It also receives the reward of the term before.
//
// The screen's own part: its loading (the player's data, the standing of the shown term, or of the term before while
// its ranking is final, the figures of the chosen party, and whether the arena is open), the timers of each frame and
// the ways out. It is built on the screen's other jobs, each a class of its own: the search for an opponent
// (pvp_matching.h) and the rewards (pvp_rewards.h). Its layout is in pvp_layout.cpp.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "outgame/arena/arena_party_stands.h"
#include "outgame/arena/pvp_rewards.h"

namespace Lumo {

struct PvpBattleEntity;
struct PvpRankingEntity;
struct UserDataRecord;

class PvpController : public PvpRewards {
 public:
  using AvatarData = ArenaPartyStands::AvatarData;

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnClickPartyEdit();
  void TransitionPartySetting();
  void GoNextScene(const Shared<PvpBattleEntity>& entity);
  void OnClickMoviePlay();
  void OnClickShopButton();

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

  Shared<UserDataRecord> userData;
  Shared<PvpRankingEntity> myRanking;
  DateTime remainTime;
  int iStartBonusVictoryCount = 0;
  bool isVictoryTime = false;
  std::vector<AvatarData> avatarDataList;
  RoutineHandle initData;
};

}  // namespace Lumo
