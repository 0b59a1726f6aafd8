// An endpoint of the game's server, declared once beside its records and shared by the client and the local server:
//
//   inline constexpr ApiEndpoint<CardSellReq, CardSellRes> CardSell{"/api/card/sell", {RivalData::Item}};
//
// The client posts through it and the server registers its handler with it, so both send and expect the same records
// on the same path; a handler of other records does not compile. The list names the player data that a call left
// unfinished by an earlier run may have changed, which the next start fetches again.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

namespace Lumo {

// The player data that the start-up repair can fetch again, one call each.
enum class RivalData { Item, QuestProgress, QuestOpen, Music, Pictorial, Login, Deck };

// A few of them, in the order they are fetched.
class RivalDataList {
 public:
  constexpr RivalDataList() = default;
  constexpr RivalDataList(std::initializer_list<RivalData> groups) {
    for (const RivalData group : groups) items.at(count++) = group;
  }

  constexpr const RivalData* begin() const { return items.data(); }
  constexpr const RivalData* end() const { return items.data() + count; }
  constexpr std::size_t size() const { return count; }
  constexpr bool empty() const { return count == 0; }

 private:
  std::array<RivalData, 7> items{};
  std::size_t count = 0;
};

// What every endpoint has, whatever its records.
struct EndpointInfo {
  const char* path;
  RivalDataList repairs = {};
};

// An endpoint without a request record sends none; its handler on the server takes this one.
struct NoRequest {};

template <class Req, class Res>
struct ApiEndpoint : EndpointInfo {
  using Request = Req;
  using Response = Res;

  constexpr explicit ApiEndpoint(const char* path, RivalDataList repairs = {}) : EndpointInfo{path, repairs} {}
};

}  // namespace Lumo
