// The server side of the game library. Each operation is a function of a LibraryCall, registered by its name:
//
//   Value QueryBalance(LibraryCall& call) { ... }
//   const LibrarySection kStore({{"queryBalance", QueryBalance}});
//
// A request is JSON, signed with the application's secret and with the device's key. A Refusal is its failure.
#pragma once

#include <map>
#include <string>

#include "base/json_value.h"
#include "base/play_kit_error_codes.h"
#include "server/frame/player.h"
#include "server/play_kit/account_rows.h"

namespace Lumo::Server {

using Json::Value;
using namespace play_kit;

class LibraryCall {
 public:
  // Refuses a request that the application has not signed.
  explicit LibraryCall(Call& call);

  template <class T>
  T Argument(size_t index) const {
    return content.At("arguments").At(index).Get<T>();
  }
  Value Arguments() const { return content.At("arguments"); }
  // One of the library's own records, handed back as text.
  Value RecordArgument(size_t index) const { return Value::Parse(Argument<std::string>(index)); }
  std::string Operation() const { return content.At("operation").Get<std::string>(); }
  std::string Uuid() const { return content.At("uuid").Get<std::string>(); }
  // The key that the request brings for a new device, refused unless it is a key as the game library makes one.
  std::string NewPublicKey() const;

  // These refuse a device that is unknown, has not signed, has been migrated away or belongs to a banned player.
  Device& SigningDevice() const;
  Player& Caller() const { return call.Find(SigningDevice().userId); }
  // The account of the device that signed, where SigningDevice would take it, without refusing one it would not.
  std::optional<uint32_t> SignerAccount() const;
  // The account as the costly work knows it (CostlyWork::account): a player's once a day has passed since it was made,
  // none before, so that accounts made lately wait among the strangers' by their peer's address.
  static std::optional<uint32_t> PlayersAccount(Player& player);

  // A failure that, unlike a Refusal, keeps what the call has changed.
  static Value Failure(int code, const std::string& description) {
    return {{"code", code}, {"description", description}};
  }

  Call& call;

 private:
  Value content;
};

struct LibrarySection {
  using Operations = std::map<std::string, Value (*)(LibraryCall&)>;
  // The costly work that an operation will ask for, as its arguments alone say it, where the request names no device:
  // such a call is a stranger's by its nature, and its work is done before the lock is taken.
  using Foresights = std::map<std::string, std::optional<CostlyWork> (*)(const Value& arguments)>;
  explicit LibrarySection(const Operations& operations, const Foresights& foresights = {});
};

Value BalanceOf(Player& player);

}  // namespace Lumo::Server
