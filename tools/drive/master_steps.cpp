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
    {"server set master music level", "LEVEL FIELD VALUE: a field of the memory levels' master row",
     SetMaster<MusicLevelMstRecord, &MusicLevelMstRecord::level>},
    {"server set master schedule", "ID FIELD VALUE: a field of a quest schedule's master row",
     SetMaster<QuestScheduleMstRecord, &QuestScheduleMstRecord::questScheduleMstId>},
    {"server set master show chara", "CODE FIELD VALUE: a field of a character showing's master row",
     SetMaster<ShowCharaDetailMstRecord, &ShowCharaDetailMstRecord::showCode>},
    {"server set master limited arena", "ID FIELD VALUE: a field of a limited arena's master row",
     SetMaster<LimitedArenaMstRecord, &LimitedArenaMstRecord::limitedArenaMstId>},
    {"server set master limited arena reward", "ID FIELD VALUE: a field of a limited arena's ranking reward row",
     SetMaster<LimitedArenaRankingRewardMstRecord,
               &LimitedArenaRankingRewardMstRecord::limitedArenaRankingRewardMstId>},
    {"server set master cup", "ID FIELD VALUE: a field of a cup's master row",
     SetMaster<ChallengeCupMstRecord, &ChallengeCupMstRecord::challengeCupMstId>},
    {"server set master cup reward", "ID FIELD VALUE: a field of a cup's ranking reward row",
     SetMaster<ChallengeCupRankingRewardMstRecord,
               &ChallengeCupRankingRewardMstRecord::challengeCupRankingRewardMstId>},
    {"server set master quest scene", "ID FIELD VALUE: a field of a stage's master row, such as memory02",
     SetMaster<QuestSceneMstRecord, &QuestSceneMstRecord::questSceneMstId>},
    {"server set master mission", "ID FIELD VALUE: a field of a mission's master row",
     SetMaster<MissionMstRecord, &MissionMstRecord::missionMstId>},
    // By level, as the card levels are: the rows of that level of every formation.
    {"server set master formation level", "LEVEL FIELD VALUE: a field of the formation levels' master row",
     SetMaster<FormationLevelMstRecord, &FormationLevelMstRecord::level>}};

}  // namespace
}  // namespace Lumo::Drive
