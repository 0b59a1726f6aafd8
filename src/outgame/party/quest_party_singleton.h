// The state that all party screens share across scene changes.
#pragma once

#include "core/singleton.h"

namespace Lumo {

struct LimitedArenaTopRes;
struct PvpUserData;
struct QuestPartyTransitionData;

enum class PageMode { Quest, Deck, Pvp, Raid, ChallengeCup, WorldBoss, HexaQuest, ConditionsQuest, LimtedArena };

class QuestPartySingleton : public Telmo::SingletonSceneAgent<QuestPartySingleton> {
 public:
  PageMode pageMode = PageMode::Deck;
  Shared<QuestPartyTransitionData> parameter;
  bool isLimitedArenaDefenceDeck = false;
  Shared<LimitedArenaTopRes> limitedArenaTopRes;
  Shared<PvpUserData> opponentPvpData;
};

}  // namespace Lumo
