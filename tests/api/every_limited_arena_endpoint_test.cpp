// Every endpoint of the limited arena, called directly.
#include "api/endpoints/limited_arena_api.h"
#include "data/master/limited_arena_repositories.h"
#include "data/player/arena_repositories.h"
#include "tests/api/every_endpoint_rows.h"

namespace Lumo::EveryEndpointRows {
namespace {

// The order of the rows matters, because the check of LimitedArenaEditDeck also looks for a record
// that the LimitedArenaCupData row stored. That edit passes no deck, no ex deck and empty lists:
// the missing decks have to be sent as null and the lists as [], with none of the four fields left
// out.
const Row kRows[] = {
    // the limited arena
    Hit(
        Endpoints::LimitedArenaCupData, "{}", [](const auto& done) { LimitedArenaApi::GetEventData(done); },
        R"({"LimitedArenaCardBanMstList": [{"limitedArenaCardBanMstId": 800}],
            "PlayerUser": {"LimitedArenaUserSeasonData": {"limitedArenaMstId": 4},
                           "contentList": [{"DeckData": {"deckDataId": 800, "type": "offence"},
                                            "DeckCardDataList": [{"deckCardDataId": 800, "deckDataId": 800}]}]},
            "OpponentUser": {"PvpUserData": {"grade": "B"}}})",
        [] {
          // Holds searches a repository for a record whose given member equals the number. The
          // banned card sits at the top of the answer, but the deck card lies deep inside
          // PlayerUser, under contentList and DeckCardDataList, so both levels have to be read.
          return Holds<LimitedArenaCardBanMstModelRepository, &LimitedArenaCardBanMstRecord::limitedArenaCardBanMstId>(
                     800) &&
                 Holds<LimitedArenaDeckCardDataModelRepository, &LimitedArenaDeckCardDataRecord::deckCardDataId>(800);
        }),
    Hit(
        Endpoints::LimitedArenaEditDeck,
        R"({"DeckData":null,"DeckUnitDataList":[],"DeckCardDataList":[],"ExDeckData":null})",
        [](const auto& done) { LimitedArenaApi::SetDeckData(done, {}, 4, kNoDeck, {}, {}, kNoExDeck); },
        R"({"DeckData": {"deckDataId": 801}, "DeckCardDataList": [{"deckCardDataId": 801, "deckDataId": 801}],
            "ExDeckData": {"exDeckDataId": 801}})",
        [] {
          // Card 801 comes from this answer and 800 from the cup data before it. Both must be
          // present, so an edit adds to the stored deck cards and does not replace them.
          return HasExDeck(801) &&
                 Holds<LimitedArenaDeckCardDataModelRepository, &LimitedArenaDeckCardDataRecord::deckCardDataId>(801) &&
                 Holds<LimitedArenaDeckCardDataModelRepository, &LimitedArenaDeckCardDataRecord::deckCardDataId>(800);
        }),
    Hit(Endpoints::LimitedArenaBattle, R"({"limitedArenaBattleDataId":5000000002})",
        [](const auto& done) { LimitedArenaApi::StartBattle(done, {}, 5'000'000'002); }),
    Hit(Endpoints::LimitedArenaBattleResult,
        R"({"limitedArenaBattleDataId":5000000002,"status":3,"playerAliveUnitNum":3,"opponentAliveUnitNum":0})",
        [](const auto& done) {
          // ResultWinning goes out as status 3, followed by 3 living units of the player and 0 of
          // the opponent.
          LimitedArenaApi::FinishBattle(done, {}, 5'000'000'002, ArenaBattleStatus::ResultWinning, 3, 0);
        }),
    Hit(Endpoints::LimitedArenaReward, "{}", [](const auto& done) { LimitedArenaApi::Reward(done); }),
    Hit(Endpoints::LimitedArenaRanking, R"({"limitedArenaMstId":4})",
        [](const auto& done) { LimitedArenaApi::Ranking(done, {}, 4); }),
};

// Plays the rows above on the fixture that the sibling endpoint tests use too.
TEST_F(EveryEndpoint, LimitedArenaEndpointsSendTheirRequestsAndStoreTheirAnswers) { Play(kRows); }

}  // namespace
}  // namespace Lumo::EveryEndpointRows
