/*
 * Finds characters, dresses, dress expressions and room chapters. The music-box and dress-list
 * queries also hold rows against the server time, read once per call. The image lookup works on
 * name endings and makes a second search when the first finds nothing.
 */
#include "data/master/character_repositories.h"

#include "api/server_time_utility.h"
#include "data/master/master_repository_of.h"
#include "data/master/row_queries.h"

namespace Lumo {

Shared<CharacterMstRecord> CharacterMstModelRepository::GetByCharacterMstId(int characterMstId) {
  return First(&Record::characterMstId, characterMstId);
}

Shared<CharacterMstRecord> CharacterMstModelRepository::GetUseMusicBoxData(int characterMstId) {
  const DateTime now = ServerTimeUtility::Now();
  // The start must lie strictly in the past, and no end time is tested.
  return First(&Record::characterMstId, characterMstId,
               [&](const Record& row) { return row.useMusicBox == 1 && row.startTime < now; });
}

Shared<CharacterDressMstRecord> CharacterDressMstModelRepository::GetMstById(int characterDressMstId) {
  return First(&Record::characterDressMstId, characterDressMstId);
}

bool CharacterDressMstModelRepository::IsDressUnlocker(int cardMstId) {
  // Ids below 1 are turned away before the search, so an id of 0 cannot match a row whose
  // conditionId is 0. The condition type is checked too, because a matching conditionId alone is
  // not enough.
  return cardMstId >= 1 &&
         First(&Record::conditionId, cardMstId, [](const Record& row) { return row.conditionType == "zederir"; });
}

SharedList<CharacterDressMstRecord> CharacterDressMstModelRepository::GetCharacterDressList(
    int voiceRoomCharacterMstId) {
  const DateTime now = ServerTimeUtility::Now();
  return Where(&Record::voiceRoomCharacterMstId, voiceRoomCharacterMstId,
               [&](const Record& row) { return IsInWindow(row, now); });
}

Shared<CharacterDressExpressionMstRecord> CharacterDressExpressionMstModelRepository::GetMstById(
    int characterDressExpressionMstId) {
  return First(&Record::characterDressExpressionMstId, characterDressExpressionMstId);
}

std::string CharacterDressExpressionMstModelRepository::GetImageNameByCharacterDressMstIdAndExpression(
    int characterDressMstId, const std::string& expression) {
  // Shared by both searches below, so they differ only in the suffix.
  const auto endingIn = [&](const std::string& suffix) {
    return First(&Record::characterDressMstId, characterDressMstId,
                 [&](const Record& row) { return row.characterImg.ends_with(suffix); });
  };
  // Expression "03" looks for a name ending in "_03"; the underscore keeps a name ending in "_103"
  // from matching.
  const auto wanted = endingIn("_" + expression);
  return ColumnOf(wanted ? wanted : endingIn("_01"), &Record::characterImg);
}

Shared<CharacterRoomChapterMstRecord> CharacterRoomChapterMstModelRepository::GetByMstId(int chapterMstId) {
  return First(&Record::chapterMstId, chapterMstId);
}

LUMO_MASTER_REPOSITORY(CharacterMst);
LUMO_MASTER_REPOSITORY(CharacterDressMst);
LUMO_MASTER_REPOSITORY(CharacterDressExpressionMst);
LUMO_MASTER_REPOSITORY(CharacterRoomChapterMst);

}  // namespace Lumo
