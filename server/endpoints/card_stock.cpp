// The reserve box: cards that wait outside the card box, whole, until they are moved back.
#include "server/endpoints/card_stock.h"

#include "api/records/stock_records.h"
#include "data/player/records/user_records.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/rows.h"

namespace Lumo::Server {

LUMO_RECORD_TYPE(ReserveCardRecord);

// Compares the id with each reserve row in turn. The id is the one the card had in the box,
// because both moves copy it along with the rest of the row.
Shared<ReserveCardRecord> FindReserve(Player& player, int64_t cardDataId) {
  return seq::Find(player.Rows<ReserveCardRecord>(), [&](const auto& card) { return card->cardDataId == cardDataId; });
}

namespace {

// Counted after repeats are dropped: 25 ids naming 20 different cards pass, 21 different cards are
// refused.
constexpr size_t kMostPerMove = 20;

// Each row is copied into a plain CardDataRecord, the type the answer's list holds, so changing
// the answer leaves the reserve as it was.
SharedList<CardDataRecord> ReserveCards(Player& player) {
  return seq::Select(player.Rows<ReserveCardRecord>(),
                     [](const Shared<ReserveCardRecord>& card) { return MakeShared<CardDataRecord>(*card); });
}

// Both moves rely on each id appearing once: a repeat would count twice against the free space,
// and its second lookup would fail because the card has already left its list.
std::vector<int64_t> Distinct(const std::vector<int64_t>& ids) {
  std::vector<int64_t> distinct = seq::Distinct(ids);
  if (distinct.empty()) throw Refusal("移動させたいキャラクターや魔道具、素材を選択してください");
  if (distinct.size() > kMostPerMove) throw Refusal("一度に移動できるのは20枚までです。");
  return distinct;
}

StockCardDataRes ListReserve(Player& player, const StockCardDataReq&) { return {{}, ReserveCards(player)}; }
LUMO_ENDPOINT(Endpoints::StockCardDataList, ListReserve);

CardToStockRes ToReserve(Player& player, const CardToStockReq& request) {
  const std::vector<int64_t> ids = Distinct(request.cardDataIdList);
  const auto user = player.One<UserDataRecord>();
  // Checked for the whole list before the first card moves. With 95 cards in a reserve of 100,
  // five more fit and six are refused.
  if (player.Rows<ReserveCardRecord>().size() + ids.size() > static_cast<size_t>(user->maxCardStock))
    throw Refusal("控えの所持数を超えるため移動できません。");
  CardToStockRes response;
  for (const int64_t id : ids) {
    const auto card = Require(FindOwn(player, &CardDataRecord::cardDataId, id));
    // A party refers to its cards by id, so a card moved out while in one would leave that party
    // pointing outside the box.
    if (IsInAnyParty(player, id)) throw Refusal("パーティに編成中のカードは移動できません。");
    auto& reserve = player.Rows<ReserveCardRecord>().emplace_back(MakeShared<ReserveCardRecord>());
    // Assigns through the base type, which covers the whole card since the reserve record adds no
    // fields.
    static_cast<CardDataRecord&>(*reserve) = *card;
    // The local pointer keeps the card alive after its row is erased, so it can still go into the
    // answer.
    std::erase(player.Rows<CardDataRecord>(), card);
    response.CardDataList.push_back(card);
  }
  return response;
}
LUMO_ENDPOINT(Endpoints::CardToStock, ToReserve);

CardFromStockRes FromReserve(Player& player, const CardFromStockReq& request) {
  const std::vector<int64_t> ids = Distinct(request.cardDataIdList);
  const auto user = player.One<UserDataRecord>();
  if (player.Rows<CardDataRecord>().size() + ids.size() > static_cast<size_t>(user->maxCard))
    throw Refusal("所持数を超えるため移動できません。");
  CardFromStockRes response;
  for (const int64_t id : ids) {
    const auto reserve = Require(FindReserve(player, id));
    // The box gets a new record with the reserve row's values, and the answer shares that record.
    const auto card = player.Rows<CardDataRecord>().emplace_back(MakeShared<CardDataRecord>(*reserve));
    std::erase(player.Rows<ReserveCardRecord>(), reserve);
    response.CardDataList.push_back(card);
  }
  return response;
}
LUMO_ENDPOINT(Endpoints::CardFromStock, FromReserve);

}  // namespace
}  // namespace Lumo::Server
