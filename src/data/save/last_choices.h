// Save entries of the party, chapter, stage or song that was chosen last.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "core/save/local_save_data.h"

namespace Lumo {

// What the entries that remember one deck have in common.
struct DeckSelectOption : LocalSaveDataValueBase {
  // 0 until a deck was set.
  int deckDataId = 0;

  int GetDeckDataId() const { return deckDataId; }
  void SetDeckDataId(int id) { deckDataId = id; }
};

// This entry and the three after it add nothing but a save key to DeckSelectOption. The separate
// keys keep the choices apart: setting deck 3 in PvpPartySelectOption leaves the deck of
// PartySelectOption as it was.
struct PartySelectOption : DeckSelectOption {
  std::string GetSaveDataKey() const override { return "PartySelectOption"; }
};
// The field is inherited; DeckSelectOption has no record of its own, so each entry built on it
// names the field itself.
LUMO_RECORD(PartySelectOption, void, deckDataId);

struct HexaQuestPartySelectOption : DeckSelectOption {
  std::string GetSaveDataKey() const override { return "HexaQuestPartySelectOption"; }
};
LUMO_RECORD(HexaQuestPartySelectOption, void, deckDataId);

struct PvpPartySelectOption : DeckSelectOption {
  std::string GetSaveDataKey() const override { return "PvpPartySelectOption"; }
};
LUMO_RECORD(PvpPartySelectOption, void, deckDataId);

struct ChallengeCupPartySelectOption : DeckSelectOption {
  std::string GetSaveDataKey() const override { return "ChallengeCupPartySelectOption"; }
};
LUMO_RECORD(ChallengeCupPartySelectOption, void, deckDataId);

// Remembers two decks and therefore does not build on DeckSelectOption. Reading can follow the
// party screen through GetDeckDataId, but writing cannot: the caller picks the setter of the right
// side.
struct LimitedArenaPartySelectOption : LocalSaveDataValueBase {
  int defenceDeckDataId = 0;
  int offenceDeckDataId = 0;

  std::string GetSaveDataKey() const override { return "LimitedArenaPartySelectOption"; }
  // The deck of the side that the party screen is editing.
  int GetDeckDataId() const;
  // Gives the defence deck whatever side is being edited, unlike GetDeckDataId.
  int GetDefenceDeckDataId() const { return defenceDeckDataId; }
  void SetDefenceDeckDataId(int id) { defenceDeckDataId = id; }
  int GetOffenceDeckDataId() const { return offenceDeckDataId; }
  void SetOffenceDeckDataId(int id) { offenceDeckDataId = id; }
};
LUMO_RECORD(LimitedArenaPartySelectOption, void, defenceDeckDataId, offenceDeckDataId);

// Type and IsRemain together say which list the choice belongs to; QuestMstId is the choice
// itself. SetChapterData fills the members by position, so swapping the two ints here would
// compile and mix up the ids.
struct QuestChapterChoice {
  int Type = 0;
  int QuestMstId = 0;
  bool IsRemain = false;
};
LUMO_RECORD(QuestChapterChoice, void, Type, QuestMstId, IsRemain);

struct QuestChapterSelectOption : LocalSaveDataValueBase {
  // Holds at most one choice for each pair of Type and IsRemain as long as it is changed through
  // SetChapterData.
  std::vector<QuestChapterChoice> chapterList;

  std::string GetSaveDataKey() const override { return "QuestChapterSelectOption"; }
  void SetChapterData(int type, int questMstId, bool isRemain);
  int GetChapterMstId(int type, bool isRemain) const;
};
LUMO_RECORD(QuestChapterSelectOption, void, chapterList);

// Here QuestMstId is part of what names the list, together with IsRemain, and QuestSceneMstId is
// the choice. In QuestChapterChoice the quest id is the choice.
struct QuestSceneChoice {
  int QuestMstId = 0;
  int QuestSceneMstId = 0;
  bool IsRemain = false;
};
LUMO_RECORD(QuestSceneChoice, void, QuestMstId, QuestSceneMstId, IsRemain);

struct QuestSceneSelectOption : LocalSaveDataValueBase {
  // At most one choice for each pair of QuestMstId and IsRemain, kept so by SetSceneData.
  std::vector<QuestSceneChoice> sceneList;

  std::string GetSaveDataKey() const override { return "QuestSceneSelectOption"; }
  void SetSceneData(int questMstId, int questSceneMstId, bool isRemain);
  int GetSceneMstId(int questMstId, bool isRemain) const;
};
LUMO_RECORD(QuestSceneSelectOption, void, sceneList);

// One quest id for the whole entry, with no list, so the next choice overwrites the last.
struct MovieChapterSelectOption : LocalSaveDataValueBase {
  int questMstId = 0;

  std::string GetSaveDataKey() const override { return "MovieChapterSelectOption"; }
};
LUMO_RECORD(MovieChapterSelectOption, void, questMstId);

// QuestMstId names the list and EventAppealMstId is the choice; there is no IsRemain to tell two
// lists of one quest apart.
struct MovieSceneChoice {
  int QuestMstId = 0;
  int EventAppealMstId = 0;
};
LUMO_RECORD(MovieSceneChoice, void, QuestMstId, EventAppealMstId);

struct MovieSceneSelectOption : LocalSaveDataValueBase {
  std::vector<MovieSceneChoice> sceneList;

  std::string GetSaveDataKey() const override { return "MovieSceneSelectOption"; }
  void SetSceneData(int questMstId, int eventAppealMstId);
  // Gives the EventAppealMstId of the remembered choice, not a quest scene id.
  int GetSceneMstId(int questMstId) const;
};
LUMO_RECORD(MovieSceneSelectOption, void, sceneList);

struct RadioChapterSelectOption : LocalSaveDataValueBase {
  int radioMstId = 0;

  std::string GetSaveDataKey() const override { return "RadioChapterSelectOption"; }
};
LUMO_RECORD(RadioChapterSelectOption, void, radioMstId);

// RadioMstId names the list and RadioDetailMstId is the choice.
struct RadioSceneChoice {
  int RadioMstId = 0;
  int RadioDetailMstId = 0;
};
LUMO_RECORD(RadioSceneChoice, void, RadioMstId, RadioDetailMstId);

struct RadioSceneSelectOption : LocalSaveDataValueBase {
  std::vector<RadioSceneChoice> sceneList;

  std::string GetSaveDataKey() const override { return "RadioSceneSelectOption"; }
  void SetSceneData(int radioMstId, int radioDetailMstId);
  // Takes the radio id and gives the RadioDetailMstId remembered for it.
  int GetSceneMstId(int radioMstId) const;
};
LUMO_RECORD(RadioSceneSelectOption, void, sceneList);

struct EventCGChapterSelectOption : LocalSaveDataValueBase {
  int QuestMstId = 0;
  std::vector<int> TapIdList;

  std::string GetSaveDataKey() const override { return "EventCGChapterSelectOption"; }
  // Refers to the entry's own vector, so SetCGIdList may invalidate iterators taken from it.
  const std::vector<int>& GetCGIdList() const { return TapIdList; }
  // Adds one id to the list and keeps those already there; QuestMstId is not changed.
  void SetCGIdList(int id) { TapIdList.push_back(id); }
};
LUMO_RECORD(EventCGChapterSelectOption, void, QuestMstId, TapIdList);

// The only entry here whose save key is data: the same type can stand for the regular choice or
// the temporary one, depending on saveKeyName.
struct MusicSelectOption : LocalSaveDataValueBase {
  // A new object starts with the regular key. The name is also in the LUMO_RECORD list, so it
  // belongs to the record like the song id.
  std::string saveKeyName = GetSaveKeyName();
  int musicDataId = 0;
  bool IsFromVoiceRoom = false;

  std::string GetSaveDataKey() const override { return saveKeyName; }
  static std::string GetSaveKeyName() { return "MusicSelectOption"; }
  static std::string GetTempSaveKeyName() { return "TempMusicSelectOption"; }
  // GetSaveDataKey reads the name at each call, so set it before the object is handed over for
  // saving. It does not reset the song or IsFromVoiceRoom.
  void SetSaveKeyName(const std::string& key) { saveKeyName = key; }
};
LUMO_RECORD(MusicSelectOption, void, saveKeyName, musicDataId, IsFromVoiceRoom);

}  // namespace Lumo
