// What the arena battle hands the result screens of the cup and the limited arena: the finish's answer, field for
// field.
#pragma once

#include <string>
#include <vector>

#include "base/shared.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

// Two records carry a battle's outcome to a result screen, each built from its own response type
// by a static FromResponse. Both keep the player's season data from before and after the battle,
// so a reader can show the difference without asking again. The types they point to are only
// declared here, so code that looks inside them must include their definitions.
struct ChallengeCupBattleData;
struct ChallengeCupResultRes;
struct ChallengeCupUserSeasonDataRecord;
struct LimitedArenaBattleDataRecord;
struct LimitedArenaResultRes;
struct LimitedArenaUserData;
struct LimitedArenaUserSeasonDataRecord;
struct ObtainedStuffs;
struct PvpBattlePointBonusList;

struct ChallengeCupResultTransitionData : BaseInitialData {
  static Shared<ChallengeCupResultTransitionData> FromResponse(const ChallengeCupResultRes& res);

  Shared<ChallengeCupBattleData> PvpBattleData;
  Shared<ChallengeCupUserSeasonDataRecord> BeforePvpUserData;
  Shared<ChallengeCupUserSeasonDataRecord> AfterPvpUserData;
  SharedList<PvpBattlePointBonusList> ChallengeCupBattlePointList;
  SharedList<PvpBattlePointBonusList> ChallengeCupBattleAccumulationPointList;
  std::vector<std::string> achievementMissionTitleList;
  Shared<ObtainedStuffs> pointAchievementRewardPresentList;
  Shared<ObtainedStuffs> participationRewardPresentList;
  // Winner and loser counts are separate fields, so a reader has to know the battle's outcome to
  // pick one.
  int ParticipationRewardMedalNumForWinner = 0;
  int ParticipationRewardMedalNumForLoser = 0;
};

// Unlike the cup's record, this one describes both players and carries no mission titles or reward
// presents.
struct LimitedArenaResultTransitionData : BaseInitialData {
  static Shared<LimitedArenaResultTransitionData> FromResponse(const LimitedArenaResultRes& res);

  int NextLimitedArenaBattleDataId = 0;
  int OpponentLimitedArenaAccumulationPoint = 0;
  Shared<LimitedArenaBattleDataRecord> PvpBattleData;
  Shared<LimitedArenaUserSeasonDataRecord> BeforePvpUserData;
  Shared<LimitedArenaUserSeasonDataRecord> AfterPvpUserData;
  SharedList<PvpBattlePointBonusList> LimitedArenaBattleAccumulationPointList;
  Shared<LimitedArenaUserData> PlayerUser;
  Shared<LimitedArenaUserData> OpponentUser;
};

}  // namespace Lumo
