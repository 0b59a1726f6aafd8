// Steps that change the server's master tables: "server set master TABLE KEY FIELD VALUE". The server publishes the
// changed table as a new asset version.
#include "base/seq.h"
#include "data/master/records/card.h"
#include "data/master/records/card_growth.h"
#include "data/master/records/challenge_cup.h"
#include "data/master/records/evolution.h"
#include "data/master/records/limited_arena.h"
#include "data/master/records/mission.h"
#include "data/master/records/music.h"
#include "data/master/records/quest.h"
#include "data/master/records/show_chara.h"
#include "data/master/records/skill.h"
#include "server/frame/game_data.h"
#include "server/player/rows.h"
#include "tools/drive/row_fields.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

// "KEY FIELD VALUE" for the master rows whose `key` has that value.
template <class Record, auto key>
void SetMaster(Supervisor& supervisor, Arguments& arguments) {
  supervisor.Server().EditData([&](Server::GameData& data) {
    const auto rows = seq::Select(data.Table<Record>(), [](const auto& row) { return MakeShared<Record>(*row); });
    SetField(Server::FindAll(rows, key, arguments.Integer()), arguments);
    data.SetTable(rows);
  });
}

const Step<Supervisor> kSteps[] = {
    {"server set master card", SetMaster<CardMstRecord, &CardMstRecord::cardMstId>},
    {"server set master card level", SetMaster<CardLevelMstRecord, &CardLevelMstRecord::level>},
    {"server set master music level", SetMaster<MusicLevelMstRecord, &MusicLevelMstRecord::level>},
    {"server set master schedule", SetMaster<QuestScheduleMstRecord, &QuestScheduleMstRecord::questScheduleMstId>},
    {"server set master awakening", SetMaster<EvolutionCardMstRecord, &EvolutionCardMstRecord::evolutionCardMstId>},
    {"server set master show chara", SetMaster<ShowCharaDetailMstRecord, &ShowCharaDetailMstRecord::showCode>},
    {"server set master limited arena", SetMaster<LimitedArenaMstRecord, &LimitedArenaMstRecord::limitedArenaMstId>},
    {"server set master cup", SetMaster<ChallengeCupMstRecord, &ChallengeCupMstRecord::challengeCupMstId>},
    {"server set master mission", SetMaster<MissionMstRecord, &MissionMstRecord::missionMstId>},
    {"server set master skill effect",
     SetMaster<SkillEffectiveMstRecord, &SkillEffectiveMstRecord::skillEffectiveMstId>},
    {"server set master song effect",
     SetMaster<MusicSkillEffectiveMstRecord, &MusicSkillEffectiveMstRecord::musicSkillEffectiveMstId>},
    {"server set master passive effect",
     SetMaster<PassiveSkillEffectiveMstRecord, &PassiveSkillEffectiveMstRecord::passiveSkillMstId>}};

}  // namespace
}  // namespace Lumo::Drive
