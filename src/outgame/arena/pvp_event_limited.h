// The limited arena's form of the event screen: its loading, the party buttons, the sortie and the battle start, the
// opponent's defence parties, the rules and the lists. Built on the cup's search for an opponent
// (pvp_event_opponents.h); the rewards (pvp_event_rewards.h) are built on it.
#pragma once

#include "outgame/arena/pvp_event_opponents.h"

namespace Lumo {

class LimitedArenaRewardListView;
class PopupLimitedArenaRuleView;
struct LimitedArenaMstRecord;
struct LimitedArenaTopRes;
struct LimitedArenaUserSeasonDataRecord;

class PvpEventLimited : public PvpEventOpponents {
 public:
  void ShowLimitedArenaRank();
  void ShowLimitedArenaRewardList();
  void TransitionLimitedArenaPartySetting(int deckNum);
  void LimitedArenaBattleStart();
  void ViewLimitedArenaOpponentInfo(int deckIndex);
  bool CreateLimitedArenaRule();
  std::string getLimitedArenaRank() const;

  bool isPassingUser() const { return isPassing; }
  const Shared<LimitedArenaTopRes>& LimitedArenaTop() const { return limitedArenaTopRes; }

 protected:
  Routine LimitedArenaLoading();

  Ref<PopupLimitedArenaRuleView> popupLimitedArenaRuleView;
  Ref<LimitedArenaRewardListView> limitedArenaRewardListView;

  int limitedArenaMstId = 0;
  bool isNotRankingLimitedArena = true;
  bool isPassing = false;
  bool isReceivedLimitedArenaReward = false;
  Shared<LimitedArenaMstRecord> limitedArenaMstRecord;
  Shared<LimitedArenaUserSeasonDataRecord> limitedArenaUserSeasonDataRecord;
  Shared<LimitedArenaTopRes> limitedArenaTopRes;
  DateTime limitedArenaRemainTime, limitedArenaBattleRemainTime;

 private:
  void InitLimitedArena();
  void GoLimitedArenaBattle();
  void OpenLimitedArenaParty(int deckNum);
  Shared<BaseInitialData> LimitedArenaEntry() const;

  bool isFixLimitedOffenceDeck = false;
  bool isOpenLimitedArena = false;
};

}  // namespace Lumo
