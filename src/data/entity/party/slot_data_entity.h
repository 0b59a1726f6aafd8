// One slot of a party: a character and its two support cards.
#pragma once

#include "data/entity/party/card_party_card_entity.h"

namespace Lumo {

struct CampaignEntity;

class SlotDataEntity {
 public:
  using Position = Shared<CardPartyCardEntity>;
  using EventEffects = SharedList<EventSpecialEffectMstRecord>;

  int SetSlotIndex(int index) { return slotIndex = index; }
  int GetSlotIndex() const { return slotIndex; }
  bool IsFriendData() const;

  Position GetGearCardEntity() const { return gearCardEntity; }
  Position GetSupport1CardEntity() const { return support1CardEntity; }
  Position GetSupport2CardEntity() const { return support2CardEntity; }
  // Null for an index other than 1, 2 or 3.
  Position GetCardPartyEntity(int cardIndex) const;
  // The positions that have a card.
  std::vector<Position> GetCardEntities() const;
  Position GetDataEntityFromCardDataId(int64_t cardDataId) const;

  // The slot's music is that of its character.
  Shared<DeckMusicData> GetMusicData() const { return gearCardEntity->musicData; }
  void SetMusicData(int musicDataId) { gearCardEntity->SetMusic(musicDataId); }
  void ClearMusic() { gearCardEntity->ClearMusic(); }
  static Shared<DeckMusicData> getMusicData(const Shared<DeckUnitDataRecord>& deckUnitDataRecord = nullptr);

  // Empty a position.
  void GenerateGearCardData() { Empty(1); }
  void GenerateSupportCardData1() { Empty(2); }
  void GenerateSupportCardData2() { Empty(3); }
  // Fill a position from its stored rows. A missing row is logged and leaves the position, or its music, empty.
  void GenerateGearCardData(const Shared<DeckCardDataRecord>& card, const Shared<DeckUnitDataRecord>& unit) {
    Load(1, card, unit);
  }
  void GenerateSupportCardData1(const Shared<DeckCardDataRecord>& card, const Shared<DeckUnitDataRecord>& unit) {
    Load(2, card, unit);
  }
  void GenerateSupportCardData2(const Shared<DeckCardDataRecord>& card, const Shared<DeckUnitDataRecord>& unit) {
    Load(3, card, unit);
  }
  // Place a chosen card. A new character clears the slot's music.
  void GenerateGearCardData(const Position& cardEntity, int deckListIndex, int deckUnitDataId) {
    Place(1, cardEntity, deckListIndex, deckUnitDataId);
  }
  void GenerateSupport1CardData(const Position& cardEntity, int deckListIndex, int deckUnitDataId) {
    Place(2, cardEntity, deckListIndex, deckUnitDataId);
  }
  void GenerateSupport2CardData(const Position& cardEntity, int deckListIndex, int deckUnitDataId) {
    Place(3, cardEntity, deckListIndex, deckUnitDataId);
  }
  // Puts an entity at its own card index, when a party is copied.
  void GenerateCardData(const Position& cardEntity);
  // Make this the friend's slot, with the friend's cards or with none.
  void GenerateFriendCardData(const SharedList<CardDataRecord>& friendDataList,
                              const SharedList<CardSpecialAbilityDataRecord>& specialAbilityDataList, int musicMstId);
  void GenerateEmptyCardData();

  // Marks and bonuses of events, cups and limited arenas, for each position that has a card.
  void SetEventSpecialEffect(int eventType, int eventMstId);
  void SetLimitation();
  void SetRule(int challengeCupMstId);
  void SetLimitedArenaRule(int limitedArenaMstId);
  // Marks each position whose card the regular arena's campaign names: each card of a campaign for every unit, or
  // those of the characters that it lists. Without a campaign no position is marked.
  void SetCampaignPvp(const Shared<CampaignEntity>& campaign);

  const EventEffects& GetEventEffectGear() const { return lstEventEffectGearList; }
  const EventEffects& GetEventEffectSupport1() const { return lstEventEffectSupport1List; }
  const EventEffects& GetEventEffectSupport2() const { return lstEventEffectSupport2List; }
  bool IsCampaignPvpGear() const { return isCampaignPvpGear; }
  bool IsCampaignPvpSupport1() const { return isCampaignPvpSupport1; }
  bool IsCampaignPvpSupport2() const { return isCampaignPvpSupport2; }

  int slotIndex = 0;
  Position gearCardEntity = MakeShared<CardPartyCardEntity>();
  Position support1CardEntity = MakeShared<CardPartyCardEntity>();
  Position support2CardEntity = MakeShared<CardPartyCardEntity>();
  EventEffects lstEventEffectGearList;
  EventEffects lstEventEffectSupport1List;
  EventEffects lstEventEffectSupport2List;
  bool isCampaignPvpGear = false;
  bool isCampaignPvpSupport1 = false;
  bool isCampaignPvpSupport2 = false;

 private:
  void Put(int cardIndex, const Position& entity);
  void Empty(int cardIndex);
  void Load(int cardIndex, const Shared<DeckCardDataRecord>& card, const Shared<DeckUnitDataRecord>& unit);
  void Place(int cardIndex, const Position& entity, int deckListIndex, int deckUnitDataId);
};

}  // namespace Lumo
