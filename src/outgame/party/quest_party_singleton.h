// The state that all party screens share across scene changes.
#pragma once

#include "core/singleton.h"

namespace Lumo {

struct LimitedArenaTopRes;
struct PvpUserData;

enum class PageMode { Quest, Deck, Pvp, Raid, ChallengeCup, WorldBoss, HexaQuest, ConditionsQuest, LimtedArena };

class QuestPartySingleton : public Telmo::SingletonSceneAgent<QuestPartySingleton> {
 public:
  PageMode pageMode = PageMode::Deck;
  bool isLimitedArenaDefenceDeck = false;
  Shared<LimitedArenaTopRes> limitedArenaTopRes;
  Shared<PvpUserData> opponentPvpData;
};

}  // namespace Lumo
