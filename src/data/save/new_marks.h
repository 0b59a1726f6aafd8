// Save entries that list ids: what is still marked new, and what has been seen or heard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.h"
#include "core/save/local_save_data.h"
#include "data/save/flag_map.h"

namespace Lumo {

// These ids are 64 bits wide, unlike the int ids of the music and pictorial marks, so do not pass
// them through an int.
struct CardNewGetData : LocalSaveDataValueBase {
  std::vector<int64_t> newGetCardDataIds;

  std::string GetSaveDataKey() const override { return "CardNewGetData"; }
  // Appends without a check, and CountNewCard counts entries, so an id set twice counts as two.
  void SetNewCard(int64_t cardDataId) { newGetCardDataIds.push_back(cardDataId); }
  void DeleteGetNewCardIdList(int64_t cardDataId);
  bool CheckNewCard(int64_t cardDataId) const;
  int CountNewCard() const { return static_cast<int>(newGetCardDataIds.size()); }
};
LUMO_RECORD(CardNewGetData, void, newGetCardDataIds);

// Goes by music master id, so a mark belongs to the song and not to a stored row.
struct MusicNewGetData : LocalSaveDataValueBase {
  std::vector<int> newGetMusicMstIds;

  std::string GetSaveDataKey() const override { return "MusicNewGetData"; }
  void SetNewMusic(int id) { newGetMusicMstIds.push_back(id); }
  void DeleteGetNewMusicMstIdList(int id);
  bool CheckNewMusic(int id) const;
};
LUMO_RECORD(MusicNewGetData, void, newGetMusicMstIds);

// Apart from PictorialRareBreakNewGetData: this one lists evolution card ids, the other card ids.
// The same number in both means different things, and removing it from one leaves the other.
struct PictorialNewGetData : LocalSaveDataValueBase {
  std::vector<int> newGetEvolutionCardMstIds;

  std::string GetSaveDataKey() const override { return "PictorialNewGetData"; }
  void SetNewEvolutionCard(int id) { newGetEvolutionCardMstIds.push_back(id); }
  void DeleteGetNewEvolutionCardIdList(int id);
  bool CheckNewEvolutionCard(int id) const;
};
LUMO_RECORD(PictorialNewGetData, void, newGetEvolutionCardMstIds);

struct PictorialRareBreakNewGetData : LocalSaveDataValueBase {
  std::vector<int> newGetCardMstIds;

  std::string GetSaveDataKey() const override { return "PictorialRareBreakNewGetData"; }
  void SetNewCard(int id) { newGetCardMstIds.push_back(id); }
  void DeleteGetNewCardIdList(int id);
  bool CheckNewCard(int id) const;
};
LUMO_RECORD(PictorialRareBreakNewGetData, void, newGetCardMstIds);

struct QuestNewGetData : LocalSaveDataValueBase {
  // Keyed by the decimal text of the scene id. A scene has three states: absent, present and not
  // new, present and new.
  FlagMap sceneList;

  std::string GetSaveDataKey() const override { return "QuestNewGetData"; }
  void SetSceneData(int sceneId, bool isNew);
  // Tells a scene never recorded from one recorded as not new, which IsNew cannot do.
  bool IsAddedSceneData(int sceneId) const { return sceneList.contains(std::to_string(sceneId)); }
  bool IsNew(int sceneId) const;
};
LUMO_RECORD(QuestNewGetData, void, sceneList);

// The quests whose story stages were all found cleared.
struct QuestChapterSkipOption : LocalSaveDataValueBase {
  // Without repeats when filled through AddSkipQuestMsdId.
  std::vector<int> questMstIdList;

  std::string GetSaveDataKey() const override { return "QuestChapterSkipOption"; }
  void AddSkipQuestMsdId(int id);
  bool IsSkipByQuestMstId(int id) const;
  void ClearList() { questMstIdList.clear(); }
};
LUMO_RECORD(QuestChapterSkipOption, void, questMstIdList);

struct RaidResultDisplayedData : LocalSaveDataValueBase {
  std::vector<int64_t> displayTable;

  // The key differs from the name of the struct. Keep it as it is, since data stored under it
  // would not be found under another key.
  std::string GetSaveDataKey() const override { return "RaidBattleResultDisplayedData"; }
  void SetDisplayedId(int64_t id) { displayTable.push_back(id); }
  bool IsDisplayed(int64_t id) const;
  void Remove(int64_t id);
  void RemoveAll() { displayTable.clear(); }
  // The predicate gets each id and returns true for those to drop: with 4 and 9 in the table, a
  // test for "not 9" leaves 9. As a template it has to stay in the header.
  template <class Predicate>
  void RemoveMismatch(Predicate isMismatch) {
    std::erase_if(displayTable, isMismatch);
  }
};
LUMO_RECORD(RaidResultDisplayedData, void, displayTable);

struct VoiceRoomData : LocalSaveDataValueBase {
  // SetVoiceMstId keeps this free of repeats; code that appends to it directly would bypass that.
  std::vector<int> voiceMstIds;
  bool IsCharacterRoomOpen = false;
  bool IsFromMusicBox = false;
  int SelectCharacterMstId = 0;

  std::string GetSaveDataKey() const override { return "VoiceRoomData"; }
  // A reference to the live list, which later changes through SetVoiceMstId or RemoveVoiceMstId
  // also alter.
  const std::vector<int>& GetVoiceMstList() const { return voiceMstIds; }
  void SetVoiceMstId(int id);
  void RemoveVoiceMstId(int id);
  // By value: callers pass this entry's own list.
  void RemoveVoiceMstList(std::vector<int> ids);
};
LUMO_RECORD(VoiceRoomData, void, voiceMstIds, IsCharacterRoomOpen, IsFromMusicBox, SelectCharacterMstId);

// The taps on one character; `VoiceMstId` holds the character id, as the stored entries have it.
struct CountData {
  int VoiceMstId = 0;
  int CountNum = 0;
};
LUMO_RECORD(CountData, void, VoiceMstId, CountNum);

struct VoiceRoomTapCountData : LocalSaveDataValueBase {
  // One counter for each character, kept so by SetCharacterTapCount, which looks for an existing
  // one before it appends.
  std::vector<CountData> characterList;

  std::string GetSaveDataKey() const override { return "VoiceRoomTapCountData"; }
  const std::vector<CountData>& GetCharacterTapCount() const { return characterList; }
  void SetCharacterTapCount(int voiceMstId, int count);
  // Drops the counters themselves instead of setting them to 0, so the list is empty until the
  // next count is added.
  void ResetTapCount() { characterList.clear(); }
};
LUMO_RECORD(VoiceRoomTapCountData, void, characterList);

}  // namespace Lumo
