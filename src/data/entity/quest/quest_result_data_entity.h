// The player, party and support friend that the quest result screen shows.
#pragma once

#include "data/master/records/card.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/friend_records.h"
#include "data/player/records/pictorial_records.h"
#include "data/player/records/user_records.h"

namespace Lumo {

struct QuestCardEntity {
  Shared<CardMstRecord> CardMst;
  Shared<CardDataRecord> CardData;
  Shared<PictorialExpertDataRecord> PictorialExpertData;  // may be null
};

struct QuestResultDataEntity {
  // Deck 0 is a fixed party: it gives an empty deck row and no cards.
  QuestResultDataEntity(int deckDataId, const Shared<QuestFriendListDataRecord>& friendData);

  Shared<UserDataRecord> UserData;
  Shared<DeckDataRecord> DeckData;
  Shared<QuestFriendListDataRecord> FriendData;
  std::vector<QuestCardEntity> CardEntity;  // the characters only
};

}  // namespace Lumo
