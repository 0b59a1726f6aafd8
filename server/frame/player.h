// What a handler works on. A Player is one account's state: any record type can be kept in it, as one row or as a list,
// and whatever a call has changed is saved in that call's one transaction. Date-times are kept to the second.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>

#include "base/http_headers.h"
#include "base/random.h"
#include "base/record.h"
#include "server/frame/accounts_made.h"
#include "server/frame/game_data.h"

namespace Lumo::Server {

class Call;

class Store;

enum class AccountKind { Fresh, Veteran };

// Thrown by a handler: the call changes nothing and is answered with this error.
struct Refusal : std::runtime_error {
  // A request that is wrong or cannot be granted. The client shows the reason as a toast.
  static constexpr int kBadRequest = 100;
  static constexpr int kNotLoggedIn = 40001;
  static constexpr int kBadSignature = 40002;
  static constexpr int kInternalError = 50000;

  Refusal(int resultCode, const std::string& reason) : runtime_error(reason), code(resultCode) {}
  explicit Refusal(const std::string& reason) : Refusal(kBadRequest, reason) {}

  int code;
  int httpStatus = 200;
};

class Player {
 public:
  Player(Call& owner, uint32_t userId) : call(owner), id(userId) {}

  uint32_t Id() const { return id; }

  template <class T>
  SharedList<T>& Rows() {
    return Document<SharedList<T>>(TypeOf<T>().name + "[]");
  }
  // Made on first use.
  template <class T>
  Shared<T>& One() {
    return Named<T>(TypeOf<T>().name);
  }
  // One of many rows of a type, by a name of its own, for rows that a call reads only a few of. Made on first use.
  template <class T>
  Shared<T>& Named(const std::string& name) {
    auto& row = Document<Shared<T>>(name);
    if (!row) row = MakeShared<T>();
    return row;
  }
  // Such a row as it stands: null where none was made, and a look for it makes none, so that a name that a stranger
  // sends stores nothing. Set to null, the row is gone.
  template <class T>
  Shared<T>& Found(const std::string& name) {
    return Document<Shared<T>>(name);
  }

  // Shorthands for the call's own.
  DateTime Now() const;
  int NextId();
  Lumo::Random& Random();
  const GameData& Data() const;
  template <class T>
  const SharedList<T>& Master() const {
    return Data().Table<T>();
  }
  void SetHeader(const std::string& name, std::string value);
  Player& Other(uint32_t userId);
  Player& World();
  bool TakesDevelopmentCalls() const;

  Call& call;

 private:
  friend class Call;

  struct Loaded {
    const TypeInfo* type = nullptr;
    std::shared_ptr<void> value;
    std::string stored;
    std::string made;  // packed as it was made, for one never stored
    std::shared_ptr<void> (*make)() = nullptr;
  };
  // A document never stored that holds only a new record with its fields as they begin, as a call that only looked
  // makes one: it was set up rather than changed.
  static bool IsSetUp(const Loaded& loaded, std::string_view packed);

  template <class T>
  T& Document(const std::string& name) {
    return *static_cast<T*>(Load(name, TypeOf<T>(), [] { return std::shared_ptr<void>(new T()); }));
  }
  void* Load(const std::string& name, const TypeInfo& type, std::shared_ptr<void> (*make)());
  void Save();

  uint32_t id;
  std::map<std::string, Loaded> documents;
};

// The login that a player's calls are checked against.
struct Session {
  std::string uuid;
  std::string publicKey;
  std::string sessionId;
  bool isBanned = false;
};
LUMO_RECORD(Session, void, uuid, publicKey, sessionId, isBanned);

// What stays the same from call to call.
struct ServerState {
  Store& store;
  const GameData& data;
  Lumo::Random& random;
  AccountKind newAccounts;
  bool isUnderMaintenance;
  bool takesDevelopmentCalls;
  AccountsMade& accountsMade;
};

// Work that costs much and needs nothing of the server's state but its input, as a password's hash: what a handler
// asks of Call::Costly. It is done outside the one lock, within a bound (costly_work.h).
struct CostlyWork {
  std::string input;
  std::string (*work)(const std::string& input) = nullptr;
  // The player's account whose known device signed the call, which waits for its turn as a player's; none for a call
  // that nothing signed or that an account made lately signed, which waits among the strangers' by its peer's address.
  std::optional<uint32_t> account;
};

// One request while it is being served.
class Call {
 public:
  Call(const ServerState& serverState, DateTime time) : server(serverState), now(time) {}

  DateTime Now() const { return now; }  // in the machine's zone, like decoded date-times
  // Never given twice, whatever it is for.
  int NextId();
  Lumo::Random& Random() const { return server.random; }
  const GameData& Data() const { return server.data; }
  bool IsUnderMaintenance() const { return server.isUnderMaintenance; }
  // Whether the calls that set a player's state directly, meant for development, have an effect.
  bool TakesDevelopmentCalls() const { return server.takesDevelopmentCalls; }

  // State that belongs to no player.
  Player& World();
  // Throws a Refusal when there is no such player.
  Player& Find(uint32_t userId);
  bool IsPlayer(uint32_t userId);
  // The accounts are numbered in turn from the first, so that one is known by its id alone, however many there are.
  uint32_t PlayerCount();
  static uint32_t FirstPlayerId();
  // Throws a Refusal when there is none.
  uint32_t NewestPlayerId();
  // A new account, set up as the server was told to.
  Player& CreatePlayer();
  // Counts an account that the call's peer makes, or gives false when its address has made as many as it may for now.
  bool MayMakeAnAccount() { return server.accountsMade.Take(peer); }

  // The answer goes out after a pause (HttpResponse::isHeldBack), as a refusal for now does: a peer who asks again as
  // soon as it is answered then asks once a pause, and keeps the lock from no one.
  void HoldBackAnswer() { isHeldBack = true; }
  bool IsHeldBack() const { return isHeldBack; }

  // Ends the player's earlier session and gives the new one's id.
  std::string StartSession(Player& player, const std::string& deviceUuid, const std::string& publicKey);
  // Throws a Refusal unless this key signed the request.
  void RequireSignature(const std::string& publicKey) const;

  // The work's result, once it has been done for this call. Until then, throws it as a CostlyWork: the frame rolls the
  // call back, does the work outside the one lock, and runs the call again from its start, which asks again.
  std::string Costly(const CostlyWork& work) const;
  void SetWorked(const CostlyWork& work, std::string result);
  // Forgets what the call has loaded and changed, as it begins again after its transaction was rolled back.
  void BeginAgain();

  // A player's account signed the call, as the game library's device of an account a day old does: its peer's
  // address is a player's (players_addresses.h).
  void SignedByAPlayer() { isSignedByAPlayer = true; }
  bool IsSignedByAPlayer() const { return isSignedByAPlayer; }

  // Asks that the call's commit outlive a power cut, as one must that takes money or grants what was paid for: it is
  // flushed to the disk before the call is answered.
  void RequireDurableCommit() { isDurable = true; }
  bool IsDurable() const { return isDurable; }

  void Save();
  // The documents that Save changed, by owner and name; not those only set up, which hold a new record as it begins.
  const std::vector<std::pair<uint32_t, std::string>>& Changed() const { return changed; }

  std::string path;
  std::string body;  // as it arrived
  std::string uuid;  // the request container's
  std::string peer;  // its address
  std::map<std::string, std::string> query;
  HttpHeaders requestHeaders;
  HttpHeaders responseHeaders;

 private:
  friend class Player;

  Player& Open(uint32_t userId);

  ServerState server;
  DateTime now;
  std::map<uint32_t, Player> players;
  std::vector<std::pair<uint32_t, std::string>> changed;
  bool isDurable = false;
  bool isHeldBack = false;
  bool isSignedByAPlayer = false;
  std::map<std::pair<std::string (*)(const std::string&), std::string>, std::string> worked;
};

// Gives a new player what an account of that kind starts with.
void SetUpAccount(Player& player, AccountKind kind);

// Brings what an earlier server stored to the form that the calls read, in one call before any other, so that no call
// reads the form that held every account in one row. Each family that kept such a row registers its own step, which
// changes nothing where there is nothing of the earlier form.
struct StoredDataUpgrade {
  explicit StoredDataUpgrade(void (*upgrade)(Call& call));
};
void UpgradeStoredData(Call& call);

}  // namespace Lumo::Server
