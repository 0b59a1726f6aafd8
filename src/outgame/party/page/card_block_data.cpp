/*
 * Flattens one party slot into the block that the page views draw and hand back on taps. Of runs
 * CreateCardBlockData once for the character and once for each magic item, and each run fills the
 * place that the entity's own card index selects. The character's run also supplies the memory and
 * the slot's hp, attack and defence, so those stay at their defaults when no character is set.
 */
#include "outgame/party/page/card_block_data.h"

#include "base/format.h"
#include "core/constants/common_const.h"

namespace Lumo {

ClassCardBlockData ClassCardBlockData::Of(const SlotDataEntity& slot, int deckSlotId) {
  ClassCardBlockData block;
  block.slotIndex = slot.slotIndex;
  block.CreateCardBlockData(slot.gearCardEntity, deckSlotId, CommonConst::CARDINDEX_GEAR, slot.slotIndex,
                            slot.lstEventEffectGearList, slot.isCampaignPvpGear);
  block.CreateCardBlockData(slot.support1CardEntity, deckSlotId, CommonConst::CARDINDEX_SUPPORT1, slot.slotIndex,
                            slot.lstEventEffectSupport1List, slot.isCampaignPvpSupport1);
  block.CreateCardBlockData(slot.support2CardEntity, deckSlotId, CommonConst::CARDINDEX_SUPPORT2, slot.slotIndex,
                            slot.lstEventEffectSupport2List, slot.isCampaignPvpSupport2);
  return block;
}

PartyCardData& ClassCardBlockData::Place(int cardIndex) {
  return cardIndex == CommonConst::CARDINDEX_GEAR       ? cardGear
         : cardIndex == CommonConst::CARDINDEX_SUPPORT1 ? cardSupport1
                                                        : cardSupport2;
}

void ClassCardBlockData::CreateCardBlockData(const Shared<CardPartyCardEntity>& cardEntity, int deckSlotId,
                                             int cardSlotId, int slot,
                                             const SharedList<EventSpecialEffectMstRecord>& lstEventEffect,
                                             bool isCampaignPvp) {
  // The friend flag is taken before the range check, so a friend's entity marks the block even
  // when its card index selects no place.
  if (cardEntity->deckIndex == CommonConst::DECKINDEX_FRIEND) isFriend = true;
  if (cardEntity->cardIndex < CommonConst::CARDINDEX_GEAR || cardEntity->cardIndex > CommonConst::CARDINDEX_SUPPORT2)
    return;
  const bool isCharacter = cardEntity->cardIndex == CommonConst::CARDINDEX_GEAR;
  // Assigning a default value drops what an earlier call left and gives the place its own new
  // cardData, so InitData below does not write into one shared with a copied block.
  PartyCardData& place = Place(cardEntity->cardIndex) = {};
  place.iCardIndex = cardEntity->cardIndex;
  place.iDeckSlotId = deckSlotId;
  place.iCardSlotId = cardSlotId;
  place.iSlotIndex = slot;
  // The memory is read before the check for a set card, so a slot without a character can still
  // show one.
  if (isCharacter) musicData = cardEntity->musicData;
  // An empty place stays isNull but already has its slot index, which the block view needs to tell
  // an own empty slot from a placeholder.
  if (!cardEntity->IsSetCard()) return;

  const Shared<CardDetailParamEntity>& card = cardEntity->cardDetailEntity;
  place.isNull = false;
  place.iCardId = card->serial;
  place.iCardEvo = card->evolutionLevel;
  place.iDeckListIndex = cardEntity->deckListIndex;
  place.strImage = card->cardDetailImageName;
  place.lstEventEffect = lstEventEffect;
  place.isCampaignPvp = isCampaignPvp;
  place.cardData->InitData(card, false);
  if (!isCharacter) return;
  place.cardData->strCardPath = card->cardClipImageName;
  iHp = card->hp;
  iHpPlus = card->hpBonus;
  iAtk = card->attack;
  iAtkPlus = card->attackBonus;
  iDef = card->defence;
  iDefPlus = card->defenceBonus;
}

std::string SlotOrdinal(int no) { return ToText(no) + (no == 1 ? "st" : no == 2 ? "nd" : no == 3 ? "rd" : "th"); }

}  // namespace Lumo
