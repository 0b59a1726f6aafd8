// The cup's search for an opponent on the event screen: the FP check, the list of opponents and its renewal, the
// choice and the matching that hands the battle to the cup party screen. A part of the event screen
// (pvp_event_controller.h), which runs its routines and hands it the cup's standing, the cup's way to the party
// screen and the views it opens.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/routine/routine.h"
#include "outgame/arena/pvp_event_standing.h"
#include "outgame/arena/pvp_opponent_select_view.h"

namespace Lumo {

class BaseController;
class PvpEventCup;
class PvpEventInfoView;
class PvpEventView;
class UseItemPopupView;
struct ChallengeCupBattleData;
struct OpponentPvpUserEntity;

class PvpEventOpponents {
 public:
  struct OpponentData {
    Shared<ChallengeCupUserSeasonDataRecord> PvpDataRecord;
    Shared<OpponentPvpUserEntity> PvpUserEntity;
  };
  struct Views {
    const Ref<PvpEventView>& view;
    const Ref<PvpEventInfoView>& infoView;
    const Ref<PvpOpponentSelectView>& opponentSelectView;
    const Ref<UseItemPopupView>& popupUseItem;
  };

  PvpEventOpponents(BaseController& screen, const ChallengeCupStanding& standing, PvpEventCup& cup, Views views)
      : screen(screen), standing(standing), cup(cup), views(views) {}

  void CheckFP();
  void SetChangeOpponent();
  void ReturnPvpOpponent();
  void OnSelectOpponent(int opponentIndex);
  void OnConfirmOpponent();
  // Ends a confirmation still waiting, as a new entry to the screen does.
  void StopConfirming();

  int64_t ChallengeBattleId() const { return challengeBattleId; }
  const Shared<ChallengeCupBattleData>& BattleData() const { return battleData; }

 private:
  Routine ConfirmOpponent();
  void GetOpponentUserList(Callback<void(bool)> onFinished);
  void RematchingOpponentUserList(Callback<void(bool)> onFinished);
  void TakeOpponents(const Shared<ChallengeCupBattleData>& battle, const std::vector<OpponentData>& opponents);
  void ShowPopupOpponentList();
  PvpOpponentSelectView::OpponentViewData CreateOpponentViewData(int index, const OpponentData& opponent) const;
  void SetPvpDataRecord();
  Routine MatchOpponentUser(OpponentData opponent);

  BaseController& screen;
  const ChallengeCupStanding& standing;
  PvpEventCup& cup;
  Views views;

  int64_t challengeBattleId = 0;
  Shared<ChallengeCupBattleData> battleData;
  RoutineHandle confirming;
  bool isDoneMatch = false;
  std::vector<OpponentData> opponentDataList;
  std::optional<OpponentData> selectedOpponentData;
};

}  // namespace Lumo
