// The regular arena's opponent popup: the matched player's rank, record, formation and party. In challenge mode it
// offers the battle and a change of opponent; in view-only mode, which the arena party screen uses, only closing.
#pragma once

#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

class LongTapView;
class PvpController;
class UiImage;
class UiText;
class UserSymbolView;
struct OpponentPvpUserEntity;
struct PvpDataRecord;
struct UserDataRecord;

class PvpInfoView : public Component {
 public:
  static constexpr int kOpponentSlots = 5;

  struct OpponentList {
    Ref<SceneObject> objOpponentBlock, objCardIcon;
    Ref<LongTapView> longTapView;
    Ref<SceneObject> objIcon;
  };

  ui::Node Layout();
  // Mode 0 is the challenge; any other only shows the opponent.
  void SetOpponentData(int64_t battleId, int termId, const Shared<PvpDataRecord>& player,
                       const Shared<PvpDataRecord>& opponent, const Shared<OpponentPvpUserEntity>& entity, int mode);
  void Initialize();
  void GetEnemyData();
  void ChangeEnemy();
  void ReturnPvpOpponent();
  void GoNextScene();

  // The screen's change of opponent, once the player has confirmed it.
  Callback<> ChangeOpponent;
  Ref<PvpController> pvpController;

 private:
  void SetUI();
  void setUnit();

  int64_t pvpBattleId = 0;
  int pvpDataId = 0;
  int consecutiveVictories = 0;
  Shared<PvpDataRecord> playerPvpDataRecord, opponentPvpDataRecord;
  Shared<OpponentPvpUserEntity> opponentPvpUserEntity;
  Shared<UserDataRecord> playerData;

  Ref<SceneObject> objOkButton, objCancelButton, objOkCloseButton, objEnemyChangeButton;
  Ref<UiText> textRanking, textName, textPoint, textBattleNum, textWinNum, textLoseNum, textWinRange, textWinContinue,
      textFormationName, textFormationLevel;
  Ref<UiImage> imageUserIcon, imageRankBg, imageRankNo;
  Ref<UserSymbolView> userSymbolView;
  std::vector<OpponentList> opponentList = std::vector<OpponentList>(kOpponentSlots);
};

}  // namespace Lumo
