/*
 * Turns the server's answer to a finished battle into the data object that the result transition
 * carries, one function for the cup and one for the limited arena. Each makes a fresh object,
 * fills it field by field and returns it, keeping no state between calls.
 */
#include "screen/transition/pvp_event_result_transition_data.h"

#include "api/records/challenge_cup_records.h"
#include "api/records/limited_arena_records.h"

namespace Lumo {

Shared<ChallengeCupResultTransitionData> ChallengeCupResultTransitionData::FromResponse(
    const ChallengeCupResultRes& res) {
  auto data = MakeShared<ChallengeCupResultTransitionData>();
  // The cup's own names end here: the battle and the season before and after go into
  // PvpBattleData, BeforePvpUserData and AfterPvpUserData, the same member names that the limited
  // arena's data uses below.
  data->PvpBattleData = res.ChallengeCupBattleData;
  data->BeforePvpUserData = res.BeforeChallengeCupUserSeasonData;
  data->AfterPvpUserData = res.AfterChallengeCupUserSeasonData;
  data->ChallengeCupBattlePointList = res.ChallengeCupBattlePointList;
  data->ChallengeCupBattleAccumulationPointList = res.ChallengeCupBattleAccumulationPointList;
  data->achievementMissionTitleList = res.achievementMissionTitleList;
  data->pointAchievementRewardPresentList = res.PointAchievementRewardPresentList;
  data->participationRewardPresentList = res.ParticipationRewardPresentList;
  data->ParticipationRewardMedalNumForWinner = res.ParticipationRewardMedalNumForWinner;
  data->ParticipationRewardMedalNumForLoser = res.ParticipationRewardMedalNumForLoser;
  return data;
}

Shared<LimitedArenaResultTransitionData> LimitedArenaResultTransitionData::FromResponse(
    const LimitedArenaResultRes& res) {
  auto data = MakeShared<LimitedArenaResultTransitionData>();
  data->NextLimitedArenaBattleDataId = res.NextLimitedArenaBattleDataId;
  data->OpponentLimitedArenaAccumulationPoint = res.OpponentLimitedArenaAccumulationPoint;
  // From here the battle and the two season states take the member names shared with the cup's
  // data, while the fields around them exist for this form only.
  data->PvpBattleData = res.LimitedArenaBattleData;
  data->BeforePvpUserData = res.BeforeLimitedArenaUserSeasonData;
  data->AfterPvpUserData = res.AfterLimitedArenaUserSeasonData;
  data->LimitedArenaBattleAccumulationPointList = res.LimitedArenaBattleAccumulationPointList;
  data->PlayerUser = res.PlayerUser;
  data->OpponentUser = res.OpponentUser;
  return data;
}

}  // namespace Lumo
