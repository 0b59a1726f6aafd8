/*
 * Builds a party page from the fixed deck rows of the master data. IsFixDeckData tells whether the
 * stage part uses such a party; GetFixDeckData looks up the rows, makes an empty page and fills
 * its slots. For the deck types that NeedsScreen names, SetPartyController has to come before
 * GetFixDeckData, since the controller makes the page.
 */
#include "outgame/party/rules/fix_deck_data_logic.h"

#include <algorithm>

#include "core/constants/common_const.h"
#include "data/entity/party/slot_data_entity.h"
#include "data/master/formation_repositories.h"
#include "data/master/quest_part_repositories.h"
#include "data/master/records/formation.h"
#include "data/player/records/card_records.h"
#include "data/player/records/deck_records.h"
#include "outgame/party/quest/party_controller.h"
#include "outgame/party/rules/party_logic.h"

namespace Lumo {
namespace {

Shared<DeckCardDataRecord> CardRow(int slot, int cardIndex, int cardMstId = 0) {
  const auto row = MakeShared<DeckCardDataRecord>();
  row->deckIndex = slot;
  row->cardIndex = cardIndex;
  row->cardMstId = cardMstId;
  return row;
}

// The record lives in memory, with no card of the player behind it.
Shared<CardDataRecord> MasterCard(int cardMstId, int level) {
  const auto card = MakeShared<CardDataRecord>();
  card->cardMstId = cardMstId;
  card->level = level;
  return card;
}

void Fill(SlotDataEntity& slot, const FixedDeckMstRecord& fixed) {
  const auto put = [&](int cardIndex, const Shared<CardDataRecord>& card, int musicMstId) {
    slot.GetCardPartyEntity(cardIndex)->CreatePartyDataFromCardMst(CardRow(fixed.deckIndex, cardIndex, card->cardMstId),
                                                                   card, musicMstId);
  };
  // The character brings evolution level, skill levels and music; the two magic items have a level
  // alone and music 0.
  const auto character = MasterCard(fixed.gearCardMstId, fixed.gearCardLevel);
  character->evolutionLevel = fixed.gearEvolutionLevel;
  character->skillLevel_1 = fixed.gearSkillLevel1;
  character->skillLevel_2 = fixed.gearSkillLevel2;
  put(CommonConst::CARDINDEX_GEAR, character, fixed.musicMstId);
  put(CommonConst::CARDINDEX_SUPPORT1, MasterCard(fixed.supportCardMstId1, fixed.supportCardLevel1), 0);
  put(CommonConst::CARDINDEX_SUPPORT2, MasterCard(fixed.supportCardMstId2, fixed.supportCardLevel2), 0);
}

}  // namespace

bool FixDeckDataLogic::IsFixDeckData() const {
  // A part without a master row counts as not fixed.
  const auto part = QuestPartMstModelRepository::Instance()->GetByMstIdAndPartNum(questSceneMstId, questPartNum);
  return part && part->isFixedDeck == 1;
}

bool FixDeckDataLogic::NeedsScreen() const {
  return battleType == PartyLogic::DeckDataTypeNormal || battleType == PartyLogic::DeckDataTypeChallengeCup;
}

void FixDeckDataLogic::SetPartyController(const Ref<PartyController>& controller) {
  // For other types the reference stays empty, which makes CreateEmptyPage build the page through
  // PartyLogic.
  if (NeedsScreen()) partyController = controller;
}

Shared<PartyDataEntity> FixDeckDataLogic::CreateEmptyPage() const {
  const auto deck = MakeShared<DeckDataRecord>();
  deck->type = battleType;
  // Deck 0 has no stored rows, so its slots start empty.
  return partyController ? partyController->createPartyDataEntity(FixDeckNo, deck)
                         : PartyLogic::CreatePartyDataEntity(FixDeckNo, DixDeckSlotNum, nullptr, deck);
}

SharedList<PartyDataEntity> FixDeckDataLogic::GetFixDeckData() const {
  // Without its screen such a party gives no page, rather than one built the other way.
  if (NeedsScreen() && !partyController) return {};
  const auto fixed =
      FixedDeckMstModelRepository::Instance()->GetFixDeckDataList(questSceneMstId, questPartNum, battleType);
  if (fixed.empty()) return {};
  const auto page = CreateEmptyPage();
  const auto slots = PartyLogic::OwnSlots(page);
  // Rows and slots are paired by position up to the shorter list: four rows and three slots fill
  // three, and slots beyond the rows stay empty.
  for (size_t i = 0; i < std::min(fixed.size(), slots.size()); ++i) {
    Fill(*slots[i], *fixed[i]);
    if (battleType == PartyLogic::DeckDataTypeNormal)
      slots[i]->SetEventSpecialEffect(CommonConst::EVENT_SPECIAL_EFFECT_QUEST, questMstId);
  }
  // Comes after the loop so that the leader skill is worked out from the filled slots.
  PartyLogic::UpdateLeaderSkill(page);
  return {page};
}

}  // namespace Lumo
