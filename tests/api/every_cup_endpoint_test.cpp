// Every endpoint of the challenge cup, called directly.
#include "api/endpoints/challenge_cup_api.h"
#include "data/player/arena_repositories.h"
#include "tests/api/every_endpoint_rows.h"

namespace Lumo::EveryEndpointRows {
namespace {

const Row kRows[] = {
    Hit(
        Endpoints::ChallengeCupData, R"({"challengeCupMstId":2,"challengeCupBattleDataId":0})",
        [](const auto& done) { ChallengeCupApi::GetEventData(done, {}, 2); },
        R"({"ChallengeCupRuleMstList": [{"challengeCupRuleMstId": 790}]})",
        [] { return Holds<ChallengeCupRuleMstRepository, &ChallengeCupRuleMstRecord::challengeCupRuleMstId>(790); }),
    Hit(Endpoints::ChallengeCupMainDeck, R"({"challengeCupMstId":2,"challengeCupBattleDataId":0})",
        [](const auto& done) { ChallengeCupApi::GetDeckData(done, {}, 2); }),
    Hit(Endpoints::ChallengeCupMainDeckForEdit, R"({"challengeCupMstId":3,"challengeCupBattleDataId":0})",
        [](const auto& done) { ChallengeCupApi::GetDeckData(done, {}, 3); }),
    Hit(
        Endpoints::ChallengeCupEditDeck,
        R"({"challengeCupMstId":2,"DeckData":null,"DeckUnitDataList":[],"DeckCardDataList":[],"ExDeckData":null})",
        [](const auto& done) { ChallengeCupApi::SetDeckData(done, {}, 2, kNoDeck, {}, {}, kNoExDeck); },
        R"({"DeckData": {"deckDataId": 791}, "DeckCardDataList": [{"deckCardDataId": 791, "deckDataId": 791}],
            "ExDeckData": {"exDeckDataId": 791}})",
        [] {
          return HasExDeck(791) &&
                 Holds<ChallengeCupDeckCardDataRepository, &ChallengeCupDeckCardDataRecord::deckCardDataId>(791);
        }),
    Hit(Endpoints::ChallengeCupGetOpponentUserList, R"({"challengeCupMstId":2})",
        [](const auto& done) { ChallengeCupApi::GetOpponentUserList(2, done); }),
    Hit(Endpoints::ChallengeCupRematching, R"({"challengeCupMstId":2,"challengeCupBattleDataId":8})",
        [](const auto& done) { ChallengeCupApi::RematchingOpponentUserList(2, 8, done); }),
    Hit(Endpoints::ChallengeCupMatching,
        R"({"challengeCupMstId":2,"challengeCupBattleDataId":8,"opponentUserId":900004})",
        [](const auto& done) { ChallengeCupApi::MatchOpponentUser(2, 8, 900004, done); }),
    Hit(Endpoints::ChallengeCupRematch, R"({"challengeCupMstId":2,"challengeCupBattleDataId":8})",
        [](const auto& done) { ChallengeCupApi::Match(done, {}, 8, 2, true); }),
    Hit(Endpoints::ChallengeCupMatch, R"({"challengeCupMstId":2,"challengeCupBattleDataId":0})",
        [](const auto& done) { ChallengeCupApi::Match(done, {}, 8, 2, false); }),
    Hit(Endpoints::ChallengeCupBattle,
        R"({"challengeCupMstId":2,"challengeCupBattleDataId":8,"challengeCupUserDeckDataId":5})",
        [](const auto& done) { ChallengeCupApi::Battle(done, {}, 2, 8, 5); }),
    Hit(Endpoints::ChallengeCupBattleResult, R"({"challengeCupBattleDataId":8,"status":4,"exAttackCount":1})",
        [](const auto& done) { ChallengeCupApi::Finish(done, {}, 8, ArenaBattleStatus::ResultLosing, 1); }),
    Hit(Endpoints::ChallengeCupRank, R"({"challengeCupMstId":2,"challengeCupBattleDataId":0})",
        [](const auto& done) { ChallengeCupApi::Ranking(done, {}, 2); }),
    Hit(Endpoints::ChallengeCupBattleQuit,
        R"({"challengeCupMstId":0,"challengeCupBattleDataId":8,"challengeCupUserDeckDataId":0})",
        [](const auto& done) { ChallengeCupApi::QuitBattle(8, done); }),
    Hit(Endpoints::ChallengeCupReward, R"({"challengeCupMstId":2,"challengeCupBattleDataId":0})",
        [](const auto& done) { ChallengeCupApi::Reward(done, {}, 2); }),
};

TEST_F(EveryEndpoint, ChallengeCupEndpointsSendTheirRequestsAndStoreTheirAnswers) { Play(kRows); }

}  // namespace
}  // namespace Lumo::EveryEndpointRows
