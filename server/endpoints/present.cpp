// The two present boxes: the waiting presents and the received ones, 100 a page, and receiving them. The box of what
// premium stones bought holds the presents marked with `directionFlg`.
#include "api/records/present_records.h"
#include "data/master/records/card.h"
#include "server/frame/endpoint.h"
#include "server/frame/numbers.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"

namespace Lumo::Server {

namespace {

constexpr int kPageSize = 100;
constexpr int kMostOfAnItem = 999'999'999;

enum class Box { Present, Gacha };
enum class Shelf { Waiting, Received };

DateTime ExpiryOf(const PresentDataRecord& present) { return present.createdTime.AddSeconds(present.expiredTime); }

bool IsIn(const PresentDataRecord& present, Box box, Shelf shelf, DateTime now) {
  if (present.directionFlg != (box == Box::Gacha)) return false;
  if (shelf == Shelf::Received) return present.receivedTime != DateTime();
  return present.receivedTime == DateTime() && (box == Box::Gacha || now < ExpiryOf(present));
}

// The record as the client reads it: seconds left until it expires.
Shared<PresentDataRecord> ForClient(const PresentDataRecord& present, DateTime now) {
  auto copy = MakeShared<PresentDataRecord>(present);
  copy->expiredTime = static_cast<int>(std::max<double>((ExpiryOf(present) - now).TotalSeconds(), 0));
  return copy;
}

// Newest first unless "ASC" is asked for. Presents are ordered by id, received ones by when they were received.
template <class Res>
Res Page(Player& player, Box box, Shelf shelf, int page, const std::string& order) {
  auto rows = seq::Where(player.Rows<PresentDataRecord>(),
                         [&](const auto& present) { return IsIn(*present, box, shelf, player.Now()); });
  const bool isAscending = order == "ASC";
  std::ranges::stable_sort(rows, [&](const auto& a, const auto& b) {
    const auto key = [&](const auto& p) {
      return shelf == Shelf::Received ? p->receivedTime.Ticks() : p->presentDataId;
    };
    return isAscending ? key(a) < key(b) : key(a) > key(b);
  });
  Res response{.count = seq::Size(rows)};
  const PageSpan span = PageOf(page, rows.size(), kPageSize);
  for (size_t index = span.first; index < span.last; ++index)
    response.PresentDataList.push_back(ForClient(*rows[index], player.Now()));
  return response;
}

std::string OrderOf(const Shared<PresentSortOrder>& order) { return order ? order->presentDataId : ""; }
std::string OrderOf(const Shared<HistorySortOrder>& order) { return order ? order->receivedTime : ""; }

// A card needs a free slot and an item room under its maximum; the others always fit. What does not fit stays.
bool Fits(Player& player, const PresentDataRecord& present) {
  if (present.presentType == "card") return FreeCardSlots(player) >= present.num;
  if (present.presentType == "item") return int64_t{CountItem(player, present.objectId)} + present.num <= kMostOfAnItem;
  return true;
}

// At most one page of presents is received at once.
PresentReceiveDataRes Receive(Player& player, Box box, const std::vector<int64_t>& ids) {
  if (ids.size() > static_cast<size_t>(kPageSize)) throw Refusal("一度に受け取れるプレゼントは100件までです。");
  ObtainedStuffs obtained;
  PresentReceiveDataRes response;
  for (int64_t id : ids) {
    // Another player's present, or one that never was, is no stale list's: the request is forged.
    const auto present = FindOwn(player, &PresentDataRecord::presentDataId, id);
    if (!present) throw Refusal("このプレゼントは受け取れません。");
    if (!IsIn(*present, box, Shelf::Waiting, player.Now()) || !Fits(player, *present)) continue;
    present->receivedTime = player.Now();
    Grant(player, {present->presentType, present->objectId, present->num, present->comment}, obtained);
    if (present->presentType == "symbol")
      response.userSymbolDataList.push_back(FindOwn(player, &UserSymbolDataRecord::symbolMstId, present->objectId));
    response.receivedPresentDataIdList.push_back(id);
  }
  response.CardDataList = obtained.cardDataList;
  response.ItemDataList = obtained.itemDataList;
  response.UserData = obtained.userData;
  response.userIconDataList = obtained.userIconDataList;
  return response;
}

PresentDataRes ListPresents(Player& player, const PresentDataReq& request) {
  return Page<PresentDataRes>(player, Box::Present, Shelf::Waiting, request.page, OrderOf(request.order));
}
LUMO_ENDPOINT(Endpoints::PresentData, ListPresents);

PresentDataRes ListGachaPresents(Player& player, const PresentDataReq& request) {
  return Page<PresentDataRes>(player, Box::Gacha, Shelf::Waiting, request.page, OrderOf(request.order));
}
LUMO_ENDPOINT(Endpoints::GachaPresentData, ListGachaPresents);

PresentHistoryDataRes ListHistory(Player& player, const PresentHistoryDataReq& request) {
  return Page<PresentHistoryDataRes>(player, Box::Present, Shelf::Received, request.page, OrderOf(request.order));
}
LUMO_ENDPOINT(Endpoints::HistoryData, ListHistory);

PresentHistoryDataRes ListGachaHistory(Player& player, const PresentHistoryDataReq& request) {
  return Page<PresentHistoryDataRes>(player, Box::Gacha, Shelf::Received, request.page, OrderOf(request.order));
}
LUMO_ENDPOINT(Endpoints::GachaHistoryData, ListGachaHistory);

PresentReceiveDataRes ReceivePresents(Player& player, const PresentReceiveDataReq& request) {
  return Receive(player, Box::Present, request.presentDataId);
}
LUMO_ENDPOINT(Endpoints::PresentReceive, ReceivePresents);

PresentReceiveDataRes ReceiveGachaPresents(Player& player, const PresentReceiveDataReq& request) {
  return Receive(player, Box::Gacha, request.presentDataId);
}
LUMO_ENDPOINT(Endpoints::GachaPresentReceive, ReceiveGachaPresents);

}  // namespace

}  // namespace Lumo::Server
