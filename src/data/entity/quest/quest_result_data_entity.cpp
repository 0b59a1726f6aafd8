/*
 * Collects the user row, the deck row, the given friend and the deck's character cards in one pass
 * at construction. Each position leads from its card id to the player's card, then to the master
 * row, whose type decides whether it is kept.
 */
#include "data/entity/quest/quest_result_data_entity.h"

#include "data/master/card_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/pictorial_repositories.h"
#include "data/player/user_repositories.h"

namespace Lumo {

QuestResultDataEntity::QuestResultDataEntity(int deckDataId, const Shared<QuestFriendListDataRecord>& friendData)
    : UserData(UserDataModelRepository::Instance()->GetUserData()),
      DeckData(MakeShared<DeckDataRecord>()),
      FriendData(friendData) {
  // The user and friend are already set here, and DeckData keeps the empty row from the
  // initializer list.
  if (deckDataId == 0) return;
  DeckData = DeckDataModelRepository::Instance()->GetByDeckDataId(deckDataId);
  for (const auto& position : DeckCardDataModelRepository::Instance()->GetCardByDeckDataId(deckDataId)) {
    // An id below 1 is an empty position. It gives a null card, which then gives a null master
    // row, so the position is left out below.
    const auto card = position->cardDataId >= 1
                          ? CardDataModelRepository::Instance()->GetCardDataById(position->cardDataId)
                          : nullptr;
    const auto cardMst = card ? CardMstModelRepository::Instance()->GetByCardId(card->cardMstId) : nullptr;
    if (cardMst && cardMst->type == "gear")
      CardEntity.push_back(
          {cardMst, card, PictorialExpertDataModelRepository::Instance()->GetBySerial(cardMst->serial)});
  }
}

}  // namespace Lumo
