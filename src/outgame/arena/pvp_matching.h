// The regular arena's search for an opponent, at the bottom of the arena screen's classes: the matching on the server,
// the battle points it costs, the popup of the opponent found and the change of opponent. It holds the player's
// standing that the screen's other parts show. The rewards (pvp_rewards.h) are built on it.
#pragma once

#include <string>

#include "screen/scene/base_controller.h"

namespace Lumo {

class PvpInfoView;
class PvpView;
class UseItemPopupView;
struct OpponentPvpUserEntity;
struct PvpDataRecord;
struct PvpEntity;

class PvpMatching : public BaseController {
 public:
  void OnClickSerachEnemy();
  void SetChangeOpponent();
  void CheckBP();

  Shared<PvpEntity> GetPvpParameter() const { return pvpEntity; }
  Shared<PvpDataRecord> GetPvpDataRecord() const { return myPvpData; }
  bool IsSearchEnemy() const { return isSearchEnemy; }
  bool IsBattleTime() const { return isBattleTime; }
  bool IsOpenPvp() const { return isOpenPvp; }

 protected:
  void PvpMatch(bool reload);
  void Leave(const std::string& sceneName, const Shared<BaseInitialData>& data);

  Ref<PvpView> view;
  Ref<PvpInfoView> pvpInfoPopup;
  Ref<UseItemPopupView> popupUseItem;

  Shared<PvpEntity> pvpEntity;
  Shared<PvpDataRecord> myPvpData;
  int64_t pvpBattleId = 0;
  int consecutivePoint = 0;
  bool isBattleTime = false;
  bool isOpenPvp = false;

 private:
  Routine Match(bool reload);
  Routine CheckBpCoroutine();
  Routine ChangeOpponentLater();
  void OfferShop();
  void SetPvpDataRecord();

  Shared<PvpDataRecord> opponentPvpDataRecord;
  Shared<OpponentPvpUserEntity> opponentPvpUserEntity;
  bool reMatchDone = false;
  // The matching in flight, or the last one; the opponent's popup waits for it.
  RoutineHandle matching;
  bool isSearchEnemy = true;
};

}  // namespace Lumo
