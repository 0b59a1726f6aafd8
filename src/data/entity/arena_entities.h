// The screen parameters that carry a chosen opponent from the three arena modes to the party screen and into battle.
#pragma once

#include <string>

#include "data/player/records/arena_records.h"
#include "data/player/records/challenge_cup_records.h"
#include "data/player/records/limited_arena_records.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

namespace Model::Battle {
struct DeckData;
}

// What the banner shows of one side.
struct PvpBattleUserInfo {
  std::string name;
  std::string rank;
  int level = 0;
  int point = 0;
  int userIconMstId = 0;
  int symbolMstId = 0;
};

struct ArenaBaseEntity : BaseInitialData {
  int PvpEVENT = 0;  // 0 arena, 1 challenge cup, 2 limited arena
  Shared<PvpBattleUserInfo> PlayerInfo;
  Shared<PvpBattleUserInfo> OpponentInfo;
  Shared<CampaignEntity> ArenaCampaignData;
  Shared<BattleStageDataEntity> ArenaStageData;
  Shared<Model::Battle::DeckData> PlayerDeckData;
  Shared<Model::Battle::DeckData> OpponentDeckData;
  bool isPartyEditFromTop = false;  // the party screen was opened to edit, not to fight
  bool IsForceTransitionEdit = false;
};

struct PvpBattleEntity : ArenaBaseEntity {
  int64_t pvpBattleDataId = 0;
  int pvpDataId = 0;
  int consecutiveVictories = 0;
  Shared<PvpDataRecord> PlayerPvpInfo;
  Shared<PvpDataRecord> OpponentPvpInfo;
  Shared<OpponentPvpUserEntity> OpponentPvpEntity;
};

struct ChallengeCupBattleEntity : ArenaBaseEntity {
  int64_t challengeCupBattleDataId = 0;
  int challengeCupMstId = 0;
  int consecutiveVictories = 0;
  Shared<ChallengeCupUserSeasonDataRecord> PlayerChallengCupInfo;
  Shared<ChallengeCupUserSeasonDataRecord> OpponentChallengCupInfo;
  Shared<OpponentPvpUserEntity> OpponentPvpEntity;
  Shared<ChallengeCupBattleData> battleData;
};

struct LimiteArenaEntity : ArenaBaseEntity {
  int64_t limitedArenaBattleDataId = 0;
  int limitedArenaMstId = 0;
  int consecutiveVictories = 0;
  Shared<LimitedArenaUserSeasonDataRecord> PlayerLimitedArenaInfo;
  Shared<LimitedArenaUserSeasonDataRecord> OpponentLimitedArenaInfo;
  Shared<OpponentContent> OpponentPvpEntity;
  Shared<LimitedArenaBattleDataRecord> battleData;
  int limitedArenaDeckNum = 0;  // the deck being edited: 0 to 2 offence, 3 and up defence, 99 none in particular
  SharedList<OpponentContent> OpponentContentList;
  Shared<RankingData> OpponentRankingData;
  Shared<UserDataRecord> OpponentUserData;
  bool isSetDefenceDeck = false;
  int nextLimitedArenaBattleDataId = 0;  // below 1: none left today
};

}  // namespace Lumo
