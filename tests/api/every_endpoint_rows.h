// The table behind the every-endpoint tests: each row calls one endpoint directly and checks the path and request
// that it sends and what its hook stores of a prepared answer. The rows of a file run in order on one client.
#pragma once

#include <functional>
#include <span>

#include "data/player/records/deck_records.h"
#include "tests/support/served_client.h"

namespace Lumo::EveryEndpointRows {

// True when the store holds a row whose `field` is `value`.
template <class Repository, auto field>
bool Holds(int64_t value) {
  return std::ranges::any_of(Repository::Instance()->allRecordList(),
                             [&](const auto& row) { return static_cast<int64_t>((*row).*field) == value; });
}
// What the store holds after a row, by id.
bool HasCard(int64_t id);
bool HasStockCard(int64_t id);
bool HasUserLevel(int level);
bool HasItem(int64_t id);
bool HasMusic(int id);
bool HasDeck(int id);
bool HasExDeck(int id);
bool HasFormation(int id);
bool HasProgress(int sceneId);
bool HasSupportCard(int id);

class EveryEndpoint;

struct Row {
  const char* path;
  const char* request;  // the payload as JSON
  std::function<void(EveryEndpoint&, bool& answered)> call;
  bool (*stored)();
};

class EveryEndpoint : public ServedClient {
 public:
  void SetUp() override;

  void PrepareAnswer(const char* path, const Bytes& packed) {
    server->Faults().Add({.kind = Server::Fault::Kind::Prepared, .path = path, .reason = std::string(AsText(packed))});
  }

  // Plays the rows in order and checks each.
  void Play(std::span<const Row> rows);
};

// `call` gets the success callback to pass on and must reach the endpoint; the prepared answer is the response as JSON.
template <class Req, class Res, class Sent>
Row Hit(const ApiEndpoint<Req, Res, Sent>& endpoint, const char* request,
        void (*call)(const std::type_identity_t<OnSuccess<Res>>&), const char* answer = "{}",
        bool (*stored)() = nullptr) {
  const char* path = endpoint.path;
  const auto run = [=](EveryEndpoint& test, bool& answered) {
    const Res res = Json::Read<Res>(answer, true);
    test.PrepareAnswer(path, MessagePack::Pack(VoskResContainerOf<Res>{{.status = 200}, MakeShared<Res>(res)}));
    call(test.Guard([&answered](const Shared<Res>&) { answered = true; }));
  };
  return {path, request, run, stored};
}

inline const Shared<DeckDataRecord> kNoDeck;
inline const Shared<ExUserDeckDataRecord> kNoExDeck;

}  // namespace Lumo::EveryEndpointRows
