// Every endpoint of raids and world bosses, called directly.
#include "api/endpoints/raid_api.h"
#include "api/endpoints/world_boss_api.h"
#include "tests/api/every_endpoint_rows.h"

namespace Lumo::EveryEndpointRows {
namespace {

const Row kRows[] = {
    // raids
    Hit(Endpoints::GetRaidUserChallengeDataList, "{}",
        [](const auto& done) { RaidApi::GetRaidUserChallengeDataList(done); }),
    Hit(Endpoints::GetRaidTopData, R"({"tabType":2})",
        [](const auto& done) { RaidApi::GetRaidTopData(done, {}, {}, 2); }),
    Hit(Endpoints::GetRaidBattleDetailData, R"({"raidBattleDataId":5000000003})",
        [](const auto& done) { RaidApi::GetRaidBattleDetailData(done, {}, {}, 5'000'000'003); }),
    Hit(Endpoints::SendRaidBattleRescue, R"({"raidBattleDataId":11,"target":2})",
        [](const auto& done) { RaidApi::SendRaidBattleRescue(done, {}, 11, 2); }),
    Hit(Endpoints::StartRaidBattle, R"({"raidBattleDataId":11,"raidStageMstId":12,"cp":3})",
        [](const auto& done) { RaidApi::RaidBattleStart(done, {}, 11, 12, 3); }),
    Hit(
        Endpoints::FinishRaidBattle, R"({"raidBattleDataId":11,"addDamageList":[300,20],"isDefeat":true,"cp":3})",
        [](const auto& done) { RaidApi::FinishRaidBattle(done, {}, 11, {300, 20}, true, 3); },
        R"({"userData": {"level": 810}})", [] { return HasUserLevel(810); }),
    Hit(
        Endpoints::ReceiveRaidBattleReward, R"({"raidBattleDataId":11})",
        [](const auto& done) { RaidApi::ReceiveRaidBattleReward(done, {}, 11); },
        R"({"rewardItemList": {"cardDataList": [{"cardDataId": 811}]}})", [] { return HasCard(811); }),
    Hit(
        Endpoints::InitializeRaidDeck, R"({"raidMstId":13})",
        [](const auto& done) { RaidApi::InitializeRaidDeck(done, {}, 13); }, R"({"DeckData": {"deckDataId": 812}})",
        [] { return HasDeck(812); }),
    Hit(
        Endpoints::EditDeck, R"({"DeckData":null,"DeckUnitData":[],"DeckCardData":[]})",
        [](const auto& done) { RaidApi::EditDeck(done, {}, kNoDeck, {}, {}); }, R"({"DeckData": {"deckDataId": 813}})",
        [] { return HasDeck(813); }),

    // world bosses
    Hit(Endpoints::GetWorldBossTopData, "{}", [](const auto& done) { WorldBossApi::GetWorldBossTopData(done); }),
    Hit(
        Endpoints::InitializeWorldBossDeck, R"({"worldBossMstId":14})",
        [](const auto& done) { WorldBossApi::InitializeWorldBossDeck(done, {}, {}, 14); },
        R"({"deckData": {"deckDataId": 820}, "supportDeckCardDataList": [{"worldBossSupportDeckCardDataId": 820}]})",
        [] { return HasDeck(820) && HasSupportCard(820); }),
    Hit(
        Endpoints::WorldBossEditDeckData,
        R"({"DeckData":null,"DeckUnitData":[],"DeckCardData":[],"SupportDeckCardData":null})",
        [](const auto& done) { WorldBossApi::SetWorldBossDeckDataList(done, {}, kNoDeck, {}, {}, std::nullopt); },
        R"({"deckData": {"deckDataId": 821}, "supportDeckCardDataList": [{"worldBossSupportDeckCardDataId": 821}]})",
        [] { return HasDeck(821) && HasSupportCard(821) && HasSupportCard(820); }),
    Hit(
        Endpoints::SupportDeckDataList, "{}", [](const auto& done) { WorldBossApi::GetSupportDeckDataList(done); },
        R"({"supportDeckCardDataList": [{"worldBossSupportDeckCardDataId": 822}]})",
        [] { return HasSupportCard(822) && !HasSupportCard(820); }),
    Hit(Endpoints::WorldBossFriendData, R"({"worldBossMstId":14})",
        [](const auto& done) { WorldBossApi::GetWorldBossFriendDataList(14, done); }),
    Hit(Endpoints::StartWorldBossBattle, R"({"worldBossOpenDataId":15,"friendUserId":900004})",
        [](const auto& done) { WorldBossApi::WorldBossBattleStart(done, {}, 15, 900004); }),
    Hit(
        Endpoints::FinishWorldBossBattle, R"({"worldBossBattleDataId":5000000004,"score":12345,"isEscape":false})",
        [](const auto& done) { WorldBossApi::FinishWorldBossBattle(done, {}, 5'000'000'004, 12345, false); },
        R"({"userData": {"level": 823}, "rewardItemList": {"itemDataList": [{"itemDataId": 823}]}})",
        [] { return HasUserLevel(823) && HasItem(823); }),
    Hit(
        Endpoints::ReceiveRankingReward, R"({"worldBossOpenDataId":15})",
        [](const auto& done) { WorldBossApi::ReceiveRankingReward(done, {}, 15); },
        R"({"rewardItemList": {"itemDataList": [{"itemDataId": 824}]}})", [] { return HasItem(824); }),
};

TEST_F(EveryEndpoint, EventEndpointsSendTheirRequestsAndStoreTheirAnswers) { Play(kRows); }

}  // namespace
}  // namespace Lumo::EveryEndpointRows
