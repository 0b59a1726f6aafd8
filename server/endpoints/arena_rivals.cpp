/*
 * Builds arena opponents from table rows and works out the figures of an arena battle: formation
 * raises, EX damage, rank changes and the distance between ranks. RivalEntity gives a table rival
 * the same kinds of records a player's party has, and RivalMembers turns those records into battle
 * members, so the rival shown and the rival fought come from one source. SupportCards yields the
 * list that ExAttackDamageOf and WithSubUnit work on. Nothing here changes the player's records.
 */
#include "server/endpoints/arena_rivals.h"

#include <cstdlib>
#include <limits>

#include "data/master/records/card.h"
#include "data/master/records/formation.h"
#include "data/master/records/pvp.h"
#include "data/player/records/card_records.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/pictorial_records.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server {
namespace {

// This rank needs a name of its own because RankAfter cannot reach it by counting ids.
constexpr char kTopRank[] = "M1";

Shared<CardDataRecord> RivalCard(Player& player, int64_t cardDataId, int cardMstId, int level) {
  const auto master = Require(FindMaster(player, &CardMstRecord::cardMstId, cardMstId));
  // The level is held to the card's own maximum, since a rival's row has one level for all its
  // cards: 80 becomes 60 for a card that ends at 60.
  return MakeShared<CardDataRecord>(CardDataRecord{.cardDataId = cardDataId,
                                                   .cardMstId = cardMstId,
                                                   .level = std::min(level, master->maxLevel),
                                                   .skillLevel_1 = 1,
                                                   .skillLevel_2 = 1});
}

// The size of the largest set of cards that share a value in `column`: 2 for the values 7, 7 and
// 9, and 0 for an empty list. Taking the column as a member pointer lets one function count by
// character and by series.
int LargestGroup(const SharedList<CardMstRecord>& cards, int CardMstRecord::* column) {
  int largest = 0;
  for (const auto& group : seq::GroupBy(cards, [&](const auto& card) { return (*card).*column; }))
    largest = std::max(largest, seq::Size(group.second));
  return largest;
}

}  // namespace

OpponentPvpUserEntity RivalEntity(Player& player, const PvpOpponentRecord& rival, int ranking) {
  OpponentPvpUserEntity entity;
  entity.UserData = MakeShared<UserDataRecord>();
  entity.UserData->userId = rival.userId;
  entity.UserData->name = rival.name;
  entity.UserData->level = rival.level;
  entity.UserData->userIconMstId = rival.userIconMstId;
  entity.UserData->symbolMstId = rival.symbolMstId;
  // A rival has a single party, so its user id serves as the deck's id as well.
  entity.DeckData = MakeShared<DeckDataRecord>(
      DeckDataRecord{.deckDataId = rival.userId, .deckIndex = 1, .userId = rival.userId, .type = "pvp_2"});
  const int characters[kArenaSlots] = {rival.cardMstId_1, rival.cardMstId_2, rival.cardMstId_3, rival.cardMstId_4,
                                       rival.cardMstId_5};
  for (int slot = 1; slot <= kArenaSlots; ++slot) {
    const int cardMstId = characters[slot - 1];
    for (int cardIndex = 1; cardIndex <= 2; ++cardIndex) {
      // A slot without a character stays empty altogether, support card included. Filled slots all
      // get the same support card.
      const int mstId = cardMstId == 0 ? 0 : cardIndex == 1 ? cardMstId : rival.supportCardMstId;
      // Makes ids that are unique within the rival and the same on each call: rival 501, slot 3,
      // second card gives 50132. The id is widened before the multiplication so that a large user
      // id does not overflow.
      const int64_t cardDataId = mstId == 0 ? 0 : int64_t{rival.userId} * 100 + slot * 10 + cardIndex;
      entity.DeckCardDataList.push_back(
          MakeShared<DeckCardDataRecord>(DeckCardDataRecord{.deckCardDataId = cardDataId,
                                                            .deckDataId = rival.userId,
                                                            .deckUnitDataId = rival.userId * 10 + slot,
                                                            .deckIndex = slot,
                                                            .cardIndex = cardIndex,
                                                            .userId = rival.userId,
                                                            .cardDataId = cardDataId,
                                                            .cardMstId = mstId}));
      // An empty slot is still listed in the deck with zero ids, but it has no card and adds no
      // cost.
      if (mstId == 0) continue;
      // The support card has half the main card's level, rounded down: 45 gives 22.
      const auto card = RivalCard(player, cardDataId, mstId, cardIndex == 1 ? rival.cardLevel : rival.cardLevel / 2);
      card->userId = rival.userId;
      entity.CardDataList.push_back(card);
      entity.DeckData->cost += Require(FindMaster(player, &CardMstRecord::cardMstId, mstId))->cost;
    }
  }
  entity.RankingData = MakeShared<PvpRankingEntity>(PvpRankingEntity{.rank = ranking});
  // An unknown formation is sent with an empty name instead of failing the whole entity.
  const auto formation = FindMaster(player, &FormationMstRecord::formationMstId, rival.formationMstId);
  entity.FormationData = MakeShared<OpponentPvpFormationDataEntity>(
      OpponentPvpFormationDataEntity{.formationMstId = rival.formationMstId,
                                     .userId = rival.userId,
                                     .level = rival.formationLevel,
                                     .formationName = formation ? formation->formationName : ""});
  return entity;
}

// Rebuilds the members from the entity's deck rows. The ranking is passed as 0 because it is not
// used here.
std::vector<PartyMember> RivalMembers(Player& player, const PvpOpponentRecord& rival) {
  const auto entity = RivalEntity(player, rival, 0);
  std::vector<PartyMember> members;
  for (const auto& slot : entity.DeckCardDataList) {
    if (slot->cardDataId == 0) continue;
    const auto card = Find(entity.CardDataList, &CardDataRecord::cardDataId, slot->cardDataId);
    // Relies on RivalEntity listing a slot's main card directly before its support card: the first
    // opens the member, the second joins it. Slot numbers are kept, so with slot 2 empty the
    // members stand in 1, 3, 4 and 5.
    if (slot->cardIndex == 1) members.push_back({.slot = slot->deckIndex});
    if (!members.empty() && members.back().slot == slot->deckIndex) members.back().cards.push_back(card);
  }
  return members;
}

SharedList<FormationData> FormationOf(Player& player, int formationMstId, int level) {
  const auto formation = FindMaster(player, &FormationMstRecord::formationMstId, formationMstId);
  const auto raises = seq::Find(player.Master<FormationLevelMstRecord>(), [&](const auto& row) {
    return row->formationMstId == formationMstId && row->level == level;
  });
  SharedList<FormationData> positions;
  // Without the formation or a row for its level there are no positions, and so no raises.
  if (!formation || !raises) return positions;
  for (int position = 1; position <= formation->front + formation->back; ++position) {
    // Positions are numbered from the front: with 2 in front and 3 at the back, 1 and 2 get the
    // front values and 3 to 5 the back values.
    const bool isFront = position <= formation->front;
    positions.push_back(
        MakeShared<FormationData>(FormationData{.position = position,
                                                .atkBuff = isFront ? raises->frontAtkValue : raises->backAtkValue,
                                                .defBuff = isFront ? raises->frontDefValue : raises->backDefValue}));
  }
  return positions;
}

Shared<UserFormationDataRecord> PlayerFormation(Player& player, const DeckDataRecord& deck) {
  return FindOwn(player, &UserFormationDataRecord::userFormationDataId, deck.userFormationDataId);
}

// The cards keep the order of their places, while empty places and cards the player does not own
// are left out. The first entry may therefore come from a later place; WithSubUnit fields that
// one.
SharedList<CardDataRecord> SupportCards(Player& player, int deckDataId) {
  SharedList<CardDataRecord> cards;
  const auto ex = FindOwn(player, &ExUserDeckDataRecord::deckDataId, deckDataId);
  if (!ex) return cards;
  for (const int64_t id :
       {ex->cardDataId_1, ex->cardDataId_2, ex->cardDataId_3, ex->cardDataId_4, ex->cardDataId_5, ex->cardDataId_6}) {
    if (const auto card = id == 0 ? nullptr : FindOwn(player, &CardDataRecord::cardDataId, id)) cards.push_back(card);
  }
  return cards;
}

// The EX attack's damage in percent: 100, raised by the support members that share a character or a series and by
// those at level 70, the raise corrected by the members' bonds.
int ExAttackDamageOf(Player& player, const SharedList<CardDataRecord>& support) {
  const SharedList<CardMstRecord> masters = seq::Select(support, [&](const auto& card) {
    return Require(FindMaster(player, &CardMstRecord::cardMstId, card->cardMstId));
  });
  // Matches the exact count, not the nearest lower one, so a count without a row gives no bonus
  // row at all.
  const auto bonusOf = [&](int count) {
    return seq::Find(player.Master<PvpExDeckDamageBonusMstRecord>(),
                     [count](const auto& row) { return row->count == count; });
  };
  const auto byCharacter = bonusOf(LargestGroup(masters, &CardMstRecord::characterMstId));
  const auto bySerial = bonusOf(LargestGroup(masters, &CardMstRecord::serial));
  const auto byLevel = bonusOf(seq::Count(support, [](const auto& card) { return card->level >= 70; }));
  // Added up per card, not per family: two cards of a family whose bond is at level 10 contribute
  // 20.
  const int expertLevel = seq::Sum(masters, [&](const auto& card) {
    const auto bond = FindOwn(player, &PictorialExpertDataRecord::serial, card->serial);
    return bond ? bond->expertLevel : 0;
  });
  Shared<PvpExDeckDamageCorrectionMstRecord> correction;
  for (const auto& row : player.Master<PvpExDeckDamageCorrectionMstRecord>()) {
    // The last row within reach wins, so the table has to be in ascending order of
    // totalExpertLevel. With rows at 0, 50 and 100, a total of 70 takes the one at 50.
    if (row->totalExpertLevel <= expertLevel) correction = row;
  }
  // One missing row is enough to leave the damage at its base, even if the other bonuses were
  // found.
  if (!byCharacter || !bySerial || !byLevel || !correction) return 100;
  // The correction scales only the raise, and the fraction is cut off: rates of 10, 5 and 6 with a
  // correction of 1.5 give 31.5, so the result is 131.
  return 100 + static_cast<int>(correction->rate * (byCharacter->sameCharacterMstIdEffectRate +
                                                    bySerial->sameSerialEffectRate + byLevel->level70EffectRate));
}

std::vector<PartyMember> WithSubUnit(std::vector<PartyMember> members, const SharedList<CardDataRecord>& support) {
  // The sub unit stands in the slot after the regular five and brings only its one card. An empty
  // support list adds nobody.
  if (!support.empty()) members.push_back({.slot = kArenaSlots + 1, .cards = {support.front()}});
  return members;
}

// Moves the rank a step at a time until the points fit it, so one result can cross several ranks:
// 250 points pass promotion marks of 100 and 200 and stop at one of 300. The number of steps is
// limited to the number of ranks, which ends the loop even if the marks would send a rank up and
// down again.
std::string RankAfter(Player& player, std::string rank, int point) {
  for (int step = 0; step < static_cast<int>(player.Master<PvpRankMstRecord>().size()); ++step) {
    const auto row = FindMaster(player, &PvpRankMstRecord::rank, rank);
    if (!row) return rank;
    // A smaller id is a higher rank, except between S1 and M1, which are joined by name in both
    // directions.
    const int higherId = rank == "S1" ? Require(FindMaster(player, &PvpRankMstRecord::rank, kTopRank))->pvpRankMstId
                                      : row->pvpRankMstId - 1;
    const auto higher = rank == kTopRank ? nullptr : FindMaster(player, &PvpRankMstRecord::pvpRankMstId, higherId);
    const auto lower = rank == kTopRank ? FindMaster(player, &PvpRankMstRecord::rank, std::string("S1"))
                                        : FindMaster(player, &PvpRankMstRecord::pvpRankMstId, row->pvpRankMstId + 1);
    // A promotionPoint of 0 means the rank cannot be left upwards. Promotion is tested before
    // demotion.
    if (higher && row->promotionPoint > 0 && point >= row->promotionPoint) {
      rank = higher->rank;
    } else if (lower && point < row->demotionPoint) {
      rank = lower->rank;
    } else {
      return rank;
    }
  }
  return rank;
}

PvpUserEntity OwnRankingUser(Player& player, const Shared<CardDataRecord>& leader) {
  const auto& me = *player.One<UserDataRecord>();
  PvpUserEntity user{.userId = static_cast<int>(player.Id()),
                     .name = me.name,
                     .level = me.level,
                     .userIconMstId = me.userIconMstId,
                     .symbolMstId = me.symbolMstId};
  // Without a leader the entity goes out with no card map.
  if (!leader) return user;
  user.CardDataMap = MakeShared<PvpCardDataMapEntity>();
  user.CardDataMap->GearCardData = MakeShared<PvpCardDataEntity>(PvpCardDataEntity{
      .cardMstId = leader->cardMstId, .level = leader->level, .evolutionLevel = leader->evolutionLevel});
  return user;
}

int RankDistance(Player& player, const std::string& rank, const std::string& otherRank) {
  const auto order = [&](const std::string& name) {
    const auto row = FindMaster(player, &PvpRankMstRecord::rank, name);
    // An unknown rank is placed behind the known ones. The 16-bit maximum is large enough for that
    // and leaves room for the subtraction in int.
    return row ? row->viewOrder : std::numeric_limits<int16_t>::max();
  };
  return std::abs(order(rank) - order(otherRank));
}

SharedList<PvpOpponentRecord> RivalsByDistance(Player& player, const std::string& rank) {
  // Nearest first. The distance has no sign, so rivals two ranks above and two below count as
  // equally near.
  return seq::SortedBy(player.Master<PvpOpponentRecord>(),
                       [&](const auto& rival) { return RankDistance(player, rank, rival->rank); });
}

int LimitedArenaSymbolOf(Player& player, int userId) {
  const auto rival = FindMaster(player, &LimitedArenaRivalRecord::userId, userId);
  // A user who is not one of the table's rivals gets 0.
  return rival ? rival->limitedArenaSymbolType : 0;
}

}  // namespace Lumo::Server
