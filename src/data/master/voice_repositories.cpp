/*
 * Looks up voice rows, either by exact fields or as a random pick among those that fit. The picks
 * share one path: a named pick supplies a detail text, GetVoiceTargetDetailRandom gathers the
 * matching rows, and GetRandomVoiceRecord draws one of them. Character voices also depend on time,
 * so their room list and bond check compare rows with the server's clock. The bond check reads the
 * voice rooms through their own repository, so it can answer true only once those rows are
 * present.
 */
#include "data/master/voice_repositories.h"

#include "api/server_time_utility.h"
#include "core/debug.h"
#include "data/master/master_repository_of.h"
#include "data/master/records/voice_condition.h"
#include "data/master/row_queries.h"
#include "screen/format/list_tool.h"

namespace Lumo {

// Parses the text id on first use and keeps the number in the record, so later calls return it
// without parsing again: "12" gives 12. Text that is not a number is logged on that first call and
// kept as 0, because the fallback fills the cache too. A change to characterMaterialId after the
// first call does not alter the result.
int VoiceMstRecord::IntCharacterMaterialId() const {
  if (!intCharacterMaterialId) {
    const auto parsed = str::TryParseInt(characterMaterialId);
    if (!parsed) Debug::LogError("[VoiceMst] characterMaterialId is not a number: " + characterMaterialId);
    intCharacterMaterialId = parsed.value_or(0);
  }
  return *intCharacterMaterialId;
}

Shared<VoiceMstRecord> VoiceMstModelRepository::GetMstById(int voiceMstId) {
  return First(&Record::voiceMstId, voiceMstId);
}

Shared<VoiceMstRecord> VoiceMstModelRepository::GetDataByCueData(const std::string& cueSheetName,
                                                                 const std::string& cueName) {
  // The cue name alone does not settle the match: a row with the same cue in another sheet is
  // passed over.
  return First(&Record::cueName, cueName, [&](const Record& row) { return row.cueSheetName == cueSheetName; });
}

SharedList<VoiceMstRecord> VoiceMstModelRepository::GetTargetDetailDada(const std::string& detail) {
  return Where(&Record::detail, detail);
}

SharedList<VoiceMstRecord> VoiceMstModelRepository::GetTargetDetailAndCharcterDada(const std::string& detail,
                                                                                   int characterGenerationMstId,
                                                                                   const std::string& style) {
  // Detail, character and style must all match. A row whose character id could not be parsed
  // compares as 0, so it fits only a caller that asks for character 0.
  return Where(&Record::detail, detail, [&](const Record& row) {
    return row.IntCharacterMaterialId() == characterGenerationMstId && row.style == style;
  });
}

Shared<VoiceMstRecord> VoiceMstModelRepository::GetRandomVoiceRecord(const SharedList<VoiceMstRecord>& voices) {
  return ListTool::GetRandom(voices);
}

// Draws from the rows of the detail whatever their character or style.
Shared<VoiceMstRecord> VoiceMstModelRepository::GetVoiceTargetDetailRandom(const std::string& detail) {
  return GetRandomVoiceRecord(GetTargetDetailDada(detail));
}

// Narrows to the character and the style before drawing, so the pick is not spread over other
// characters' voices.
Shared<VoiceMstRecord> VoiceMstModelRepository::GetVoiceTargetDetailRandom(const std::string& detail,
                                                                           int characterGenerationMstId,
                                                                           const std::string& style) {
  return GetRandomVoiceRecord(GetTargetDetailAndCharcterDada(detail, characterGenerationMstId, style));
}

// The detail texts in this and the following picks are keys into the table's detail column. They
// must equal the stored text exactly, or the pick comes back null.
Shared<VoiceMstRecord> VoiceMstModelRepository::GetTitleRandom() { return GetVoiceTargetDetailRandom("call_title"); }

Shared<VoiceMstRecord> VoiceMstModelRepository::GetCompanyNameRandom() {
  return GetVoiceTargetDetailRandom("call_company");
}

Shared<VoiceMstRecord> VoiceMstModelRepository::GetCharacterTrainingSelectRandom(int characterGenerationMstId) {
  // The detail comes from the class constant, so other code can ask for the same voices without
  // repeating the text.
  return GetVoiceTargetDetailRandom(CharacterTrainingSelectDetail, characterGenerationMstId, "");
}

Shared<VoiceMstRecord> VoiceMstModelRepository::GetLevelUpRandom(int characterGenerationMstId,
                                                                 const std::string& style) {
  return GetVoiceTargetDetailRandom("level_up", characterGenerationMstId, style);
}

Shared<VoiceMstRecord> VoiceMstModelRepository::GetLevelUpBigSuccessRandom(int characterGenerationMstId,
                                                                           const std::string& style) {
  return GetVoiceTargetDetailRandom("bigsuccess", characterGenerationMstId, style);
}

Shared<VoiceMstRecord> VoiceMstModelRepository::GetLevelUpSuperSuccessRandom(int characterGenerationMstId,
                                                                             const std::string& style) {
  return GetVoiceTargetDetailRandom("supersuccess", characterGenerationMstId, style);
}

Shared<VoiceMstRecord> VoiceMstModelRepository::GetEvolutionRandom(int characterGenerationMstId,
                                                                   const std::string& style) {
  return GetVoiceTargetDetailRandom("evolution", characterGenerationMstId, style);
}

Shared<VoiceMstRecord> VoiceMstModelRepository::GetEvolutionFinalRandom(int characterGenerationMstId,
                                                                        const std::string& style) {
  return GetVoiceTargetDetailRandom("evolution_final", characterGenerationMstId, style);
}

Shared<VoiceMstRecord> VoiceMstModelRepository::GetLimitBreakRandom(int characterGenerationMstId,
                                                                    const std::string& style) {
  return GetVoiceTargetDetailRandom("limit_break", characterGenerationMstId, style);
}

Shared<VoiceMstRecord> VoiceMstModelRepository::GetLimitBreakFinalRandom(int characterGenerationMstId,
                                                                         const std::string& style) {
  return GetVoiceTargetDetailRandom("limit_break_final", characterGenerationMstId, style);
}

Shared<VoiceMstRecord> VoiceMstModelRepository::GetRareBreakRandom(int characterGenerationMstId,
                                                                   const std::string& style) {
  return GetVoiceTargetDetailRandom("rare_break", characterGenerationMstId, style);
}

Shared<CharacterVoiceMstRecord> CharacterVoiceMstModelRepository::GetMstById(int voiceMstId) {
  return First(&Record::voiceMstId, voiceMstId);
}

SharedList<CharacterVoiceMstRecord> CharacterVoiceMstModelRepository::GetConditionType(
    const std::string& conditionType) {
  return Where(&Record::conditionType, conditionType);
}

SharedList<CharacterVoiceMstRecord> CharacterVoiceMstModelRepository::GetCharacterVoiceList(
    int voiceRoomCharacterMstId) {
  // The time is read once, so all rows of one call are judged at the same moment, even if a period
  // ends during the scan.
  const DateTime now = ServerTimeUtility::Now();
  return Where(&Record::voiceRoomCharacterMstId, voiceRoomCharacterMstId,
               [&](const Record& row) { return IsValid(row) && IsInWindow(row, now); });
}

// Starts from the card family's rows, keeps those for this exact bond level, then follows each to
// its room. A level of 5 does not find a voice set for level 4, so a caller that passes several
// levels at once has to ask for each.
bool CharacterVoiceMstModelRepository::HasBondVoice(int serial, int expertLevel) {
  const DateTime now = ServerTimeUtility::Now();
  return seq::Any(Where(&Record::serial, serial), [&](const Shared<Record>& row) {
    // The row's own fields are tested first, so the room is looked up only for rows that could
    // still qualify.
    if (ConditionOf(*row) != VoiceCondition::Expert || row->expertLevel != expertLevel) return false;
    if (!IsValid(*row) || !IsInWindow(*row, now)) return false;
    const auto room = VoiceRoomCharacterMstModelRepository::Instance()->GetMstById(row->voiceRoomCharacterMstId);
    // A missing room counts as closed. The start is exclusive and the close inclusive: for a room
    // from 10:00 to 12:00, 10:00 sharp is outside and 12:00 sharp is inside.
    return room && room->startTime < now && now <= room->closeTime;
  });
}

Shared<VoiceRoomCharacterMstRecord> VoiceRoomCharacterMstModelRepository::GetMstById(int voiceRoomCharacterMstId) {
  return First(&Record::voiceRoomCharacterMstId, voiceRoomCharacterMstId);
}

Shared<VoiceRoomCharacterImageMstRecord> VoiceRoomCharacterImageMstModelRepository::GetMstById(
    int voiceRoomCharacterImageMstId) {
  return First(&Record::voiceRoomCharacterImageMstId, voiceRoomCharacterImageMstId);
}

// Each argument is a repository's class name without the ModelRepository ending, so the names here
// must stay in step with the classes in the header.
LUMO_MASTER_REPOSITORY(VoiceMst);
LUMO_MASTER_REPOSITORY(CharacterVoiceMst);
LUMO_MASTER_REPOSITORY(VoiceRoomCharacterMst);
LUMO_MASTER_REPOSITORY(VoiceRoomCharacterImageMst);

}  // namespace Lumo
