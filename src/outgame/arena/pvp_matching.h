// The regular arena's search for an opponent: the matching on the server, the battle points it costs, the popup of
// the opponent found and the change of opponent. A part of the arena screen (pvp_controller.h), which runs its
// routines and hands it the player's standing and the views it opens.
#pragma once

#include <cstdint>

#include "engine/routine/routine.h"
#include "outgame/arena/pvp_standing.h"

namespace Lumo {

class BaseController;
class PvpInfoView;
class PvpView;
class UseItemPopupView;
struct OpponentPvpUserEntity;

class PvpMatching {
 public:
  PvpMatching(BaseController& screen, const PvpStanding& standing, const Ref<PvpView>& view,
              const Ref<PvpInfoView>& pvpInfoPopup, const Ref<UseItemPopupView>& popupUseItem)
      : screen(screen), standing(standing), view(view), pvpInfoPopup(pvpInfoPopup), popupUseItem(popupUseItem) {}

  void PvpMatch(bool reload);
  void OnClickSerachEnemy();
  void SetChangeOpponent();
  void CheckBP();

  int64_t PvpBattleId() const { return pvpBattleId; }
  bool IsSearchEnemy() const { return isSearchEnemy; }

 private:
  Routine Match(bool reload);
  Routine CheckBpCoroutine();
  Routine ChangeOpponentLater();
  void OfferShop();
  void SetPvpDataRecord();

  BaseController& screen;
  const PvpStanding& standing;
  const Ref<PvpView>& view;
  const Ref<PvpInfoView>& pvpInfoPopup;
  const Ref<UseItemPopupView>& popupUseItem;

  int64_t pvpBattleId = 0;
  Shared<PvpDataRecord> opponentPvpDataRecord;
  Shared<OpponentPvpUserEntity> opponentPvpUserEntity;
  bool reMatchDone = false;
  // The matching in flight, or the last one; the opponent's popup waits for it.
  RoutineHandle matching;
  bool isSearchEnemy = true;
};

}  // namespace Lumo
