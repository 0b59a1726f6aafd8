// The cup's search for an opponent on the event screen: the FP check, the list of opponents and its renewal, the
// choice and the matching that hands the battle to the cup party screen. Built on the cup's form (pvp_event_cup.h);
// the limited arena's form (pvp_event_limited.h) is built on it.
#pragma once

#include <optional>
#include <vector>

#include "outgame/arena/pvp_event_cup.h"
#include "outgame/arena/pvp_opponent_select_view.h"

namespace Lumo {

class UseItemPopupView;
struct ChallengeCupBattleData;
struct OpponentPvpUserEntity;

class PvpEventOpponents : public PvpEventCup {
 public:
  struct OpponentData {
    Shared<ChallengeCupUserSeasonDataRecord> PvpDataRecord;
    Shared<OpponentPvpUserEntity> PvpUserEntity;
  };

  void CheckFP();
  void SetChangeOpponent();
  void ReturnPvpOpponent();
  void OnSelectOpponent(int opponentIndex);
  void OnConfirmOpponent();

 protected:
  Ref<PvpOpponentSelectView> opponentSelectView;
  Ref<UseItemPopupView> popupUseItem;

  int64_t challengeBattleId = 0;
  Shared<ChallengeCupBattleData> battleData;
  RoutineHandle confirming;

 private:
  Routine ConfirmOpponent();
  void GetOpponentUserList(Callback<void(bool)> onFinished);
  void RematchingOpponentUserList(Callback<void(bool)> onFinished);
  void TakeOpponents(const Shared<ChallengeCupBattleData>& battle, const std::vector<OpponentData>& opponents);
  void ShowPopupOpponentList();
  PvpOpponentSelectView::OpponentViewData CreateOpponentViewData(int index, const OpponentData& opponent) const;
  void SetPvpDataRecord();
  Routine MatchOpponentUser(OpponentData opponent);

  bool isDoneMatch = false;
  std::vector<OpponentData> opponentDataList;
  std::optional<OpponentData> selectedOpponentData;
};

}  // namespace Lumo
