// Hooks whose rules go beyond storing rows: replacing, moving and removing cards, kept locks, failed attempts.
#include "api/endpoints/card_api.h"
#include "api/endpoints/formation_api.h"
#include "api/endpoints/stock_api.h"
#include "api/endpoints/user_api.h"
#include "data/player/arena_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/item_repositories.h"
#include "tests/support/served_client.h"

namespace Lumo {
namespace {

class Endpoints : public ServedClient {
 protected:
  // `call` gets the success callback to pass on.
  template <class Res>
  Shared<Res> Answer(const char* json, const std::function<void(const OnSuccess<Res>&)>& call) {
    Prepare(Json::Read<Res>(json, true));
    Shared<Res> answer;
    call(Guard([&](const Shared<Res>& res) { answer = res; }));
    EXPECT_TRUE(RunUntil([&] { return answer != nullptr; }, 1));
    return answer;
  }
};

template <class Repository, class Field>
std::vector<int64_t> Stored(Field field) {
  std::vector<int64_t> values;
  for (const auto& row : Repository::Instance()->allRecordList()) values.push_back((*row).*field);
  return values;
}
using Ids = std::vector<int64_t>;

TEST_F(Endpoints, CardHooksReplaceMoveAndRemoveCardsAndKeepLocks) {
  const auto cards = [] { return Stored<CardDataModelRepository>(&CardDataRecord::cardDataId); };
  const auto locks = [] {
    return Stored<ChallengeCupCardDataModelRepository>(&ChallengeCupCardDataRecord::cardDataId);
  };
  const auto list = [](const auto& done) { CardApi::GetCardDataList(done); };
  Answer<CardDataRes>(
      R"({"CardDataList": [{"cardDataId": 9}], "LockCardList": [{"endTime": "2040-01-01T00:00:00Z", "CardDataIdList": [0, 2]}]})",
      list);
  Answer<CardDataRes>(
      R"({"CardDataList": [{"cardDataId": 1}, {"cardDataId": 2}, {"cardDataId": 3}, {"cardDataId": 4}]})", list);
  EXPECT_EQ(locks(), Ids({2}));

  Answer<CardSellRes>(R"({"priceList": [{"cardDataId": 1}]})", [](const auto& done) { CardApi::CardSell({1}, done); });
  Answer<CardLimitBreakRes>(R"({"materialCardDataId": 2})",
                            [](const auto& done) { CardApi::CardLimitBreak(2, 3, 0, done); });
  Answer<CardToStockRes>(R"({"CardDataList": [{"cardDataId": 4}]})",
                         [](const auto& done) { StockApi::SaveToStock({4}, done); });
  Answer<CardProtectRes>(R"({"isStockCard": true, "CardDataList": [{"cardDataId": 4}]})",
                         [](const auto& done) { CardApi::CardProtect(4, done); });
  EXPECT_EQ(cards(), Ids({2}));
  EXPECT_EQ(CardStockDataModelRepository::Instance()->allRecordList().size(), 1u);

  Answer<CardDataRes>(R"({"LockCardList": []})", list);
  EXPECT_EQ(locks(), Ids());
}

TEST_F(Endpoints, AFormationIsStoredOnlyFromAttemptsThatSucceeded) {
  Answer<EnhanceFormationDataListRes>(
      R"({"contentList": [{"isSuccess": true, "FormationData": {"level": 2}}, {"FormationData": {"level": 3}}]})",
      [](const auto& done) { FormationApi::MergeFormation(1, 2, done); });
  EXPECT_EQ(Stored<UserFormationDataModelRepository>(&UserFormationDataRecord::level), Ids({2}));
}

TEST_F(Endpoints, AHookRunsForACallerThatHasDied) {
  Prepare(Json::Read<ItemDataRes>(R"({"itemData": [{"itemMstId": 6}]})"));
  UserApi::GetItemData(Lifetime().Guard([] { ADD_FAILURE(); }));
  RunFor(0.2f);
  EXPECT_EQ(Stored<ItemDataModelRepository>(&ItemDataRecord::itemMstId), Ids({6}));
}

}  // namespace
}  // namespace Lumo
