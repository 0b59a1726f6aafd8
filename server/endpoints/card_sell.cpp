// Selling cards for money, normal medals and, while their event runs, event medals; the cards sold count for the
// selling mission.
#include <cmath>

#include "api/records/card_records.h"
#include "data/master/records/card.h"
#include "data/master/records/card_growth.h"
#include "data/master/records/item.h"
#include "data/master/records/music.h"
#include "data/player/records/card_records.h"
#include "data/player/records/music_data_record.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/missions.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

constexpr int kNormalMedalItemId = 1003;
constexpr int64_t kMostHeld = 999'999'999;

// The card's own row when it has one, whatever it pays; else the row of its rarity.
Shared<CardSellMstRecord> SaleRow(Player& player, const CardMstRecord& card) {
  if (const auto own = FindMaster(player, &CardSellMstRecord::cardMstId, card.cardMstId)) return own;
  return seq::Find(player.Master<CardSellMstRecord>(), [&](const auto& row) {
    return row->cardMstId == 0 && row->rarity == card.rarity && row->type == card.type &&
           row->rareBreakLevel == card.rareBreakLevel;
  });
}

// The percentage that the player's memories add to the price of a kind of card; the last memory with it counts.
float SellBonusPercent(Player& player, const std::string& type) {
  const std::string effect = type == "support" ? "UP_SUPPORT_SELL_PRICE" : "UP_GEAR_SELL_PRICE";
  float percent = 0;
  for (const auto& owned : player.Rows<MusicDataRecord>()) {
    const auto skill = FindMaster(player, &MusicSkillMstRecord::musicMstId, owned->musicMstId);
    const auto effective =
        skill ? FindMaster(player, &MusicSkillEffectiveMstRecord::musicSkillMstId, skill->musicSkillMstId) : nullptr;
    const auto level = FindMaster(player, &MusicLevelMstRecord::level, owned->level);
    if (effective && level && effective->effect == effect) percent = static_cast<float>(level->value);
  }
  return percent;
}

bool IsSellable(Player& player, const CardDataRecord& card) {
  return !card.isProtected && !IsInAnyParty(player, card.cardDataId);
}

// Adds up to the most that can be held, and sends the rest to the present box.
void PayMoney(Player& player, int& held, int64_t amount, ObtainedStuffs& obtained) {
  const int64_t total = held + amount;
  held = static_cast<int>(std::min(total, kMostHeld));
  if (total > kMostHeld)
    obtained.presentDataList.push_back(
        SendPresent(player, {"virtualMoney", 0, static_cast<int>(total - kMostHeld), "売却"}));
}

void PayItem(Player& player, int itemMstId, int64_t amount, ObtainedStuffs& obtained) {
  if (amount <= 0) return;
  const int held = CountItem(player, itemMstId);
  const int fitting = static_cast<int>(std::min<int64_t>(amount, kMostHeld - held));
  if (fitting > 0) Grant(player, {"item", itemMstId, fitting, "売却"}, obtained);
  if (amount > fitting)
    obtained.presentDataList.push_back(
        SendPresent(player, {"item", itemMstId, static_cast<int>(amount - fitting), "売却"}));
}

CardSellRes Sell(Player& player, const CardSellReq& request) {
  // No more cards can be sold than are held; a longer list is refused before any is looked up.
  if (request.cardDataId.size() > player.Rows<CardDataRecord>().size())
    throw Refusal("所持しているより多くのカードは売却できません。");
  CardSellRes response;
  response.PresentList = MakeShared<ObtainedStuffs>();
  const float gearRate = SellBonusPercent(player, "gear") / 100;
  const float supportRate = SellBonusPercent(player, "support") / 100;
  int64_t money = 0;
  int64_t normalMedals = 0;
  std::vector<std::pair<int, int>> eventMedals;  // item, count
  for (const int64_t id : seq::Distinct(request.cardDataId)) {
    const auto card = FindOwn(player, &CardDataRecord::cardDataId, id);
    if (!card || !IsSellable(player, *card)) continue;
    const auto master = Require(FindMaster(player, &CardMstRecord::cardMstId, card->cardMstId));
    const auto row = SaleRow(player, *master);
    const int price = row ? row->sellPrice : 0;
    const float rate = master->type == "support" ? supportRate : gearRate;
    money += price + static_cast<int>(std::ceil(rate * static_cast<float>(price)));
    if (row) {
      normalMedals += row->itemBonusNum;
      const auto item = FindMaster(player, &ItemMstRecord::itemMstId, row->addItemMstId);
      if (row->cardMstId != 0 && item && item->startTime <= player.Now() && player.Now() <= item->closeTime)
        eventMedals.emplace_back(item->itemMstId, row->addItemNum);
    }
    std::erase(player.Rows<CardDataRecord>(), card);
    response.priceList.push_back(MakeShared<CardSellPrice>(CardSellPrice{id, price}));
  }
  if (response.priceList.empty()) throw Refusal("売却できるカードがありません。");

  const auto user = player.One<UserDataRecord>();
  PayMoney(player, user->virtualMoney, money, *response.PresentList);
  PayItem(player, kNormalMedalItemId, normalMedals, *response.PresentList);
  for (const auto& [itemMstId, count] : eventMedals) PayItem(player, itemMstId, count, *response.PresentList);
  response.achievementMissionTitleList =
      AdvanceGrowthMissions(player, "CARD_SELL", static_cast<int>(response.priceList.size()));
  response.UserData = user;
  return response;
}
LUMO_ENDPOINT(Endpoints::CardSell, Sell);

}  // namespace
}  // namespace Lumo::Server
