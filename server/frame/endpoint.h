// Handlers are plain functions, each registered in the file of its family with the endpoint that its records declare
// (api/records/api_endpoint.h), so that it takes the very request and gives the very response that the client uses:
//
//   UserDataRes GetUserData(Player& player, const UserDataReq& request) { ... }
//   LUMO_ENDPOINT(Endpoints::UserData, GetUserData);
//
// One that takes a Player is reached only with that player's session and signature. One that takes the Call is open to
// callers who have not logged in. One of the form `WebResponse (Call&)` is registered with a path instead: it speaks
// plain HTTP, by any method, and a path ending in "*" gives it all below that. Every handler runs alone, in one
// transaction that an exception rolls back, but one of the form `WebResponse (const Call&)`, which reads only the call
// and the content (the content network's files): it changes nothing, so it runs without the lock, beside the others.
//
// Where several request records share a path, the handler is registered with the first of them and takes a record
// that reads each. The server refuses to start unless every endpoint that the client declares has its handler
// (CheckEveryEndpoint), and the handler's request reads each request record on its path.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "api/records/api_endpoint.h"
#include "api/records/containers.h"
#include "base/json.h"
#include "base/message_pack.h"
#include "server/frame/http_message.h"
#include "server/frame/player.h"

namespace Lumo::Server {

struct WebResponse {
  std::string body;
  std::string contentType = "application/json";
  int status = 200;
};

// A request container read before the lock is taken, so that a long one keeps nobody waiting: its record, or why it is
// refused. The refusal is given only once the session has been checked.
struct ReadRequest {
  std::shared_ptr<const void> record;
  std::optional<Refusal> refusal;
};

struct Endpoint {
  // Set for a plain handler; the rest is for the others.
  WebResponse (*plain)(Call&) = nullptr;
  // Set for a plain handler that only reads, which runs without the lock.
  WebResponse (*reading)(const Call&) = nullptr;
  // The costly work that the request will ask for, where the request alone says it, done before the lock is taken.
  std::optional<CostlyWork> (*foresee)(const HttpRequest&, const GameData&) = nullptr;

  bool needsSession = false;
  // Reads the packed request container and bounds its lists. Needs no state, so it runs without the lock.
  std::function<ReadRequest(ByteView request)> read = {};
  // Runs the handler on what `read` gave and packs the response container. The caller is null without a session.
  std::function<Bytes(Call&, Player* caller, const void* record)> serve = {};

  // The declaration that the handler was registered with, and the request record that it takes (none for NoRequest).
  const EndpointInfo* declaration = nullptr;
  const TypeInfo* request = nullptr;

  // Reads, then serves. Throws the refusal of either.
  Bytes Run(Call& call, Player* caller, ByteView request) const;
  Bytes Serve(Call& call, Player* caller, const ReadRequest& request) const;
};

bool Register(const std::string& path, Endpoint endpoint);
// The endpoint with that very path, else the one with the longest fitting "*" path, else null.
const Endpoint* FindEndpoint(const std::string& path);

// An endpoint as the client's lists declare it.
struct DeclaredEndpoint {
  const char* name;
  const EndpointInfo* endpoint;
  const TypeInfo* request;  // none for NoRequest
  const TypeInfo& response;
  const TypeInfo& answer;
};
const std::vector<DeclaredEndpoint>& EveryDeclaredEndpoint();

// Throws unless every endpoint of the client's lists has a handler here that takes its request and sends its answer.
void CheckEveryEndpoint();
// Whether a record of type `reader` takes every field of one of type `written`, each of a kind that it reads.
bool ReadsEveryField(const TypeInfo& reader, const TypeInfo& written);
// For a record `reader` that reads an answer of type `sent`: the names among `reads` (separated by commas) that either
// lacks or that `reader` cannot read as `sent` sends them, each with what `sent` sends there ("coins, which the answer
// sends as a string, where the row's record reads a whole number"), joined with semicolons; "" when it reads them all.
// Below a named field the reader reads every field of its records, in lists too: one that is not sent is named by its
// path ("decks[].cards"). A reader that names no field reads none, and is refused too.
std::string UnreadFields(const TypeInfo& reader, const TypeInfo& sent, const char* reads);

inline bool Register(const std::string& path, WebResponse (*handler)(Call&)) {
  return Register(path, Endpoint{.plain = handler});
}
inline bool Register(const std::string& path, WebResponse (*handler)(const Call&)) {
  return Register(path, Endpoint{.reading = handler});
}

// The most entries that any list of a request may hold: more than a full card box, the longest list that the game has.
// A longer one is refused before its handler runs. Handlers bound their own lists tighter where the game does.
inline constexpr size_t kLongestRequestList = 1000;
inline constexpr char kTooManyEntries[] = "一度に送れる件数を超えています。";
// Throws a Refusal when a list anywhere in the value holds more than kLongestRequestList entries.
void RefuseLongLists(const TypeInfo& type, const void* value);
// The request record of a packed container, its lists bounded. A container that is no such record (a field of
// another type, a number that its field cannot hold) is refused with the reason.
template <class Req>
ReadRequest ReadRecord(ByteView bytes);

namespace detail {

template <class Req, class Res, class Caller, class Handler>
Endpoint RecordsEndpoint(const EndpointInfo& endpoint, Handler handler) {
  constexpr bool kNeedsSession = std::is_same_v<Caller, Player>;
  const auto serve = [handler](Call& call, Player* caller, const void* record) {
    const Req& request = *static_cast<const Req*>(record);
    VoskResContainerOf<Res> answer{{.status = 200}};
    if constexpr (kNeedsSession) {
      answer.payload = MakeShared<Res>(handler(*caller, request));
    } else {
      answer.payload = MakeShared<Res>(handler(call, request));
    }
    return MessagePack::Pack(answer);
  };
  return Endpoint{.needsSession = kNeedsSession,
                  .read = &ReadRecord<Req>,
                  .serve = serve,
                  .declaration = &endpoint,
                  .request = &TypeOf<Req>()};
}

}  // namespace detail

template <class Req>
ReadRequest ReadRecord(ByteView bytes) {
  try {
    const auto payload = MessagePack::Unpack<VoskReqContainerOf<Req>>(bytes).payload;
    std::shared_ptr<const Req> record = payload ? payload.Pointer() : std::make_shared<const Req>();
    RefuseLongLists(TypeOf<Req>(), record.get());
    return {.record = std::move(record)};
  } catch (const Refusal& refusal) {
    return {.refusal = refusal};
  } catch (const FormatError& fault) {
    return {.refusal = Refusal(std::string("リクエストの内容が正しくありません。(") + fault.what() + ")")};
  }
}

// A handler of an endpoint's own records, `Res (Player&, const Req&)` or `Res (Call&, const Req&)`.
template <class Req, class Res, class Sent, class HandlerRes, class Caller, class HandlerReq>
bool Register(const ApiEndpoint<Req, Res, Sent>& endpoint, HandlerRes (*handler)(Caller&, const HandlerReq&)) {
  static_assert(std::is_same_v<HandlerReq, Req>, "the handler takes another request than its endpoint's");
  static_assert(std::is_same_v<HandlerRes, Sent>, "the handler answers another response than its endpoint's");
  return Register(endpoint.path, detail::RecordsEndpoint<Req, Sent, Caller>(endpoint, handler));
}

// The handler of a path that several request records share, registered with the first of them. It takes a record
// that reads each of them (CheckEveryEndpoint), and sends the answer that they all expect.
template <class Req, class Res, class Sent, class HandlerRes, class Caller, class HandlerReq>
bool Register(const SharedPathEndpoint<Req, Res, Sent>& endpoint, HandlerRes (*handler)(Caller&, const HandlerReq&)) {
  static_assert(std::is_same_v<HandlerRes, Sent>, "the handler answers another response than its endpoint's");
  if (endpoint.first) throw std::logic_error(std::string("register the first endpoint of ") + endpoint.path);
  return Register(endpoint.path, detail::RecordsEndpoint<HandlerReq, Sent, Caller>(endpoint, handler));
}

// A handler of an endpoint that the client calls without a request record, `Res (Player&)`.
template <class Res>
bool Register(const ApiEndpoint<NoRequest, Res>& endpoint, Res (*handler)(Player&)) {
  const auto serve = [handler](Call&, Player* caller, const void*) {
    VoskResContainerOf<Res> answer{{.status = 200}};
    answer.payload = MakeShared<Res>(handler(*caller));
    return MessagePack::Pack(answer);
  };
  const auto read = [](ByteView) { return ReadRequest{}; };
  return Register(endpoint.path,
                  Endpoint{.needsSession = true, .read = read, .serve = serve, .declaration = &endpoint});
}

}  // namespace Lumo::Server

#define LUMO_ENDPOINT_NAME(line) LUMO_ENDPOINT_JOIN(isRegistered, line)
#define LUMO_ENDPOINT_JOIN(a, b) a##b
#define LUMO_ENDPOINT(endpoint, ...) \
  [[maybe_unused]] static const bool LUMO_ENDPOINT_NAME(__LINE__) = ::Lumo::Server::Register(endpoint, __VA_ARGS__)
