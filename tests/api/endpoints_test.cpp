// Endpoint functions against prepared answers: what they send, and what their hooks store.
#include "api/endpoints/card_api.h"
#include "api/endpoints/challenge_cup_api.h"
#include "api/endpoints/formation_api.h"
#include "api/endpoints/location_mission_api.h"
#include "api/endpoints/misc_api.h"
#include "api/endpoints/present_api.h"
#include "api/endpoints/pvp_api.h"
#include "api/endpoints/quest_api.h"
#include "api/endpoints/quest_battle_data_api.h"
#include "api/endpoints/shop_api.h"
#include "api/endpoints/stock_api.h"
#include "api/endpoints/support_api.h"
#include "api/endpoints/user_api.h"
#include "api/endpoints/voice_api.h"
#include "api/endpoints/world_boss_api.h"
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

TEST_F(Endpoints, SendTheirPathsAndRequests) {
  const struct {
    void (*call)();
    const char* path;
    const char* payload;
  } cases[] = {
      {[] { OptionApi::GetCardProtectionConfig({}); }, "/api/config/card_protection/index", "null"},
      {[] { QuestApi::InitializeHexaQuestDeck({}); }, "/api/quest/deck/initialize_hexa_quest_deck", "{}"},
      {[] { UserApi::UserUpdateBirthDay({}, {}, std::nullopt, "4", "1"); }, "/api/user/update_user_birthday",
       R"({"name":null,"month":"4","day":"1"})"},
      {[] { QuestBattleDataApi::UpdateQuestBattleStatus(5'000'000'000, QuestBattleStatus::ResultLosing, 3, {}); },
       "/api/quest/update_quest_battle_status",
       R"({"questBattleDataId":5000000000,"status":4,"isDead":true,"deadUnitCount":3})"},
      {[] { Support::PresentApi::GetPresentSupportItemDataList({}, {}, 9, 5, 2); }, "/api/support/present/present",
       R"({"presentList":[{"itemMstId":9,"num":5},{"itemMstId":9,"num":5}]})"},
      {[] { PresentApi::GetHistoryDataList({}, {}, 2, "desc"); }, "/api/present/received_history",
       R"({"page":2,"order":{"receivedTime":"desc"}})"},
      {[] { VoiceApi::GetVoiceRoomCharacterDataList({{7, 5}, {3, 2}}, {}); },
       "/api/voice/get_voice_room_character_data_list",
       R"({"tapCountList":[{"characterMstId":7,"tapCount":5},{"characterMstId":3,"tapCount":2}]})"},
      {[] { ShopApi::UsefulItem({}, {}, 4, 9); }, "/api/shop/recovery_ep", R"({"num":0})"},
      {[] { ShopApi::UsefulItem({}, {}, 5, 9); }, "/api/shop/extend_max_card", R"({"num":9})"},
      {[] { PvpApi::PvpMatch({}, {}, 8, -1, false); }, "/api/pvp/matching", R"({"pvpDataId":0,"pvpBattleDataId":0})"},
      {[] { PvpApi::PvpMatch({}, {}, 8, 2, true); }, "/api/pvp/re_matching", R"({"pvpDataId":2,"pvpBattleDataId":8})"},
      {[] { ChallengeCupApi::Match({}, {}, 8, 2, true); }, "/api/challengeCup/re_matching",
       R"({"challengeCupMstId":2,"challengeCupBattleDataId":8})"},
      {[] { WorldBossApi::SetWorldBossDeckDataList({}, {}, nullptr, {}, {}, std::nullopt); },
       "/api/worldBoss/deck/edit_deck",
       R"({"DeckData":null,"DeckUnitData":[],"DeckCardData":[],"SupportDeckCardData":null})"},
      {[] { LocationMissionApi::GetLocationMissionReward({}, {}, {12, 3}); }, "/api/location_mission/reward",
       R"({"locationMissionDataIdList":["12","3"]})"},
  };
  server->Faults().Add({.value = 1, .times = Server::Fault::kAlways});
  for (const auto& [call, path, payload] : cases) {
    call();
    RunFor(0.2f);
    EXPECT_EQ(server->Requests().back().path, path);
    EXPECT_EQ(server->Requests().back().payload, payload);
  }
}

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
