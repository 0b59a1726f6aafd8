// The popup that shows the opponent of a cup or limited-arena battle: who they are, their season record in the cup,
// their rank or the limited arena's grade, and the characters of their party. The party screens and the limited arena's
// defence parties show it only to look at; its challenge and change buttons serve the cup screen.
#pragma once

#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

class LongTapView;
class PvpEventController;
class PvpUnitIconListView;
class PvpUserBattleRecordView;
class PvpUserInfoView;
class UiImage;
class UiText;
class UserSymbolView;
struct CardDataRecord;
struct ChallengeCupUserSeasonDataRecord;
struct DeckCardDataRecord;
struct OpponentPvpUserEntity;
struct PvpUserData;
struct RankingData;
struct UserDataRecord;

class PvpEventInfoView : public Component {
 public:
  static constexpr int kCardSlots = 5;

  struct OpponentList {
    Ref<SceneObject> objOpponentBlock, objCardIcon;
    Ref<LongTapView> longTapView;
    Ref<SceneObject> objIcon;
  };

  ui::Node Layout();
  // Mode 0 offers the challenge; every caller shows the opponent only, with 1.
  void SetOpponentData(const Shared<ChallengeCupUserSeasonDataRecord>& player,
                       const Shared<ChallengeCupUserSeasonDataRecord>& opponent,
                       const Shared<OpponentPvpUserEntity>& entity, int mode);
  void SetLimitedArenaOpponentData(const Shared<OpponentPvpUserEntity>& entity, const Shared<RankingData>& ranking,
                                   const Shared<UserDataRecord>& user, const Shared<PvpUserData>& arenaUser);
  void Initialize();
  void SetChangeOpponent();
  void GoNextScene();

  // The screen's change of opponent, once the player has confirmed it.
  Callback<> ChangeOpponent;
  Ref<PvpEventController> pvpController;

 private:
  void ChangeEnemy();
  void ReturnPvpOpponent();
  void SetCards(const SharedList<DeckCardDataRecord>& deckCards, const SharedList<CardDataRecord>& cards);
  void ShowOnlyClose();

  Shared<OpponentPvpUserEntity> opponentPvpUserEntity;
  Shared<ChallengeCupUserSeasonDataRecord> opponentPvpDataRecord;
  int consecutiveVictories = 0;
  SharedList<DeckCardDataRecord> limitedArenaOpponentDeckCardDataList;
  SharedList<CardDataRecord> limitedArenaOpponentCardDataList;
  Shared<RankingData> limitedArenOpponentRankingData;
  Shared<UserDataRecord> limitedArenOpponentUserData;
  Shared<PvpUserData> opponentPvpUserData;

  Ref<SceneObject> objOkButton, objCancelButton, objOkCloseButton, objEnemyChangeButton, objBattleResults, objCupForm,
      objLimitedForm;
  Ref<PvpUserInfoView> userInfoView;
  Ref<PvpUnitIconListView> unitIconListView;
  Ref<PvpUserBattleRecordView> battleRecordView;
  Ref<UiText> textRanking, textName;
  Ref<UiImage> imageUserIcon, imageLimitedRankBg, imageLimitedRankNo;
  Ref<UserSymbolView> userSymbolView;
  std::vector<OpponentList> opponentList = std::vector<OpponentList>(kCardSlots);
};

}  // namespace Lumo
