// Which characters the screen "CharacterRoom" shows: those the player has met through an owned gear card or a
// memory, and the chapters that hold them.
#include "outgame/voice/character_room_controller.h"

#include <algorithm>

#include "base/seq.h"
#include "core/save/player_mng.h"
#include "data/master/card_repositories.h"
#include "data/master/music_repositories.h"
#include "data/master/voice_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/item_repositories.h"

namespace Lumo {

// Gathers ids from two sources into one list, where AddOnce keeps a character met through both
// from appearing twice. These characterMstId values are later compared with
// voiceRoomCharacterMstId, so both must share one numbering.
void CharacterRoomController::InitShowCharacterIds() {
  const std::vector<int> cards = seq::Distinct(CardDataModelRepository::Instance()->GetCardMstIds());
  std::vector<int> met;
  for (const auto& card : CardMstModelRepository::Instance()->allRecordList()) {
    // An owned card of another type does not make its character met.
    if (card->type == "gear" && seq::Contains(cards, card->cardMstId)) AddOnce(met, card->characterMstId);
  }
  const std::vector<int> memories = seq::Select(MusicDataModelRepository::Instance()->allRecordList(),
                                                [](const auto& owned) { return owned->musicMstId; });
  // A memory can be paired with several characters, and each of them counts.
  for (const auto& pair : MusicCharacterMstModelRepository::Instance()->allRecordList()) {
    if (seq::Contains(memories, pair->musicMstId)) AddOnce(met, pair->characterMstId);
  }
  std::ranges::sort(met);
  showCharacterMstIds = met;
}

// Needs the met characters and the master list. Chapters keep the order of their first met
// character: chapters 2, 1, 2 give 2, 1. Opening times are checked only in SelectChapter, so a
// chapter listed here can show an empty carousel.
void CharacterRoomController::InitChapterBlock() {
  showChapterMstIds.clear();
  for (const auto& character : voiceRoomCharacterMstList) {
    if (seq::Contains(showCharacterMstIds, character->voiceRoomCharacterMstId))
      AddOnce(showChapterMstIds, character->chapterMstId);
  }
  chapterBlockView->Init({.ChapterIds = showChapterMstIds,
                          .OnChapterButtonClickCallback = Method(this, &CharacterRoomController::SelectChapter)});
}

}  // namespace Lumo
