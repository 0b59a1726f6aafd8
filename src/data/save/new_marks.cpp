/*
 * Adds, finds and removes ids in the save entries for new marks and for things seen or heard. Most
 * entries are plain vectors searched from end to end, some filled through AddOnce so that an id is
 * held once. Quest scenes use a map of flags instead, and taps use one counter for each character.
 * All of it changes only the object in memory.
 */
#include "data/save/new_marks.h"

#include <algorithm>

#include "base/seq.h"
#include "data/save/flag_map.h"

namespace Lumo {

void CardNewGetData::DeleteGetNewCardIdList(int64_t cardDataId) { seq::Remove(newGetCardDataIds, cardDataId); }

bool CardNewGetData::CheckNewCard(int64_t cardDataId) const { return seq::Contains(newGetCardDataIds, cardDataId); }

void MusicNewGetData::DeleteGetNewMusicMstIdList(int id) { seq::Remove(newGetMusicMstIds, id); }

bool MusicNewGetData::CheckNewMusic(int id) const { return seq::Contains(newGetMusicMstIds, id); }

void PictorialNewGetData::DeleteGetNewEvolutionCardIdList(int id) { seq::Remove(newGetEvolutionCardMstIds, id); }

bool PictorialNewGetData::CheckNewEvolutionCard(int id) const { return seq::Contains(newGetEvolutionCardMstIds, id); }

void PictorialRareBreakNewGetData::DeleteGetNewCardIdList(int id) { seq::Remove(newGetCardMstIds, id); }

bool PictorialRareBreakNewGetData::CheckNewCard(int id) const { return seq::Contains(newGetCardMstIds, id); }

// Passing false keeps the scene in the map: after SetSceneData(12, false) the key "12" exists, so
// IsAddedSceneData(12) is true and IsNew(12) is false.
void QuestNewGetData::SetSceneData(int sceneId, bool isNew) { SetFlag(sceneList, sceneId, isNew); }

// A scene that was never added also gives false.
bool QuestNewGetData::IsNew(int sceneId) const { return FlagOf(sceneList, sceneId); }

void QuestChapterSkipOption::AddSkipQuestMsdId(int id) { AddOnce(questMstIdList, id); }

bool QuestChapterSkipOption::IsSkipByQuestMstId(int id) const { return seq::Contains(questMstIdList, id); }

bool RaidResultDisplayedData::IsDisplayed(int64_t id) const { return seq::Contains(displayTable, id); }

void RaidResultDisplayedData::Remove(int64_t id) { seq::Remove(displayTable, id); }

void VoiceRoomData::SetVoiceMstId(int id) { AddOnce(voiceMstIds, id); }

void VoiceRoomData::RemoveVoiceMstId(int id) { seq::Remove(voiceMstIds, id); }

void VoiceRoomData::RemoveVoiceMstList(std::vector<int> ids) {
  // Each call may shrink voiceMstIds, which would upset a loop running over that same vector;
  // `ids` is a separate copy.
  for (const int id : ids) RemoveVoiceMstId(id);
}

// Adds to the counter rather than setting it: calls with 3 and then 2 for one character leave 5.
void VoiceRoomTapCountData::SetCharacterTapCount(int voiceMstId, int count) {
  const auto counter = std::ranges::find(characterList, voiceMstId, &CountData::VoiceMstId);
  if (counter == characterList.end()) {
    characterList.push_back({voiceMstId, count});
  } else {
    counter->CountNum += count;
  }
}

LUMO_RECORD_TYPE(CardNewGetData);
LUMO_RECORD_TYPE(MusicNewGetData);
LUMO_RECORD_TYPE(PictorialNewGetData);
LUMO_RECORD_TYPE(PictorialRareBreakNewGetData);
LUMO_RECORD_TYPE(QuestNewGetData);
LUMO_RECORD_TYPE(QuestChapterSkipOption);
LUMO_RECORD_TYPE(RaidResultDisplayedData);
LUMO_RECORD_TYPE(VoiceRoomData);
LUMO_RECORD_TYPE(CountData);
LUMO_RECORD_TYPE(VoiceRoomTapCountData);

}  // namespace Lumo
