// Steps that change the server's master tables of quests and modes: "server set master TABLE KEY FIELD VALUE". The
// server publishes the changed table as a new asset version.
#include "data/master/records/challenge_cup.h"
#include "data/master/records/formation.h"
#include "data/master/records/limited_arena.h"
#include "data/master/records/mission.h"
#include "data/master/records/music.h"
#include "data/master/records/quest.h"
#include "data/master/records/show_chara.h"
#include "tools/drive/master_edit.h"

namespace Lumo::Drive {
namespace {

const Step<Supervisor> kSteps[] = {
    {"server set master music level", SetMaster<MusicLevelMstRecord, &MusicLevelMstRecord::level>},
    {"server set master schedule", SetMaster<QuestScheduleMstRecord, &QuestScheduleMstRecord::questScheduleMstId>},
    {"server set master show chara", SetMaster<ShowCharaDetailMstRecord, &ShowCharaDetailMstRecord::showCode>},
    {"server set master limited arena", SetMaster<LimitedArenaMstRecord, &LimitedArenaMstRecord::limitedArenaMstId>},
    {"server set master limited arena reward",
     SetMaster<LimitedArenaRankingRewardMstRecord,
               &LimitedArenaRankingRewardMstRecord::limitedArenaRankingRewardMstId>},
    {"server set master cup", SetMaster<ChallengeCupMstRecord, &ChallengeCupMstRecord::challengeCupMstId>},
    {"server set master cup reward", SetMaster<ChallengeCupRankingRewardMstRecord,
                                               &ChallengeCupRankingRewardMstRecord::challengeCupRankingRewardMstId>},
    {"server set master mission", SetMaster<MissionMstRecord, &MissionMstRecord::missionMstId>},
    // By level, as the card levels are: the rows of that level of every formation.
    {"server set master formation level", SetMaster<FormationLevelMstRecord, &FormationLevelMstRecord::level>}};

}  // namespace
}  // namespace Lumo::Drive
