/*
 * Finds owned cards, lists their master ids and turns owned cards into reserve rows. The
 * conversion goes through ToStockRecord one card at a time, and the results are stored in one
 * call.
 */
#include "data/player/card_repositories.h"

#include "base/seq.h"

namespace Lumo {

namespace {

// Copies field by field because the two record types are separate. A field added to both must be
// added here too, or it is lost when a card moves. The card keeps its cardDataId, so it can still
// be traced by the same id.
Shared<CardStockDataRecord> ToStockRecord(const Shared<CardDataRecord>& card) {
  auto stock = MakeShared<CardStockDataRecord>();
  stock->cardDataId = card->cardDataId;
  stock->userId = card->userId;
  stock->cardMstId = card->cardMstId;
  stock->level = card->level;
  stock->exp = card->exp;
  stock->evolutionLevel = card->evolutionLevel;
  stock->expertLevel = card->expertLevel;
  stock->expertExp = card->expertExp;
  stock->hpBonus = card->hpBonus;
  stock->attackBonus = card->attackBonus;
  stock->defenceBonus = card->defenceBonus;
  stock->isProtected = card->isProtected;
  stock->skillLevel_1 = card->skillLevel_1;
  stock->skillLevel_2 = card->skillLevel_2;
  stock->createdTime = card->createdTime;
  return stock;
}

}  // namespace

Shared<CardDataRecord> CardDataModelRepository::GetCardDataById(int64_t cardDataId) {
  return First(&CardDataRecord::cardDataId, cardDataId);
}

std::vector<int> CardDataModelRepository::GetCardMstIds() {
  // Owning cards with master ids 7, 3 and 7 gives 7, 3.
  return seq::Distinct(seq::Select(allRecordList(), [](const auto& card) { return card->cardMstId; }));
}

// Only adds to the reserve. The caller has to take the same cards out of the owned table, or they
// would be in both.
void CardStockDataModelRepository::SetDataFromCardData(const SharedList<CardDataRecord>& records) {
  InsertOrReplaceByList(seq::Select(records, ToStockRecord));
}

}  // namespace Lumo
