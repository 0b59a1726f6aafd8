/*
 * Turns a saved deck, a quest's fixed deck or a friend's support into the same PartyMember form,
 * then has Unit, SongEffects and LeaderSkillOf resolve each into what the battle is sent. Order
 * carries meaning on the way: the first card of a member is its character, and the first member on
 * the field is the leader. Both member functions therefore sort by slot before BattleDeck reads
 * their result.
 */
#include "server/battle/battle_deck.h"

#include "data/master/records/formation.h"
#include "data/player/records/card_records.h"
#include "data/player/records/music_data_record.h"
#include "server/battle/battle_unit.h"
#include "server/player/decks.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

namespace Wire = Model::Battle;

SharedList<CardDataRecord> CardsInSlot(Player& player, int deckDataId, int slot) {
  const auto places = FindAll(CardsOf(player, deckDataId), &DeckCardDataRecord::deckIndex, slot);
  SharedList<CardDataRecord> cards;
  for (const auto& place : seq::SortedBy(places, [](const auto& row) { return row->cardIndex; })) {
    const auto card = FindOwn(player, &CardDataRecord::cardDataId, place->cardDataId);
    if (card) cards.push_back(card);
    // If the card in the lowest place is not found, the result stays empty and MembersOfDeck drops
    // the slot. A later card that is not found is only skipped, so the next one moves up.
    if (cards.empty()) break;  // magic items do nothing without a character
  }
  return cards;
}

Shared<CardDataRecord> LentCard(int cardMstId, int level) {
  return MakeShared<CardDataRecord>(CardDataRecord{.cardMstId = cardMstId, .level = level});
}

std::vector<PartyMember> InSlotOrder(const std::vector<PartyMember>& members) {
  return seq::SortedBy(members, [](const PartyMember& member) { return member.slot; });
}

}  // namespace

std::vector<PartyMember> MembersOfDeck(Player& player, int deckDataId) {
  std::vector<PartyMember> members;
  for (const auto& slot : UnitsOf(player, deckDataId)) {
    PartyMember member{slot->deckIndex, CardsInSlot(player, deckDataId, slot->deckIndex)};
    if (member.cards.empty()) continue;
    // Without an owned song the id stays 0, and Unit falls back on the character's default song.
    if (const auto song = FindOwn(player, &MusicDataRecord::musicDataId, slot->musicDataId)) {
      member.musicMstId = song->musicMstId;
      member.musicLevel = song->level;
    }
    member.abilities = FindAll(player.Rows<CardSpecialAbilityDataRecord>(), &CardSpecialAbilityDataRecord::cardDataId,
                               member.cards[0]->cardDataId);
    members.push_back(member);
  }
  return InSlotOrder(members);
}

std::vector<PartyMember> MembersOfFixedDeck(Player& player, int questSceneMstId, int partNum) {
  std::vector<PartyMember> members;
  for (const auto& row : player.Master<FixedDeckMstRecord>()) {
    // A row without a character is left out even if it names support cards.
    if (row->questSceneMstId != questSceneMstId || row->partNum != partNum || row->gearCardMstId == 0) continue;
    const auto character = LentCard(row->gearCardMstId, row->gearCardLevel);
    character->evolutionLevel = row->gearEvolutionLevel;
    character->skillLevel_1 = row->gearSkillLevel1;
    character->skillLevel_2 = row->gearSkillLevel2;
    const SharedList<CardDataRecord> cards = {character, LentCard(row->supportCardMstId1, row->supportCardLevel1),
                                              LentCard(row->supportCardMstId2, row->supportCardLevel2)};
    // Support cards with the id 0 are dropped here, so a lone second one becomes the first magic
    // item.
    members.push_back(
        {row->deckIndex, seq::Where(cards, [](const auto& card) { return card->cardMstId != 0; }), row->musicMstId});
  }
  return InSlotOrder(members);
}

Shared<Wire::DeckData> BattleDeck(Player& player, const std::vector<PartyMember>& members, int fieldSlots) {
  const auto deck = MakeShared<Wire::DeckData>();
  for (const PartyMember& member : members) {
    (member.slot <= fieldSlots ? deck->allyUnitData : deck->subUnitData).push_back(Unit(player, member));
    seq::Append(deck->musicSkillData, SongEffects(player, member));
  }
  // A party saved empty, or with its first slot off the field, has no leader to fight with.
  if (deck->allyUnitData.empty()) throw Refusal("パーティにカードが編成されていません。");
  // This must follow the check above, since front() needs a unit on the field.
  deck->leaderSkillData = LeaderSkillOf(player, *deck->allyUnitData.front());
  return deck;
}

Shared<Wire::FriendData> BattleFriend(Player& player, const QuestFriendListDataRecord& support) {
  const auto unit =
      Unit(player,
           {.cards = support.cardList, .musicMstId = support.musicMstId, .abilities = support.specialAbilityDataList});
  return MakeShared<Wire::FriendData>(unit, LeaderSkillOf(player, *unit));
}

}  // namespace Lumo::Server
