// An endpoint of the game's server, declared once beside its records and shared by the client and the local server.
// Each family's endpoints are rows of a list (card_endpoints.def beside card_records.h):
//
//   LUMO_API(CardSell, CardSellReq, CardSellRes, "/api/card/sell", Item)
//
// The client posts through it and the server registers its handler with it, so both send and expect the same records
// on the same path; a handler of other records does not compile. The names after the path say what of the player the
// call can change: the groups of the player data that its answer holds or the server changes, the rows that a read
// makes the first time it is asked (a season's standing, a default party) among them. A row that changes nothing says
// Nothing, and a row that says neither does not compile. A call that changes something offers to send the same request
// again when its answer is lost, which the server answers from its kept answer; and a call that was left unfinished
// has those groups fetched again before they are shown. Every row is also in every_endpoint.def, from
// which the start-up repair, the server's check of its handlers and the tests read them.
//
// A path has one row, except where several request records share it. Then the first is LUMO_API_SHARED, which says
// what the path's calls change as LUMO_API does, and each other names it: LUMO_API_ALSO for one that gets the same
// answer, LUMO_API_READ_AS for one that reads that answer as another record; both change what the first says. One
// handler takes them all, and the server checks that its request reads each of theirs. A LUMO_API_READ_AS row ends with
// the fields that its caller reads, and the server does not start unless the answer sends each of them, of a kind that
// the row's record reads:
//
//   LUMO_API_READ_AS(ChallengeCupRematch, ChallengeCupUserDataReq, ChallengeCupMatchRes, ChallengeCupRematching,
//                    ChallengeCupBattleData)
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

namespace Lumo {

// What of the player a call can change. The groups up to Deck are kept by the client and fetched again, one call each,
// after a call that was left unfinished; the others are fetched by the screens that show them whenever they open.
// Nothing is no group: it says that the call changes nothing.
enum class RivalData {
  Item,
  QuestProgress,
  QuestOpen,
  QuestLimit,  // the day's plays of the quests that allow so many a day, or as many as a key opens
  Music,
  Pictorial,
  Login,
  Deck,
  Card,
  User,
  Arena,
  Cup,
  LimitedArena,
  Raid,
  Labyrinth,
  Mission,
  Present,
  Friend,
  Gacha,
  Nothing
};

// A few of them, in the order they are fetched.
class RivalDataList {
 public:
  constexpr RivalDataList() = default;
  constexpr RivalDataList(std::initializer_list<RivalData> groups) : declared(groups.size() > 0) {
    for (const RivalData group : groups) {
      if (group != RivalData::Nothing) items.at(count++) = group;
    }
  }

  constexpr const RivalData* begin() const { return items.data(); }
  constexpr const RivalData* end() const { return items.data() + count; }
  constexpr std::size_t size() const { return count; }
  constexpr bool empty() const { return count == 0; }
  // Whether the row said what the call changes, if only Nothing.
  constexpr bool IsDeclared() const { return declared; }

 private:
  std::array<RivalData, 8> items{};
  std::size_t count = 0;
  bool declared = false;
};

// What every endpoint has, whatever its records.
struct EndpointInfo {
  const char* path;
  RivalDataList repairs = {};
  // For one of several request records on a path, the first of them.
  const EndpointInfo* first = nullptr;
  // For one that reads the first's answer as another record: the fields that it reads, separated by commas.
  const char* reads = nullptr;
};

// An endpoint without a request record sends none; its handler on the server takes this one.
struct NoRequest {};

// `Res` is what the caller gets, `Sent` what the server sends: the same record but where an answer is read as another.
template <class Req, class Res, class Sent = Res>
struct ApiEndpoint : EndpointInfo {
  using Request = Req;
  using Response = Res;
  using Answer = Sent;

  constexpr explicit ApiEndpoint(const char* path, RivalDataList repairs = {}) : EndpointInfo{path, repairs} {}

 protected:
  constexpr explicit ApiEndpoint(const EndpointInfo& info) : EndpointInfo(info) {}
};

// One of several request records on one path, all taken by one handler.
template <class Req, class Res, class Sent = Res>
struct SharedPathEndpoint : ApiEndpoint<Req, Res, Sent> {
  // The first on its path.
  constexpr SharedPathEndpoint(const char* path, RivalDataList repairs) : ApiEndpoint<Req, Res, Sent>(path, repairs) {}
  // Another on the path of `first`, answered as it is, and changing what it changes; `reads` names the fields read
  // when Res is not that answer.
  template <class FirstReq, class FirstRes>
  constexpr explicit SharedPathEndpoint(const SharedPathEndpoint<FirstReq, FirstRes, Sent>& first,
                                        const char* reads = nullptr)
      : ApiEndpoint<Req, Res, Sent>(EndpointInfo{first.path, first.repairs, &first, reads}) {}
};

// Each name is one of RivalData.
#define LUMO_REPAIRS(...)                      \
  [] {                                         \
    using enum ::Lumo::RivalData;              \
    return ::Lumo::RivalDataList{__VA_ARGS__}; \
  }()

// The rows of the lists, as declarations. A file that reads the lists for something else defines them anew.
#define LUMO_API(name, Req, Res, path, ...)                                             \
  inline constexpr ::Lumo::ApiEndpoint<Req, Res> name{path, LUMO_REPAIRS(__VA_ARGS__)}; \
  static_assert(name.repairs.IsDeclared(), "the row of " #name " says what its call changes, or Nothing");
#define LUMO_API_SHARED(name, Req, Res, path, ...)                                             \
  inline constexpr ::Lumo::SharedPathEndpoint<Req, Res> name{path, LUMO_REPAIRS(__VA_ARGS__)}; \
  static_assert(name.repairs.IsDeclared(), "the row of " #name " says what its calls change, or Nothing");
#define LUMO_API_ALSO(name, Req, Res, first) inline constexpr ::Lumo::SharedPathEndpoint<Req, Res> name{first};
#define LUMO_API_READ_AS(name, Req, Res, first, ...)                                                        \
  inline constexpr ::Lumo::SharedPathEndpoint<Req, Res, std::remove_cvref_t<decltype(first)>::Answer> name{ \
      first, #__VA_ARGS__};

}  // namespace Lumo
