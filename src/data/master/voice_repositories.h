// Queries over the voice tables.
#pragma once

#include "data/master/records/voice.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

// The random picks keep no memory of what was drawn before, so the same voice may come twice in a
// row.
class VoiceMstModelRepository : public ModelRepositoryBase<VoiceMstModelRepository, VoiceMstRecord> {
 public:
  // A string built during program start-up, so static initializers in other source files should
  // not count on it being ready.
  static inline const std::string CharacterTrainingSelectDetail = "training_selection";

  Shared<VoiceMstRecord> GetMstById(int voiceMstId);
  // Null when no row has both the sheet and the cue.
  Shared<VoiceMstRecord> GetDataByCueData(const std::string& cueSheetName, const std::string& cueName);
  SharedList<VoiceMstRecord> GetTargetDetailDada(const std::string& detail);
  // The style is compared as whole text, and there is no fallback to another style when none
  // matches.
  SharedList<VoiceMstRecord> GetTargetDetailAndCharcterDada(const std::string& detail, int characterGenerationMstId,
                                                            const std::string& style);
  // This and the picks below give null when no voice qualifies.
  Shared<VoiceMstRecord> GetRandomVoiceRecord(const SharedList<VoiceMstRecord>& voices);
  Shared<VoiceMstRecord> GetVoiceTargetDetailRandom(const std::string& detail);
  // The same pick for one character in one style.
  Shared<VoiceMstRecord> GetVoiceTargetDetailRandom(const std::string& detail, int characterGenerationMstId,
                                                    const std::string& style);
  Shared<VoiceMstRecord> GetTitleRandom();
  Shared<VoiceMstRecord> GetCompanyNameRandom();
  Shared<VoiceMstRecord> GetCharacterTrainingSelectRandom(int characterGenerationMstId);
  // The three level-up picks use separate details. A character without a super success voice gets
  // null from that pick, not the ordinary level-up voice.
  Shared<VoiceMstRecord> GetLevelUpRandom(int characterGenerationMstId, const std::string& style);
  Shared<VoiceMstRecord> GetLevelUpBigSuccessRandom(int characterGenerationMstId, const std::string& style);
  Shared<VoiceMstRecord> GetLevelUpSuperSuccessRandom(int characterGenerationMstId, const std::string& style);
  Shared<VoiceMstRecord> GetEvolutionRandom(int characterGenerationMstId, const std::string& style);
  // The final stage has a detail of its own, "evolution_final", so rows marked "evolution" are not
  // candidates here.
  Shared<VoiceMstRecord> GetEvolutionFinalRandom(int characterGenerationMstId, const std::string& style);
  Shared<VoiceMstRecord> GetLimitBreakRandom(int characterGenerationMstId, const std::string& style);
  Shared<VoiceMstRecord> GetLimitBreakFinalRandom(int characterGenerationMstId, const std::string& style);
  Shared<VoiceMstRecord> GetRareBreakRandom(int characterGenerationMstId, const std::string& style);
};

class CharacterVoiceMstModelRepository
    : public ModelRepositoryBase<CharacterVoiceMstModelRepository, CharacterVoiceMstRecord> {
 public:
  // Finds the row whatever its period, unlike the room list below.
  Shared<CharacterVoiceMstRecord> GetMstById(int voiceMstId);
  // Compares the stored condition text and applies no period check, so rows that are not open now
  // are returned too.
  SharedList<CharacterVoiceMstRecord> GetConditionType(const std::string& conditionType);
  // Only the voice rows are checked for being in use and in their period. Whether the room itself
  // is open is left to the caller.
  SharedList<CharacterVoiceMstRecord> GetCharacterVoiceList(int voiceRoomCharacterMstId);
  // Whether the bond of the card family reaching the level opens a voice that the room lists now: its row is in use
  // and in its period, and so is its character's room.
  bool HasBondVoice(int serial, int expertLevel);
};

class VoiceRoomCharacterMstModelRepository
    : public ModelRepositoryBase<VoiceRoomCharacterMstModelRepository, VoiceRoomCharacterMstRecord> {
 public:
  // Returns the room even before it opens or after it closes. HasBondVoice compares the times
  // itself for that reason.
  Shared<VoiceRoomCharacterMstRecord> GetMstById(int voiceRoomCharacterMstId);
};

class VoiceRoomCharacterImageMstModelRepository
    : public ModelRepositoryBase<VoiceRoomCharacterImageMstModelRepository, VoiceRoomCharacterImageMstRecord> {
 public:
  // Takes the image's own id, not the id of the room.
  Shared<VoiceRoomCharacterImageMstRecord> GetMstById(int voiceRoomCharacterImageMstId);
};

}  // namespace Lumo
