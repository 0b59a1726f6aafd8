// Queries over the character and dress tables.
#pragma once

#include "data/master/records/character.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

class CharacterMstModelRepository : public ModelRepositoryBase<CharacterMstModelRepository, CharacterMstRecord> {
 public:
  // Ignores the music-box flag and start time, so it also finds characters that GetUseMusicBoxData
  // leaves out.
  Shared<CharacterMstRecord> GetByCharacterMstId(int characterMstId);
  // The character, if the filters offer it by now.
  Shared<CharacterMstRecord> GetUseMusicBoxData(int characterMstId);
};

class CharacterDressMstModelRepository
    : public ModelRepositoryBase<CharacterDressMstModelRepository, CharacterDressMstRecord> {
 public:
  // Finds a dress whatever its time window, unlike GetCharacterDressList.
  Shared<CharacterDressMstRecord> GetMstById(int characterDressMstId);
  // True when some dress has this card as its unlocking condition; false for ids below 1.
  bool IsDressUnlocker(int cardMstId);
  // Takes the voice-room character id, not a dress id, and leaves out dresses outside their time
  // window.
  SharedList<CharacterDressMstRecord> GetCharacterDressList(int voiceRoomCharacterMstId);
};

// Expressions are told apart by the ending of the image name, so renaming images can break the
// lookup.
class CharacterDressExpressionMstModelRepository
    : public ModelRepositoryBase<CharacterDressExpressionMstModelRepository, CharacterDressExpressionMstRecord> {
 public:
  Shared<CharacterDressExpressionMstRecord> GetMstById(int characterDressExpressionMstId);
  // Falls back to the default expression.
  std::string GetImageNameByCharacterDressMstIdAndExpression(int characterDressMstId, const std::string& expression);
};

class CharacterRoomChapterMstModelRepository
    : public ModelRepositoryBase<CharacterRoomChapterMstModelRepository, CharacterRoomChapterMstRecord> {
 public:
  Shared<CharacterRoomChapterMstRecord> GetByMstId(int chapterMstId);
};

}  // namespace Lumo
