// What the every-endpoint rows look for in the stores, and the fixture that plays them, compiled once for all of them.
#include "tests/api/every_endpoint_rows.h"

#include "core/save/player_mng.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/quest_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "engine/scene/scene_object.h"

namespace Lumo::EveryEndpointRows {

// Looks up single rows in the client's stores by id and plays a table of endpoint calls against a
// served client. SetUp adds the components and the cup that the calls rely on; Play then makes
// each row's call, waits for its callback, finds the request among those the server recorded, and
// checks payload and stores. The rows share the stores, so a later row sees what an earlier one
// left.
bool HasCard(int64_t id) { return Holds<CardDataModelRepository, &CardDataRecord::cardDataId>(id); }
bool HasStockCard(int64_t id) { return Holds<CardStockDataModelRepository, &CardStockDataRecord::cardDataId>(id); }
bool HasUserLevel(int level) { return Holds<UserDataModelRepository, &UserDataRecord::level>(level); }
bool HasItem(int64_t id) { return Holds<ItemDataModelRepository, &ItemDataRecord::itemDataId>(id); }
bool HasMusic(int id) { return Holds<MusicDataModelRepository, &MusicDataRecord::musicDataId>(id); }
bool HasDeck(int id) { return Holds<DeckDataModelRepository, &DeckDataRecord::deckDataId>(id); }
bool HasExDeck(int id) { return Holds<ExUserDeckDataModelRepository, &ExUserDeckDataRecord::exDeckDataId>(id); }
bool HasFormation(int id) {
  return Holds<UserFormationDataModelRepository, &UserFormationDataRecord::userFormationDataId>(id);
}
bool HasProgress(int sceneId) {
  return Holds<QuestProgressDataModelRepository, &QuestProgressDataRecord::questSceneMstId>(sceneId);
}
bool HasSupportCard(int id) {
  return Holds<WorldBossSupportDeckCardDataModelRepository,
               &WorldBossSupportDeckCardDataRecord::worldBossSupportDeckCardDataId>(id);
}

void EveryEndpoint::SetUp() {
  ServedClient::SetUp();
  SceneObject::Create("PlayerMng")->AddComponent<PlayerMng>();
  SceneObject::Create("Inventory")->AddComponent<UserInventoryManager>();
  // A cup's deck locks its cards until the cup closes, so the cup must be known.
  ChallengeCupMstRecord cup;
  cup.challengeCupMstId = 2;
  // Relative to now, so the cup is open whenever the test runs.
  cup.closeTime = DateTime::Now().AddDays(7);
  ChallengeCupMstModelRepository::Instance()->InsertOrReplace(MakeShared<ChallengeCupMstRecord>(cup));
}

void EveryEndpoint::Play(std::span<const Row> rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    // Requests pile up over the rows, so the search below starts at this count; a path played
    // twice would otherwise match its first request.
    const size_t before = server->Requests().size();
    bool answered = false;
    row.call(*this, answered);
    EXPECT_TRUE(RunUntil([&] { return answered; }, 2));
    // Work that goes on after the callback gets a moment to finish before the stores are read.
    RunFor(0.1f);
    const auto requests = server->Requests();
    const auto sent = std::find_if(requests.begin() + static_cast<ptrdiff_t>(before), requests.end(),
                                   [&](const auto& request) { return request.path == row.path; });
    if (sent == requests.end()) {
      ADD_FAILURE() << "not sent";
      // There is no payload to compare, so this row ends here and the next one still runs.
      continue;
    }
    EXPECT_EQ(sent->payload, row.request);
    if (row.stored) EXPECT_TRUE(row.stored());
  }
}

}  // namespace Lumo::EveryEndpointRows
