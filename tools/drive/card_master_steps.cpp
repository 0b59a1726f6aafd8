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
    {"server set master card", "ID FIELD VALUE: a field of a card's master row",
     SetMaster<CardMstRecord, &CardMstRecord::cardMstId>},
    {"server set master card level", "LEVEL FIELD VALUE: a field of the card levels' master row",
     SetMaster<CardLevelMstRecord, &CardLevelMstRecord::level>},
    {"server set master awakening", "ID FIELD VALUE: a field of an awakening's master row",
     SetMaster<EvolutionCardMstRecord, &EvolutionCardMstRecord::evolutionCardMstId>},
    {"server set master skill effect", "ID FIELD VALUE: a field of a skill effect's master row",
     SetMaster<SkillEffectiveMstRecord, &SkillEffectiveMstRecord::skillEffectiveMstId>},
    {"server set master song effect", "ID FIELD VALUE: a field of a song effect's master row",
     SetMaster<MusicSkillEffectiveMstRecord, &MusicSkillEffectiveMstRecord::musicSkillEffectiveMstId>},
    {"server set master passive effect", "ID FIELD VALUE: a field of a passive skill's master row",
     SetMaster<PassiveSkillEffectiveMstRecord, &PassiveSkillEffectiveMstRecord::passiveSkillMstId>}};

}  // namespace
}  // namespace Lumo::Drive
