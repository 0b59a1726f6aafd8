// The page of a gacha's drop rates, by rarity and by card.
#include "api/records/gacha_records.h"
#include "api/records/misc_records.h"
#include "base/format.h"
#include "base/strings.h"
#include "data/master/records/card.h"
#include "data/master/records/shop.h"
#include "server/endpoints/gacha.h"
#include "server/frame/endpoint.h"
#include "server/player/card_protection.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "server/player/texts.h"
#include "server/tables.h"

namespace Lumo::Server::Gachas {

namespace {

// Builds the page of drop rates from the same pool, rarity filter and weights that the draw uses,
// so a change to those lookups shows up in both. RateTable writes one table for the pool it is
// given, rarest cards first, and GetRatePage puts the full pool at the top and adds a table for
// each promised rarity.
std::string RateTable(Player& world, const Pool& pool) {
  std::string rows;
  for (const auto& entry :
       seq::SortedByDescending(pool, [&](const auto& each) { return CardOf(world, each->cardMstId)->rarity; })) {
    const auto card = CardOf(world, entry->cardMstId);
    rows += Format(
        R"(<tr><td style="white-space:nowrap">★{0}</td><td style="width:100%">{1} {2}</td><td style="white-space:nowrap;text-align:right">{3:F2}%</td></tr>)",
        card->rarity, card->cardSkillName, card->cardName, 100.0 * entry->weight / TotalWeight(pool));
  }
  // As wide as the page, so that the rates line up at its right edge.
  return R"(<table style="width:94%">)" + rows + "</table>";
}

WebResponse GetRatePage(Call& call) {
  Player& world = call.World();
  const Gacha gacha =
      FindMaster(world, &GachaMstRecord::gachaMstId, str::TryParseInt(call.query["gachaMstId[]"]).value_or(0));
  if (!gacha) return {"no such gacha", "text/plain", 404};
  const Pool pool = PoolOf(world, gacha);
  std::string page =
      R"(<!doctype html><meta charset="utf-8"><link rel="stylesheet" href="/site.css"><h1>提供割合</h1><h2>通常枠</h2>)" +
      RateTable(world, pool);
  const auto draws = FindAll(world.Master<GachaMstRecord>(), &GachaMstRecord::gachaType, gacha->gachaType);
  // Draws of one type can promise different rarities. Each one gets a single table however many
  // draws share it, and a draw that promises nothing has 0 and gets none.
  for (int rarity :
       seq::Distinct(seq::Select(draws, [&](const Gacha& draw) { return BonusOf(world, draw)->promisedRarity; }))) {
    if (rarity > 0)
      page += Format("<h2>★{0}以上確定枠</h2>{1}", rarity, RateTable(world, AtLeast(world, pool, rarity)));
  }
  return {page, "text/html; charset=utf-8"};
}
LUMO_ENDPOINT("/gacha-probability", GetRatePage);

}  // namespace
}  // namespace Lumo::Server::Gachas
