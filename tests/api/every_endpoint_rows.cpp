// What the every-endpoint rows look for in the stores, compiled once for all of them.
#include "tests/api/every_endpoint_rows.h"

#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/quest_repositories.h"
#include "data/player/user_repositories.h"

namespace Lumo::EveryEndpointRows {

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

}  // namespace Lumo::EveryEndpointRows
