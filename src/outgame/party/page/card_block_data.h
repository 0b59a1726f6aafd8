// What the views show of one party slot: a character, two magic items and a memory.
// One card place.
#pragma once

#include <string>

#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/party/card_party_card_entity.h"
#include "data/entity/party/deck_music_data.h"
#include "data/entity/party/slot_data_entity.h"
#include "data/master/records/event.h"
#include "screen/card/card_icon_base_view.h"

namespace Lumo {

struct PartyCardData {
  // Null for an empty place.
  Shared<CardDetailParamEntity> Card() const { return isNull ? nullptr : cardData->cardDetailParamEntity; }

  bool isNull = true;
  int iCardId = -1;  // the serial
  int iCardEvo = -1;
  int iDeckListIndex = -1;
  int iCardIndex = -1;
  std::string strImage;
  SharedList<EventSpecialEffectMstRecord> lstEventEffect;
  bool isCampaignPvp = false;
  int iDeckSlotId = 0;  // the page, from 1
  int iCardSlotId = 0;
  int iSlotIndex = 0;
  Shared<ClassCardCommonData> cardData = MakeShared<ClassCardCommonData>();
};

struct ClassCardBlockData {
  static ClassCardBlockData Of(const SlotDataEntity& slot, int deckSlotId);
  // Fills the place of the entity's card index.
  void CreateCardBlockData(const Shared<CardPartyCardEntity>& cardEntity, int deckSlotId, int cardSlotId, int slot,
                           const SharedList<EventSpecialEffectMstRecord>& lstEventEffect, bool isCampaignPvp);
  PartyCardData& Place(int cardIndex);

  int slotIndex = 0;
  int iHp = 0, iHpPlus = 0, iAtk = 0, iAtkPlus = 0, iDef = 0, iDefPlus = 0;
  bool isLeader = false;
  bool isSubSlot = false;
  bool isFriend = false;
  PartyCardData cardGear, cardSupport1, cardSupport2;
  Shared<DeckMusicData> musicData = MakeShared<DeckMusicData>();
};

// "1st", "2nd", "3rd", and "th" for every other number.
std::string SlotOrdinal(int no);

}  // namespace Lumo
