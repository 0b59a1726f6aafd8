// Steps that change the server's master tables of cards and their skills: "server set master TABLE KEY FIELD VALUE".
// The server publishes the changed table as a new asset version.
#include "data/master/records/card.h"
#include "data/master/records/card_growth.h"
#include "data/master/records/evolution.h"
#include "data/master/records/music.h"
#include "data/master/records/skill.h"
#include "tools/drive/master_edit.h"

namespace Lumo::Drive {
namespace {

const Step<Supervisor> kSteps[] = {
    {"server set master card", SetMaster<CardMstRecord, &CardMstRecord::cardMstId>},
    {"server set master card level", SetMaster<CardLevelMstRecord, &CardLevelMstRecord::level>},
    {"server set master awakening", SetMaster<EvolutionCardMstRecord, &EvolutionCardMstRecord::evolutionCardMstId>},
    {"server set master skill effect",
     SetMaster<SkillEffectiveMstRecord, &SkillEffectiveMstRecord::skillEffectiveMstId>},
    {"server set master song effect",
     SetMaster<MusicSkillEffectiveMstRecord, &MusicSkillEffectiveMstRecord::musicSkillEffectiveMstId>},
    {"server set master passive effect",
     SetMaster<PassiveSkillEffectiveMstRecord, &PassiveSkillEffectiveMstRecord::passiveSkillMstId>}};

}  // namespace
}  // namespace Lumo::Drive
