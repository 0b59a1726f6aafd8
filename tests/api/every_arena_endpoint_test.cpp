// Every endpoint of the arena, called directly. The challenge cup's are in every_cup_endpoint_test.cpp.
#include "api/endpoints/pvp_api.h"
#include "data/player/arena_repositories.h"
#include "tests/api/every_endpoint_rows.h"

namespace Lumo::EveryEndpointRows {
namespace {

const Row kRows[] = {
    Hit(Endpoints::PvpData, R"({"pvpDataId":0,"pvpBattleDataId":0})",
        [](const auto& done) { PvpApi::GetPvpDataList(done, {}, -1); }),
    Hit(
        Endpoints::PvpUserData, R"({"pvpDataId":4,"pvpBattleDataId":0})",
        [](const auto& done) { PvpApi::GetPvpUserData(done, {}, true, 4); }, R"({"PvpUserData": {"userId": 780}})",
        [] { return Holds<PvpDataModelRepository, &PvpDataRecord::userId>(780); }),
    Hit(Endpoints::PvpMatching, R"({"pvpDataId":0,"pvpBattleDataId":0})",
        [](const auto& done) { PvpApi::PvpMatch(done, {}, 8, -1, false); }),
    Hit(Endpoints::PvpReMatching, R"({"pvpDataId":2,"pvpBattleDataId":8})",
        [](const auto& done) { PvpApi::PvpMatch(done, {}, 8, 2, true); }),
    Hit(Endpoints::PvpBattle, R"({"pvpBattleDataId":8,"pvpDataId":2,"deckDataId":5})",
        [](const auto& done) { PvpApi::PvpBattleStart(done, {}, 8, 2, 5); }),
    Hit(Endpoints::PvpResult, R"({"pvpBattleDataId":8,"status":3,"exAttackCount":2})",
        [](const auto& done) { PvpApi::PvpResultBattle(done, {}, 8, ArenaBattleStatus::ResultWinning, 2); }),
    Hit(Endpoints::PvpReward, R"({"pvpDataId":2,"pvpBattleDataId":0})",
        [](const auto& done) { PvpApi::PvpReward(done, {}, 2); }),
    Hit(Endpoints::PvpQuitBattle, R"({"pvpBattleDataId":8})", [](const auto& done) { PvpApi::PvpQuitBattle(8, done); }),
    Hit(
        Endpoints::PvpMainDeck, "{}", [](const auto& done) { PvpApi::GetMainDeckData(done); },
        R"({"contentList": [{"DeckData": {"deckDataId": 781}, "ExDeckData": {"exDeckDataId": 781},
                             "FormationData": {"userFormationDataId": 781}}]})",
        [] { return HasDeck(781) && HasExDeck(781) && HasFormation(781); }),
    Hit(
        Endpoints::PvpEditDeck, R"({"DeckData":null,"DeckUnitData":[],"DeckCardData":[],"ExDeckData":null})",
        [](const auto& done) { PvpApi::SetDeckDataList(done, {}, kNoDeck, {}, {}, kNoExDeck); },
        R"({"DeckData": {"deckDataId": 782}, "ExDeckData": {"exDeckDataId": 782}})",
        [] { return HasDeck(782) && HasExDeck(782); }),
    Hit(Endpoints::PvpIsOpen, "{}", [](const auto& done) { PvpApi::IsOpenPvp(done); }),
};

TEST_F(EveryEndpoint, ArenaEndpointsSendTheirRequestsAndStoreTheirAnswers) { Play(kRows); }

}  // namespace
}  // namespace Lumo::EveryEndpointRows
