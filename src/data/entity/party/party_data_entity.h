// One party as the party screens edit and show it. Edits change only the entity; the deck tables change when the
// server has saved them.
#pragma once

#include <string>

#include "data/entity/party/slot_data_entity.h"

namespace Lumo {

struct QuestFriendListDataRecord;

class PartyDataEntity {
 public:
  PartyDataEntity() = default;
  // Shares the deck record, the slots and the support members with `dataEntity`; texts and bonus are not taken.
  explicit PartyDataEntity(const Shared<PartyDataEntity>& dataEntity);

  // Builds the three main slots from the stored rows, or empty ones when `deckData` is null.
  void CreateDeckData(int page, const Shared<DeckDataRecord>& deckData);
  // Builds up to five slots from the rows of a response.
  void CreateDeckData(int page, const Shared<DeckDataRecord>& deckData,
                      const SharedList<DeckCardDataRecord>& deckCardDataRecordList,
                      const SharedList<DeckUnitDataRecord>& deckUnitDataRecordList);
  void generateDeckCardListFromDeckId();
  void generateDeckCardListFromDeckId(int deckDataId);
  void generateDeckCardListFromDeckId(int deckDataId, const SharedList<DeckCardDataRecord>& getDeckCardDataRecordList,
                                      const SharedList<DeckUnitDataRecord>& deckUnitDataRecordList);
  // Append a reserve slot (empty for deck 0) and the friend's slot (empty for null).
  void GenerateSubDeckCardData(int deckDataId, int slotIndex);
  void AddFriendCardData(const Shared<QuestFriendListDataRecord>& friendDataRecord);

  Shared<SlotDataEntity> getSlotDataByNo(int slotNo) const;
  Shared<CardPartyCardEntity> GetCardPartyEntity(int slotIndex, int cardIndex) const;
  Shared<CardPartyCardEntity> GetDataEntityFromCardDataId(int64_t cardDataId) const;
  // The leader's card master id, despite the name; -1 without a leader.
  int GetLeaderCharacterMstId() const;

  void SetMusic(int musicDataId, int slotNo) { getSlotDataByNo(slotNo)->SetMusicData(musicDataId); }
  void ClearMusic(int slotNo) { getSlotDataByNo(slotNo)->ClearMusic(); }
  Shared<DeckMusicData> GetMusicData(int slotNo) const { return getSlotDataByNo(slotNo)->GetMusicData(); }
  // Gives the position its character's own song, unless its present song suits the character.
  void SetDefaultMusicData(int characterMstId, int slotIndex, int cardIndex);
  // Gives a deck without a formation the valid one with the lowest id.
  void SetDefaultFormationData();

  void SetLeaderSkillName(const std::string& text) { skillName = text; }
  void SetLeaderSkillNote(const std::string& text) { skillNote = text; }
  void SetFriendSkillName(const std::string& text) { friendSkillName = text; }
  void SetFriendSkillNote(const std::string& text) { friendSkillNote = text; }

  // The support members. Each change recomputes `partyEffectValue`.
  void GenerateExCardDeck(const std::vector<int64_t>& exCardDataList);
  void ResetExCard() { setExCardData({}); }
  void setExCardData(const SharedList<CardDetailParamEntity>& cards);
  std::vector<int64_t> GetExCardCardDataIdList() const;
  // Null at or past the end.
  Shared<CardDetailParamEntity> GetExCardDataByIndex(int index) const;

  void SetEventSpecialEffect(int eventType, int eventMstId);
  void SetLimitation();
  void SetRule(int challengeCupMstId);
  void SetLimitedArenaRule(int limitedArenaMstId);

  int deckIndex = -1;  // the page
  std::string skillName;
  std::string skillNote;
  std::string friendSkillName;
  std::string friendSkillNote;
  Shared<DeckDataRecord> deck = MakeShared<DeckDataRecord>();  // a copy; its id is -1 without a stored deck
  SharedList<SlotDataEntity> slotDataList;
  SharedList<CardDetailParamEntity> exCardEntityList;
  int partyEffectValue = 0;  // the damage bonus that the support members grant

 private:
  SlotDataEntity& AddSlot(int slotIndex);
  void AddSlot(int slotIndex, int deckDataId, const SharedList<DeckCardDataRecord>& cards,
               const SharedList<DeckUnitDataRecord>& units);
};

}  // namespace Lumo
