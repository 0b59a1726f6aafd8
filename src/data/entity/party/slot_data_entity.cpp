/*
 * Manages the three card positions of one party slot: a gear card and two supports. New entities
 * go into their position through Put, apart from the friend's gear card, which is set directly. An
 * unoccupied position still holds an entity, one whose IsSetCard is false, and much of the code
 * here calls the positions without a null check. The effect and rule methods run over the occupied
 * positions and write their results into the cards' detail entities.
 */
#include "data/entity/party/slot_data_entity.h"

#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "data/master/card_repositories.h"
#include "data/master/event_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/records/arena_records.h"
#include "data/player/records/card_records.h"
#include "outgame/party/rules/party_challenge_cup_logic.h"
#include "outgame/party/rules/party_challenge_cup_rule_logic.h"
#include "outgame/party/rules/party_limited_arena_logic.h"

namespace Lumo {

namespace {

// Looks the master row up again from the card id in the detail entity. Without a detail entity the
// present row is left alone.
void RereadMaster(CardPartyCardEntity& entity) {
  if (entity.cardDetailEntity)
    entity.cardMstRecord = CardMstModelRepository::Instance()->GetByCardId(entity.cardDetailEntity->cardMstId);
}

void ApplyEventEffects(const CardPartyCardEntity& position, SlotDataEntity::EventEffects& effects, int eventType,
                       int eventMstId) {
  if (!position.IsSetCard()) return;
  CardDetailParamEntity& card = *position.cardDetailEntity;
  // `effects` is the slot's own list for this position, so the slot and the card end up with the
  // same result. A lookup that finds nothing also lowers the card's flag, which clears the mark of
  // an earlier event.
  effects = EventSpecialEffectMstModelRepository::Instance()->GetListByCardMstIdAndEventTypeAndEventMstId(
      card.cardMstId, eventType, eventMstId);
  card.lstEventEffect = effects;
  card.SetEventEffectValue(effects);
  card.eventEffectFlg = !effects.empty();
}

}  // namespace

bool SlotDataEntity::IsFriendData() const { return slotIndex == CommonConst::DECKINDEX_FRIEND; }

SlotDataEntity::Position SlotDataEntity::GetCardPartyEntity(int cardIndex) const {
  switch (cardIndex) {
    case CommonConst::CARDINDEX_GEAR:
      return gearCardEntity;
    case CommonConst::CARDINDEX_SUPPORT1:
      return support1CardEntity;
    case CommonConst::CARDINDEX_SUPPORT2:
      return support2CardEntity;
    default:
      return nullptr;
  }
}

// The result has no gaps: with a gear card and only the second support set, that support is at
// index 1. Do not use its indices as card indices.
std::vector<SlotDataEntity::Position> SlotDataEntity::GetCardEntities() const {
  const Position positions[] = {gearCardEntity, support1CardEntity, support2CardEntity};
  return seq::Where(positions, [](const Position& position) { return position->IsSetCard(); });
}

// Searching only the occupied positions matters, since `cardDataRecord` is read without a check.
SlotDataEntity::Position SlotDataEntity::GetDataEntityFromCardDataId(int64_t cardDataId) const {
  return seq::Find(GetCardEntities(),
                   [&](const Position& position) { return position->cardDataRecord->cardDataId == cardDataId; });
}

// Never returns null. Without a unit, or with a song id of 0, the result is a blank object whose
// `isMusicNull` is true, so a caller can fill it afterwards as GenerateFriendCardData does.
Shared<DeckMusicData> SlotDataEntity::getMusicData(const Shared<DeckUnitDataRecord>& deckUnitDataRecord) {
  const auto music = MakeShared<DeckMusicData>();
  if (deckUnitDataRecord && deckUnitDataRecord->musicDataId > 0)
    music->GenerateMusicData(deckUnitDataRecord->musicDataId);
  return music;
}

// Rebuilds an entity from the records it already holds and puts it in the position named by its
// own `cardIndex`. The song is carried over by its master id, with 0 for none.
void SlotDataEntity::GenerateCardData(const Position& cardEntity) {
  if (!cardEntity) return;
  const int musicMstId = cardEntity->musicData ? cardEntity->musicData->musicMstId : 0;
  cardEntity->CreatePartyDataFromCardMst(cardEntity->deckCard, cardEntity->cardDataRecord, musicMstId);
  RereadMaster(*cardEntity);
  Put(cardEntity->cardIndex, cardEntity);
}

// The friend's cards come without positions, so they are sorted by type. For a support, a gear and
// another support, the gear takes the gear position and the supports fill the first and second in
// list order. Any further support would replace the second. Null cards and cards without a master
// row are skipped and use up no position; a position that gets no card keeps its present entity.
void SlotDataEntity::GenerateFriendCardData(const SharedList<CardDataRecord>& friendDataList,
                                            const SharedList<CardSpecialAbilityDataRecord>& specialAbilityDataList,
                                            int musicMstId) {
  slotIndex = CommonConst::DECKINDEX_FRIEND;
  int nextSupport = CommonConst::CARDINDEX_SUPPORT1;
  for (const auto& card : friendDataList) {
    const auto cardMst = card ? CardMstModelRepository::Instance()->GetByCardId(card->cardMstId) : nullptr;
    if (!cardMst) continue;
    if (!str::Contains(cardMst->type, "gear")) {
      Put(nextSupport, MakeShared<CardPartyCardEntity>(card, nextSupport));
      nextSupport = CommonConst::CARDINDEX_SUPPORT2;
      continue;
    }
    gearCardEntity = MakeShared<CardPartyCardEntity>(card, CommonConst::CARDINDEX_GEAR);
    // The abilities of the friend's cards arrive in one list, so those of the gear card are picked
    // out by its id.
    gearCardEntity->cardDetailEntity->specialAbilityDataList = seq::Where(
        specialAbilityDataList, [&](const auto& ability) { return ability->cardDataId == card->cardDataId; });
    gearCardEntity->musicData = getMusicData();
    gearCardEntity->musicData->GenerateFriendMusicDataFromMstId(musicMstId);
  }
}

void SlotDataEntity::GenerateEmptyCardData() {
  slotIndex = CommonConst::DECKINDEX_FRIEND;
  // Counting up like this relies on the three card indices being consecutive, from gear to second
  // support.
  for (int cardIndex = CommonConst::CARDINDEX_GEAR; cardIndex <= CommonConst::CARDINDEX_SUPPORT2; ++cardIndex) {
    Put(cardIndex, MakeShared<CardPartyCardEntity>(slotIndex, cardIndex));
  }
}

void SlotDataEntity::SetEventSpecialEffect(int eventType, int eventMstId) {
  ApplyEventEffects(*gearCardEntity, lstEventEffectGearList, eventType, eventMstId);
  ApplyEventEffects(*support1CardEntity, lstEventEffectSupport1List, eventType, eventMstId);
  ApplyEventEffects(*support2CardEntity, lstEventEffectSupport2List, eventType, eventMstId);
}

void SlotDataEntity::SetLimitation() {
  PartyChallengeCupRuleLogic rules;
  rules.SetData(true, 0);
  for (const Position& position : GetCardEntities()) {
    // The flag is only raised here. A card that the rules do not match keeps whatever value it
    // had.
    if (rules.IsTargetCard(position->cardDetailEntity)) position->cardDetailEntity->limitationFlg = true;
  }
}

void SlotDataEntity::SetRule(int challengeCupMstId) {
  PartyChallengeCupLogic cup;
  for (const Position& position : GetCardEntities())
    cup.SetRuleParameter(position->cardDetailEntity, challengeCupMstId);
}

void SlotDataEntity::SetLimitedArenaRule(int limitedArenaMstId) {
  PartyLimitedArenaLogic arena;
  for (const Position& position : GetCardEntities())
    arena.SetRuleParameter(position->cardDetailEntity, limitedArenaMstId);
}

// All three flags are written on each call, so passing a null campaign resets them to false.
void SlotDataEntity::SetCampaignPvp(const Shared<CampaignEntity>& campaign) {
  const auto isNamed = [&](const Position& position) {
    return campaign && position->IsSetCard() &&
           IsCampaignTarget(*campaign, static_cast<int>(position->cardDetailEntity->characterMstId));
  };
  isCampaignPvpGear = isNamed(gearCardEntity);
  isCampaignPvpSupport1 = isNamed(support1CardEntity);
  isCampaignPvpSupport2 = isNamed(support2CardEntity);
}

// An index that matches none of the three positions is ignored. The former entity is not changed,
// merely no longer referred to by this slot.
void SlotDataEntity::Put(int cardIndex, const Position& entity) {
  if (cardIndex == CommonConst::CARDINDEX_GEAR) gearCardEntity = entity;
  if (cardIndex == CommonConst::CARDINDEX_SUPPORT1) support1CardEntity = entity;
  if (cardIndex == CommonConst::CARDINDEX_SUPPORT2) support2CardEntity = entity;
}

void SlotDataEntity::Empty(int cardIndex) {
  const auto entity = MakeShared<CardPartyCardEntity>();
  entity->CardPartyCardEntityByNoRecord(slotIndex, cardIndex);
  Put(cardIndex, entity);
}

void SlotDataEntity::Load(int cardIndex, const Shared<DeckCardDataRecord>& card,
                          const Shared<DeckUnitDataRecord>& unit) {
  // Either missing row is logged, but only a missing card empties the position. A card without a
  // unit is still placed, with a null unit handed to its constructor.
  if (!card || !unit)
    Debug::LogErrorFormat("[SlotDataEntity] パーティのデータが欠けています deckIndex:{0}, cardIndex:{1}", slotIndex,
                          cardIndex);
  if (card) {
    Put(cardIndex, MakeShared<CardPartyCardEntity>(card, unit));
  } else {
    Empty(cardIndex);
  }
}

// Moves an existing entity to this position and gives it the stored deck row of its new place. The
// entity is not copied and its former position is not emptied, so when cards are swapped the
// caller must also fill the other position, or both will refer to the same entity.
void SlotDataEntity::Place(int cardIndex, const Position& entity, int deckListIndex, int deckUnitDataId) {
  if (!entity) return;
  entity->CardPartyCardEntityByNoRecord(slotIndex, cardIndex);
  // These fields are set after CardPartyCardEntityByNoRecord so that the values given here are the
  // ones that remain.
  entity->deckListIndex = deckListIndex;
  entity->deckUnitDataId = deckUnitDataId;
  entity->deckCard = CardPartyCardEntity::createDeckCardDataRecord(
      DeckCardDataModelRepository::Instance()->GetDataByIndex(deckListIndex, slotIndex, cardIndex));
  RereadMaster(*entity);
  Put(cardIndex, entity);
}

}  // namespace Lumo
