// The cup's form of the event screen "PvpEvent", at the bottom of the screen's classes: its loading of the running
// cup, the player's season and main party, the figures of that party and the view's figures, and the way to the cup
// party screen. It holds the views that both forms show. The search for an opponent (pvp_event_opponents.h) is built
// on it.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "outgame/arena/arena_party_stands.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class ChallengeCupRankListView;
class ChallengeCupRewardListView;
class PartyDataEntity;
class PopupRuleView;
class PvpEventInfoView;
class PvpEventView;
struct CardDataRecord;
struct ChallengeCupBattleEntity;
struct ChallengeCupMstRecord;
struct ChallengeCupUserDataRecord;
struct ChallengeCupUserSeasonDataRecord;
struct DeckCardDataRecord;
struct RankingData;

class PvpEventCup : public BaseController {
 public:
  using AvatarData = ArenaPartyStands::AvatarData;

  void GoNextScene(const Shared<ChallengeCupBattleEntity>& entity);
  void ShowAlertPopup(const std::string& message);
  // The streak from which the cup's bonus starts: the bonus rows are sorted in place by id.
  static int StartBonusVictoryCount();

  bool IsOpenPvpEvent() const { return isOpenPvpEvent; }
  bool IsNotRanking() const { return isNotRanking; }

 protected:
  Routine ChallengeCupLoading();
  void SetUI();
  Routine ReloadLater();
  void Leave(const std::string& sceneName, const Shared<BaseInitialData>& data);

  Ref<PvpEventView> view;
  Ref<PvpEventInfoView> infoView;
  Ref<PopupRuleView> popupRuleView;
  Ref<ChallengeCupRankListView> rankListView;
  Ref<ChallengeCupRewardListView> rewardListView;

  int ChallengeCupEventId = 0;
  bool isOpenPvpEvent = true;
  bool isNotRanking = true;
  Shared<ChallengeCupMstRecord> challengeCupMstRecord;
  Shared<ChallengeCupUserSeasonDataRecord> challengeCupUserSeasonData;
  Shared<ChallengeCupUserDataRecord> challengeCupUserData;
  Shared<RankingData> challengeCupRankingData;
  Shared<PartyDataEntity> partyDataEntity;
  SharedList<CardDataRecord> deckGearCardDataList;
  int consecutivePoint = 0;
  bool rewardDone = true;
  DateTime remainTime, remainBattleTime;

  RoutineHandle loading;

 private:
  void BuildAvatars();
  void TransitionPartyEdit();

  int myRank = 0;
  SharedList<DeckCardDataRecord> deckCardData;
  std::vector<AvatarData> avatarDataList;
  int iStartBonusVictoryCount = 0;
};

}  // namespace Lumo
