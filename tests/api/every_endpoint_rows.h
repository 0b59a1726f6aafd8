// The table behind the every-endpoint tests: each row calls one endpoint directly and checks the path and request
// that it sends and what its hook stores of a prepared answer. The rows of a file run in order on one client.
#pragma once

#include <functional>
#include <span>

#include "core/save/player_mng.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/player/records/deck_records.h"
#include "data/player/user_inventory_manager.h"
#include "engine/scene/scene_object.h"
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
  void SetUp() override {
    ServedClient::SetUp();
    SceneObject::Create("PlayerMng")->AddComponent<PlayerMng>();
    SceneObject::Create("Inventory")->AddComponent<UserInventoryManager>();
    // A cup's deck locks its cards until the cup closes, so the cup must be known.
    ChallengeCupMstRecord cup;
    cup.challengeCupMstId = 2;
    cup.closeTime = DateTime::Now().AddDays(7);
    ChallengeCupMstModelRepository::Instance()->InsertOrReplace(MakeShared<ChallengeCupMstRecord>(cup));
  }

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
    test.PrepareAnswer(path, MessagePack::Pack(VoskResContainerOf<Res>{{}, MakeShared<Res>(res)}));
    call(test.Guard([&answered](const Shared<Res>&) { answered = true; }));
  };
  return {path, request, run, stored};
}

inline const Shared<DeckDataRecord> kNoDeck;
inline const Shared<ExUserDeckDataRecord> kNoExDeck;

inline void EveryEndpoint::Play(std::span<const Row> rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    const size_t before = server->Requests().size();
    bool answered = false;
    row.call(*this, answered);
    EXPECT_TRUE(RunUntil([&] { return answered; }, 2));
    RunFor(0.1f);
    const auto requests = server->Requests();
    const auto sent = std::find_if(requests.begin() + static_cast<ptrdiff_t>(before), requests.end(),
                                   [&](const auto& request) { return request.path == row.path; });
    if (sent == requests.end()) {
      ADD_FAILURE() << "not sent";
      continue;
    }
    EXPECT_EQ(sent->payload, row.request);
    if (row.stored) EXPECT_TRUE(row.stored());
  }
}

}  // namespace Lumo::EveryEndpointRows
