// Super evolution of a fully grown card, and the special abilities that its points open, raise and reset.
// Points come from the super-evolution levels reached and go to the abilities; what an ability cost is kept on its
// record, so that a reset gives it back.
#include <algorithm>

#include "api/records/card_records.h"
#include "data/master/records/card.h"
#include "data/master/records/evolution.h"
#include "data/master/records/quest.h"
#include "data/player/records/card_records.h"
#include "data/player/records/item_records.h"
#include "data/player/records/pictorial_records.h"
#include "data/player/records/quest_records.h"
#include "data/player/records/user_records.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "server/player/stones.h"

namespace Lumo::Server {
namespace {

// Raises a fully grown card to super evolution and manages the special abilities bought with the
// points this gives. The point balance is not stored: it is the gain of the levels reached minus
// what the card's ability rows say they cost. Opening and levelling therefore check the balance,
// take the price and then write the cost on the row, while a reset just removes the row. A
// separate record per card counts the openings and survives resets, so it keeps driving the
// surcharge.
constexpr int kTopRarity = 6;
constexpr int kTopLevel = 70;
constexpr int kLeastAwakening = 4;
constexpr int kLeastExpertLevel = 2;
constexpr int kMostOpen = 10;
constexpr int kResetPrice = 50;
constexpr int kTopCardLevel = 4;  // the last level that other cards can raise an ability to

const char* const kNotReady = "超覚醒できる条件に達していません。";

// Searches the player's own cards only, so an id that is not among them is refused like an unknown
// one. The handlers call this first and can rely on a non-null card.
Shared<CardDataRecord> OwnedCard(Player& player, int64_t cardDataId) {
  const auto card = FindOwn(player, &CardDataRecord::cardDataId, cardDataId);
  if (!card) throw Refusal("カードが見つかりません。");
  return card;
}

int SerialOf(Player& player, const CardDataRecord& card) {
  return Require(FindMaster(player, &CardMstRecord::cardMstId, card.cardMstId))->serial;
}

// The stage whose first-clear reward opens super evolution for a serial.
bool HasTakenTrial(Player& player, int serial) {
  const auto condition = seq::Find(player.Master<QuestConditionsMstRecord>(), [&](const auto& row) {
    return row->conditionType == "superEvolution" && row->conditionValue == serial && row->valid == 1;
  });
  // A serial without a valid condition row has no trial to take and can never be super evolved.
  if (!condition) return false;
  const auto progress = FindOwn(player, &QuestProgressDataRecord::questSceneMstId, condition->questSceneMstId);
  // Clearing the stage is not enough: the first-clear reward must have been received as well. A
  // scene without a progress row counts as not taken.
  return progress && progress->isGetFirstClearReward == 1;
}

void CheckReady(Player& player, const CardDataRecord& card) {
  const auto master = Require(FindMaster(player, &CardMstRecord::cardMstId, card.cardMstId));
  // The bond is kept per serial, not per card, so copies of the same serial share it. It may be
  // missing, which is why the condition below tests it before reading expertLevel.
  const auto bond = FindOwn(player, &PictorialExpertDataRecord::serial, master->serial);
  // Tested first so that an evolved card gets its own message and not the general one about
  // conditions.
  if (card.superEvolutionLevel != 0) throw Refusal("すでに超覚醒しています。");
  if (master->rarity != kTopRarity || card.level != kTopLevel || card.evolutionLevel < kLeastAwakening || !bond ||
      bond->expertLevel < kLeastExpertLevel || !HasTakenTrial(player, master->serial))
    throw Refusal(kNotReady);
}

SharedList<CardSpecialAbilityDataRecord> AbilitiesOf(Player& player, int64_t cardDataId) {
  return FindAll(player.Rows<CardSpecialAbilityDataRecord>(), &CardSpecialAbilityDataRecord::cardDataId, cardDataId);
}

// If the levels reached give 5 and 3 points and two abilities cost 2 and 4, then 8 - 6 = 2 remain.
// Any code that raises an ability must add the cost to sumSpentPoint, or the points stay
// spendable.
int RemainingPoints(Player& player, const CardDataRecord& card) {
  int total = 0;
  for (const auto& level : player.Master<SuperEvolutionLevelMstRecord>()) {
    if (level->superEvolutionLevel <= card.superEvolutionLevel) total += level->gainPoint;
  }
  for (const auto& ability : AbilitiesOf(player, card.cardDataId)) total -= ability->sumSpentPoint;
  return total;
}

// What opening one more ability adds to its price, by how many the card has ever opened.
int OpeningSurcharge(int maxOpenCount) {
  // Indexed by the openings made so far: the first adds 1, the fifth (count 4) adds 4 and the
  // tenth adds 10. Counts past the table stay at 10, and resets make such counts reachable.
  constexpr int kByCount[] = {1, 1, 2, 2, 4, 6, 7, 8, 9, 10};
  return maxOpenCount >= 0 && maxOpenCount < std::ssize(kByCount) ? kByCount[maxOpenCount] : 10;
}

// The ability's master row at a level of the card's group, or a refusal.
Shared<SpecialAbilityMstRecord> LevelRow(Player& player, int serial, int specialAbilityMstId, int level) {
  // A missing serial row or a group id of 0 matches nothing, so such cards have no abilities.
  // Asking for a level past the last one also finds no row, which is how raising an ability ends.
  const auto group = FindMaster(player, &CardSerialMstRecord::cardSerialMstId, serial);
  const auto row = seq::Find(player.Master<SpecialAbilityMstRecord>(), [&](const auto& ability) {
    return ability->specialAbilityMstId == specialAbilityMstId && ability->specialAbilityLevel == level && group &&
           group->specialAbilityGroupId != 0 && ability->specialAbilityGroupId == group->specialAbilityGroupId;
  });
  if (!row) throw Refusal("これ以上強化出来ません。");
  return row;
}

// Takes the money and items of an ability's level, or refuses before taking any.
void PayLevel(Player& player, int specialAbilityMstId, int level) {
  // A level can have several price rows, for money and for items, and each matching one is
  // charged. A level without rows costs nothing here.
  const auto prices = seq::Where(player.Master<SpecialAbilityLevelPriceMstRecord>(), [&](const auto& row) {
    return row->specialAbilityMstId == specialAbilityMstId && row->specialAbilityLevel == level && row->valid == 1;
  });
  for (const auto& price : prices) {
    const bool isMoney = price->costType == "virtualMoney";
    if (!Charge(player, isMoney ? CostType::virtualMoney : CostType::item, price->objectId, price->num,
                "スペシャルアビリティ"))
      throw Refusal(isMoney ? "魔力が足りません。" : "素材が足りません。");
  }
}

void SpendPoints(Player& player, const CardDataRecord& card, int points) {
  // Only compares and writes nothing. The points count as spent once the caller has added them to
  // the ability's sumSpentPoint.
  if (RemainingPoints(player, card) < points) throw Refusal("SAポイントが足りません。");
}

// The cards that raise an ability: other cards of the serial that are unlocked and in no party.
bool IsMaterialFor(Player& player, const CardDataRecord& card, int serial, const CardDataRecord& material) {
  return material.cardDataId != card.cardDataId && !material.isProtected && SerialOf(player, material) == serial &&
         !IsInAnyParty(player, material.cardDataId);
}

// Levels without a card price give 0. LevelUp compares this with a list that is not empty, so 0
// always leads to a refusal there.
int CardsNeededFor(int targetLevel) {
  switch (targetLevel) {
    case 2:
      return 1;
    case 3:
    case 4:
      return 2;
    default:
      return 0;
  }
}

CardSuperEvolutionRes SuperEvolve(Player& player, const CardSuperEvolutionReq& request) {
  const auto card = OwnedCard(player, request.cardDataId);
  CheckReady(player, *card);
  // CheckReady has just required level 0, so this step happens once per card. It is also what
  // gives the card its first points, through RemainingPoints.
  card->superEvolutionLevel = 1;
  return {.CardData = card};
}
LUMO_ENDPOINT(Endpoints::CardSuperEvolution, SuperEvolve);

CardSpecialAbilityOpenRes Open(Player& player, const CardSpecialAbilityOpenReq& request) {
  const auto card = OwnedCard(player, request.cardDataId);
  const int serial = SerialOf(player, *card);
  // Looked up before anything is written, so an ability outside the card's group is refused here.
  const auto row = LevelRow(player, serial, request.specialAbilityMstId, 1);
  auto abilities = AbilitiesOf(player, card->cardDataId);
  if (seq::Any(abilities, [&](const auto& a) { return a->specialAbilityMstId == request.specialAbilityMstId; }))
    throw Refusal("すでに解放されています。");
  // Counts the abilities open now, whereas maxOpenCount below counts all openings ever made; a
  // reset frees a place here but does not lower the surcharge.
  if (std::ssize(abilities) >= kMostOpen) throw Refusal("スペシャルアビリティ解放数の上限に達しています。");
  const auto opened = FindOrAdd(player, &CardSpecialAbilityOpenDataRecord::cardDataId, card->cardDataId);
  // An id of 0 marks a row that FindOrAdd has just created.
  if (opened->cardSpecialAbilityOpenDataId == 0) opened->cardSpecialAbilityOpenDataId = player.NextId();
  // For a card with 4 earlier openings and a row that asks for 3 points, this is 4 + 3 = 7.
  const int cost = OpeningSurcharge(opened->maxOpenCount) + row->spentPoint;
  SpendPoints(player, *card, cost);
  PayLevel(player, request.specialAbilityMstId, 1);
  const auto ability = AddRow<CardSpecialAbilityDataRecord>(player);
  ability->cardSpecialAbilityDataId = player.NextId();
  ability->cardDataId = card->cardDataId;
  ability->specialAbilityMstId = request.specialAbilityMstId;
  ability->specialAbilityLevel = 1;
  // Includes the surcharge, so a reset gives back the full 7 of that example and not only the
  // row's 3.
  ability->sumSpentPoint = cost;
  // The ability keeps its own number in the order of openings, and the card's record moves on with
  // it.
  ability->openCount = ++opened->maxOpenCount;
  opened->updatedTime = player.Now();
  return {.UserData = player.One<UserDataRecord>(),
          .CardData = card,
          .CardSpecialAbilityDataList = AbilitiesOf(player, card->cardDataId),
          .ItemDataList = player.Rows<ItemDataRecord>(),
          .CardSpecialAbilityOpenData = opened};
}
LUMO_ENDPOINT(Endpoints::CardSpecialAbilityOpen, Open);

CardSpecialAbilityLevelUpRes LevelUp(Player& player, const CardSpecialAbilityLevelUpReq& request) {
  const auto card = OwnedCard(player, request.cardDataId);
  const int serial = SerialOf(player, *card);
  const auto ability = seq::Find(AbilitiesOf(player, card->cardDataId),
                                 [&](const auto& a) { return a->specialAbilityMstId == request.specialAbilityMstId; });
  if (!ability) throw Refusal("スペシャルアビリティが解放されていません。");
  const int target = ability->specialAbilityLevel + 1;
  const auto row = LevelRow(player, serial, request.specialAbilityMstId, target);
  // Points are needed whether the level is paid with money and items or with cards.
  SpendPoints(player, *card, row->spentPoint);
  CardSpecialAbilityLevelUpRes response;
  // Cards replace the price altogether: when any are sent, PayLevel is not called.
  if (request.materialCardDataIdList.empty()) {
    PayLevel(player, request.specialAbilityMstId, target);
  } else {
    // Duplicates are dropped before counting, so sending card 7 twice for level 3 counts as one
    // card and is refused, since two are needed.
    const auto materials = seq::Distinct(request.materialCardDataIdList);
    if (target > kTopCardLevel || std::ssize(materials) != CardsNeededFor(target))
      throw Refusal("素材にできるカードの数が合いません。");
    for (const int64_t id : materials) {
      const auto material = OwnedCard(player, id);
      if (!IsMaterialFor(player, *card, serial, *material)) throw Refusal("素材にできないカードが含まれています。");
      std::erase(player.Rows<CardDataRecord>(), material);
      response.materialCardDataIdList.push_back(id);
    }
  }
  ability->specialAbilityLevel = target;
  // Added to the earlier costs, so the row holds the sum of the opening and all raises.
  ability->sumSpentPoint += row->spentPoint;
  ability->updatedTime = player.Now();
  response.UserData = player.One<UserDataRecord>();
  response.CardData = card;
  response.CardSpecialAbilityDataList = AbilitiesOf(player, card->cardDataId);
  response.ItemDataList = player.Rows<ItemDataRecord>();
  return response;
}
LUMO_ENDPOINT(Endpoints::CardSpecialAbilityLevelUp, LevelUp);

CardSpecialAbilityResetRes Reset(Player& player, const CardSpecialAbilityResetReq& request) {
  const auto card = OwnedCard(player, request.cardDataId);
  const auto ability = seq::Find(AbilitiesOf(player, card->cardDataId),
                                 [&](const auto& a) { return a->specialAbilityMstId == request.specialAbilityMstId; });
  if (!ability) throw Refusal("スペシャルアビリティが解放されていません。");
  if (!Stones::Spend(player, kResetPrice, "スペシャルアビリティのリセット")) throw Refusal("zarが足りません。");
  // Removing the row is the whole refund, because RemainingPoints no longer subtracts its cost.
  // Money, items and cards used on it are not returned, and a later opening starts again at level
  // 1.
  std::erase(player.Rows<CardSpecialAbilityDataRecord>(), ability);
  return {.CardData = card, .CardSpecialAbilityDataList = AbilitiesOf(player, card->cardDataId)};
}
LUMO_ENDPOINT(Endpoints::CardSpecialAbilityReset, Reset);

}  // namespace
}  // namespace Lumo::Server
