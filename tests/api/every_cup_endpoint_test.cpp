// Every endpoint of the challenge cup before its battles, called directly: the cup, its party and its opponents. The
// battles' are in every_cup_battle_endpoint_test.cpp.
#include "api/endpoints/challenge_cup_api.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/player/arena_repositories.h"
#include "tests/api/every_endpoint_rows.h"

namespace Lumo::EveryEndpointRows {
namespace {

// Calls the challenge cup endpoints that come before a battle, through a table whose rows pair a
// call with the request JSON it must send. Hit builds each row, and Play runs them in order on one
// client, preparing the answer, making the call and comparing the payload. The rule row and the
// deck edit row also look in the stores; the rest take an empty answer. SetUp stores cup 2 but not
// cup 3, and the two GetDeckData rows expect a different path for each.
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
          // The id 791 marks the answer's deck, its card and its ex deck alike. The ex deck is
          // looked for in the general ex deck store and the card in the cup's own; the main deck
          // is not looked for.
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
};

// A row that fails does not stop the ones after it, and its path is named in the failure.
TEST_F(EveryEndpoint, ChallengeCupEndpointsSendTheirRequestsAndStoreTheirAnswers) { Play(kRows); }

}  // namespace
}  // namespace Lumo::EveryEndpointRows
