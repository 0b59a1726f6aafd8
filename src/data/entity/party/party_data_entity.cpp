/*
 * Builds and edits one party as a list of slots, each with a gear card and two support cards. The
 * CreateDeckData overloads copy the deck record and rebuild the slot list; reserve and friend
 * slots are appended afterwards, because a rebuild clears the list. Later calls find a slot by its
 * number and pass the work on to it. The support members form a separate list, and the party's
 * bonus is derived from it.
 */
#include "data/entity/party/party_data_entity.h"

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "data/entity/party/ex_card_damage_bonus_logic.h"
#include "data/master/character_repositories.h"
#include "data/master/formation_repositories.h"
#include "data/master/music_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/records/friend_records.h"

namespace Lumo {

// Since the slots themselves are shared, a card or song changed through one entity shows in the
// other as well. The bonus starts at 0 here, even with support members present, until
// setExCardData runs.
PartyDataEntity::PartyDataEntity(const Shared<PartyDataEntity>& dataEntity)
    : deckIndex(dataEntity->deckIndex),
      deck(dataEntity->deck),
      slotDataList(dataEntity->slotDataList),
      exCardEntityList(dataEntity->exCardEntityList) {}

void PartyDataEntity::CreateDeckData(int page, const Shared<DeckDataRecord>& deckData) {
  deckIndex = page;
  if (deckData) {
    deck = DeckDataModelRepository::Instance()->CreateDeckDataRecord(deckData);
    generateDeckCardListFromDeckId(deck->deckDataId);
  } else {
    // The record is marked with -1, but the slots are built with deck id 0, because 0 is the value
    // that GenerateSubDeckCardData treats as "no deck". Passing -1 on would send it to look up
    // stored rows.
    deck->deckDataId = -1;
    generateDeckCardListFromDeckId();
  }
}

void PartyDataEntity::CreateDeckData(int page, const Shared<DeckDataRecord>& deckData,
                                     const SharedList<DeckCardDataRecord>& deckCardDataRecordList,
                                     const SharedList<DeckUnitDataRecord>& deckUnitDataRecordList) {
  if (!deckData) return CreateDeckData(page, nullptr);
  deckIndex = page;
  deck = DeckDataModelRepository::Instance()->CreateDeckDataRecord(deckData);
  generateDeckCardListFromDeckId(deck->deckDataId, deckCardDataRecordList, deckUnitDataRecordList);
}

void PartyDataEntity::generateDeckCardListFromDeckId() { generateDeckCardListFromDeckId(0); }

void PartyDataEntity::generateDeckCardListFromDeckId(int deckDataId) {
  slotDataList.clear();
  for (int slot = CommonConst::DECKINDEX_LEADER; slot <= CommonConst::SET_SLOT_NUM; ++slot)
    GenerateSubDeckCardData(deckDataId, slot);
}

// A slot is added only if the given rows hold a gear card for it. With gear rows for the first,
// second and fourth slots the list has three entries, and the last one is the fourth slot. A place
// in the list is therefore not a slot number; use getSlotDataByNo to find a slot.
void PartyDataEntity::generateDeckCardListFromDeckId(int deckDataId,
                                                     const SharedList<DeckCardDataRecord>& getDeckCardDataRecordList,
                                                     const SharedList<DeckUnitDataRecord>& deckUnitDataRecordList) {
  slotDataList.clear();
  for (int slot = CommonConst::DECKINDEX_LEADER; slot <= CommonConst::SET_PVP_SLOT_NUM; ++slot) {
    if (DeckCardDataModelRepository::Instance()->GetDataByRecordList(deckDataId, slot, CommonConst::CARDINDEX_GEAR,
                                                                     getDeckCardDataRecordList)) {
      AddSlot(slot, deckDataId, getDeckCardDataRecordList, deckUnitDataRecordList);
    }
  }
}

// Appends without checking whether the slot is already there, so the callers must not ask for the
// same slot twice between two rebuilds.
void PartyDataEntity::GenerateSubDeckCardData(int deckDataId, int slotIndex) {
  if (deckDataId != 0) {
    return AddSlot(slotIndex, deckDataId, DeckCardDataModelRepository::Instance()->GetCardByDeckDataId(deckDataId),
                   DeckUnitDataModelRepository::Instance()->GetUnitDataByDeckDataId(deckDataId));
  }
  SlotDataEntity& slot = AddSlot(slotIndex);
  slot.GenerateGearCardData();
  slot.GenerateSupportCardData1();
  slot.GenerateSupportCardData2();
}

void PartyDataEntity::AddFriendCardData(const Shared<QuestFriendListDataRecord>& friendDataRecord) {
  SlotDataEntity& slot = AddSlot(CommonConst::DECKINDEX_FRIEND);
  if (friendDataRecord) {
    slot.GenerateFriendCardData(friendDataRecord->cardList, friendDataRecord->specialAbilityDataList,
                                friendDataRecord->musicMstId);
  } else {
    slot.GenerateEmptyCardData();
  }
}

// The reference points to the slot object and not into the list, so it stays valid when further
// slots are appended.
SlotDataEntity& PartyDataEntity::AddSlot(int slotIndex) {
  SlotDataEntity& slot = *slotDataList.emplace_back(MakeShared<SlotDataEntity>());
  slot.SetSlotIndex(slotIndex);
  return slot;
}

void PartyDataEntity::AddSlot(int slotIndex, int deckDataId, const SharedList<DeckCardDataRecord>& cards,
                              const SharedList<DeckUnitDataRecord>& units) {
  const auto cardAt = [&](int cardIndex) {
    return DeckCardDataModelRepository::Instance()->GetDataByRecordList(deckDataId, slotIndex, cardIndex, cards);
  };
  // Each of the three cards has its own unit row, found through the card's `deckUnitDataId`. A
  // position without a card has no unit either, hence the null.
  const auto unitOf = [&](const Shared<DeckCardDataRecord>& card) {
    return card ? DeckUnitDataModelRepository::Instance()->GetDataByRecordList(card->deckUnitDataId, slotIndex, units)
                : nullptr;
  };
  const auto gear = cardAt(CommonConst::CARDINDEX_GEAR);
  const auto support1 = cardAt(CommonConst::CARDINDEX_SUPPORT1);
  const auto support2 = cardAt(CommonConst::CARDINDEX_SUPPORT2);
  SlotDataEntity& slot = AddSlot(slotIndex);
  slot.GenerateGearCardData(gear, unitOf(gear));
  slot.GenerateSupportCardData1(support1, unitOf(support1));
  slot.GenerateSupportCardData2(support2, unitOf(support2));
}

Shared<SlotDataEntity> PartyDataEntity::getSlotDataByNo(int slotNo) const {
  return seq::Find(slotDataList, [&](const auto& slot) { return slot->slotIndex == slotNo; });
}

// The slot must be in the list, because the lookup result is used directly. A card index other
// than the three positions gives null.
Shared<CardPartyCardEntity> PartyDataEntity::GetCardPartyEntity(int slotIndex, int cardIndex) const {
  return getSlotDataByNo(slotIndex)->GetCardPartyEntity(cardIndex);
}

// Empty positions are passed over, and if several slots hold the card, the one that comes first in
// the list wins.
Shared<CardPartyCardEntity> PartyDataEntity::GetDataEntityFromCardDataId(int64_t cardDataId) const {
  for (const auto& slot : slotDataList) {
    if (const auto position = slot->GetDataEntityFromCardDataId(cardDataId)) return position;
  }
  return nullptr;
}

// Takes the first entry of the list as the leader, which holds as long as the leader's slot was
// built before the others. An empty leader position has no master row and so also ends in -1.
int PartyDataEntity::GetLeaderCharacterMstId() const {
  const auto leader = slotDataList.empty() ? nullptr : slotDataList.front()->gearCardEntity->cardMstRecord;
  return leader ? leader->cardMstId : -1;
}

// A song suits a character when MusicCharacterMst has a row for the pair. Say character 12 has
// default song 40: without a row for 40 and 12, or if the player does not own song 40, the problem
// is logged and the position keeps what it had.
void PartyDataEntity::SetDefaultMusicData(int characterMstId, int slotIndex, int cardIndex) {
  const auto suits = [&](int musicMstId) {
    return MusicCharacterMstModelRepository::Instance()->GetDataByMusicIdAndCharacterId(musicMstId, characterMstId) !=
           nullptr;
  };
  const auto position = GetCardPartyEntity(slotIndex, cardIndex);
  if (!position->IsSetCard() || (position->musicData && suits(position->musicData->musicMstId))) return;

  const auto character = CharacterMstModelRepository::Instance()->GetByCharacterMstId(characterMstId);
  // An unknown character gives song id 0, which then has to pass the same pair test as a real
  // default song.
  const int musicMstId = character ? character->defaultMusicMstId : 0;
  if (!suits(musicMstId)) {
    Debug::LogErrorFormat(
        "CharacterMst.defaultMusicMstId に指定された [MusicMstId={0}, CharacterMstId={1}] の情報が MusicCharacterMst "
        "に存在しませんでした",
        musicMstId, characterMstId);
  } else if (const auto owned = MusicDataModelRepository::Instance()->GetDataByMusicMstId(musicMstId)) {
    // SetMusic takes the id of the owned song, not the master id used in the checks above.
    position->SetMusic(owned->musicDataId);
  } else {
    Debug::LogErrorFormat("[PartyDataEntity] 初期の記憶を所持していません MusicMstId={0}", musicMstId);
  }
}

// Only the single lowest valid formation is considered. If formations 2 and 3 are valid and the
// player owns just 3, the error is logged and the deck stays without a formation; 3 is not tried.
void PartyDataEntity::SetDefaultFormationData() {
  if (deck->userFormationDataId != 0) return;
  const auto valid = seq::Where(FormationMstModelRepository::Instance()->allRecordList(),
                                [](const auto& row) { return row->valid == 1; });
  const auto first = seq::MinBy(valid, [](const auto& row) { return row->formationMstId; });
  if (!first) {
    Debug::LogError("有効な FormationMstRecord が存在しません");
  } else if (const auto owned =
                 UserFormationDataModelRepository::Instance()->GetByFomationMstId(first->formationMstId)) {
    deck->userFormationDataId = owned->userFormationDataId;
  } else {
    Debug::LogErrorFormat("指定した FormationMstId:{0} に該当するユーザーの陣形データがありません",
                          first->formationMstId);
  }
}

// Ids below 1 stand for unfilled places and are dropped silently, while an id without a card is
// logged and dropped. The rest close up: ids 7, 0 and 9 give members at index 0 and 1, so an index
// here need not match the index in `exCardDataList`.
void PartyDataEntity::GenerateExCardDeck(const std::vector<int64_t>& exCardDataList) {
  SharedList<CardDetailParamEntity> members;
  for (const int64_t id : exCardDataList) {
    if (id < 1) continue;
    if (const auto card = CardDataModelRepository::Instance()->GetCardDataById(id)) {
      members.push_back(MakeShared<CardDetailParamEntity>(card));
    } else {
      Debug::LogErrorFormat("[PartyDataEntity] 支援メンバーのカードが見つかりません cardDataId:{0}", id);
    }
  }
  setExCardData(members);
}

// The list has to be stored before the rate is computed, because the ids are read back from
// `exCardEntityList`. Assigning that field directly would leave `partyEffectValue` at its old
// result.
void PartyDataEntity::setExCardData(const SharedList<CardDetailParamEntity>& cards) {
  exCardEntityList = cards;
  partyEffectValue = ExCardDamageBonusLogic::GetEffectRate(GetExCardCardDataIdList());
}

std::vector<int64_t> PartyDataEntity::GetExCardCardDataIdList() const {
  return seq::Select(exCardEntityList, [](const auto& card) { return card->cardDataId; });
}

Shared<CardDetailParamEntity> PartyDataEntity::GetExCardDataByIndex(int index) const {
  return index < seq::Size(exCardEntityList) ? exCardEntityList.at(index) : nullptr;
}

// Like the three methods below, this reaches the slots present at the time of the call, the
// friend's included. A slot appended later needs the call again.
void PartyDataEntity::SetEventSpecialEffect(int eventType, int eventMstId) {
  for (const auto& slot : slotDataList) slot->SetEventSpecialEffect(eventType, eventMstId);
}

void PartyDataEntity::SetLimitation() {
  for (const auto& slot : slotDataList) slot->SetLimitation();
}

void PartyDataEntity::SetRule(int challengeCupMstId) {
  for (const auto& slot : slotDataList) slot->SetRule(challengeCupMstId);
}

void PartyDataEntity::SetLimitedArenaRule(int limitedArenaMstId) {
  for (const auto& slot : slotDataList) slot->SetLimitedArenaRule(limitedArenaMstId);
}

}  // namespace Lumo
