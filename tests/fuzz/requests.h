// Hostile requests to every endpoint that the client declares: its request record with fields set to numbers at the
// edges, lists empty, as long as allowed and past the limit, and values of the wrong type. Each goes through the real
// decoding and the real handler of a local server with two veteran players, and must be answered or refused with a
// reason; a refusal must leave every player's data as it was, a success claimed for an id that no row of the
// player's holds must have changed something, and an id that is a known one past 32 bits changes nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"

namespace Lumo::Server {

class LocalServer;

// What one field of the request is set to.
enum class FuzzedValue {
  Zero,
  MinusOne,
  Least,  // INT_MIN
  Most,   // INT_MAX
  OtherPlayer,
  Known,            // a value that the player's rows or the game's tables hold under the field's name
  KnownPast32Bits,  // a known value with 2^32 added, which names nothing: an id narrowed to 32 bits would name it
  EmptyList,
  LongestList,
  TooLongList,
  WrongType,
  Nil,
  Number,  // one that the fuzzer chose
  kCount
};

// A field of the request record or of a record within it, a list's element standing for the list.
using FieldPath = std::vector<const FieldInfo*>;

struct FuzzedChange {
  size_t field = 0;  // in FieldsOf(the request)
  FuzzedValue value = FuzzedValue::Zero;
  int64_t number = 0;  // for FuzzedValue::Number; for Known and KnownPast32Bits, which of the values
};

// What the requests are made of beyond their edges: the other player, and by name the numbers that the player's rows
// and the game's tables hold, so that a request names what exists and reaches past the first check.
struct FuzzedWorld {
  uint32_t otherPlayer = 0;
  std::map<std::string, std::vector<int64_t>, std::less<>> known;
};

struct FuzzedRequest {
  size_t endpoint = 0;  // in EveryDeclaredEndpoint()
  std::vector<FuzzedChange> changes;
};

// Every field that a request can set, to a few records deep.
std::vector<FieldPath> FieldsOf(const TypeInfo& request);
// The request container, packed as the client would send it.
std::string PackRequest(const FuzzedRequest& request, const FuzzedWorld& world);
// The request that the fuzzer's bytes choose.
FuzzedRequest RequestOfBytes(std::string_view bytes);
// A request in those bytes, for the fuzzer to start from.
std::string BytesOf(const FuzzedRequest& request);
// Each field of each declared endpoint set in turn to each value but Number, the others to a known value where there is
// one.
std::vector<FuzzedRequest> EveryEdgeRequest(const FuzzedWorld& world);
std::string Describe(const FuzzedRequest& request);

// Whether the content that the server serves has been built beside the program: the fuzzer's server cannot start
// without it.
bool HasBuiltContent();

class RequestFuzzer {
 public:
  explicit RequestFuzzer(const std::filesystem::path& folder);
  ~RequestFuzzer();

  // Empty when the request was answered, or refused with a reason and nothing changed; else what went wrong, such as
  // `isSuccess` answered for an id that cannot be the player's while nothing changed. A crash or a sanitizer's report
  // ends the process.
  std::string FaultOf(const FuzzedRequest& request);
  const FuzzedWorld& World() const { return world; }
  size_t AnsweredCount() const { return answered; }
  size_t RefusedCount() const { return refused; }

 private:
  std::string Digest() const;

  std::filesystem::path folder;
  std::unique_ptr<LocalServer> server;
  uint32_t player = 0;
  FuzzedWorld world;
  std::string lastDigest;
  size_t answered = 0;
  size_t refused = 0;
};

}  // namespace Lumo::Server
