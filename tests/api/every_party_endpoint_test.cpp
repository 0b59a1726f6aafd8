// Every endpoint of parties, formations and the reserve box, called directly.
#include "api/endpoints/deck_api.h"
#include "api/endpoints/formation_api.h"
#include "api/endpoints/quest_api.h"
#include "api/endpoints/stock_api.h"
#include "tests/api/every_endpoint_rows.h"

namespace Lumo::EveryEndpointRows {
namespace {

// The rows build on each other, so moving one can break a later check. Deck 708 is stored first
// and must survive the deck list that brings 760, while the answer to ReleaseDeck brings 763 and
// must leave 760 gone. Card 767 enters the reserve box with StockCardDataList and has left it for
// the cards after CardFromStock; card 741 goes the other way and may no longer be among the cards
// once it is in stock. In FormationEnhance only the entry with isSuccess true is stored: 765 is
// kept, and 766, which lacks the flag, is not.
const Row kRows[] = {
    // decks, formations and the reserve box
    // the list below keeps the decks that other calls stored
    Hit(
        Endpoints::InitializeHexaQuestDeck, "{}", [](const auto& done) { QuestApi::InitializeHexaQuestDeck(done); },
        R"({"deckDataList": [{"deckDataId": 708}]})", [] { return HasDeck(708); }),
    Hit(
        Endpoints::DeckData, "{}", [](const auto& done) { DeckApi::GetDeckDataList(done); },
        R"({"DeckDataList": [{"deckDataId": 760}]})", [] { return HasDeck(760) && HasDeck(708); }),
    Hit(
        Endpoints::ExUserDeckData, "{}", [](const auto& done) { DeckApi::GetExUserDeckDataList(done); },
        R"({"ExDeckData": [{"exDeckDataId": 761}]})", [] { return HasExDeck(761); }),
    Hit(
        Endpoints::EditDeckData, R"({"DeckData":null,"DeckUnitData":[],"DeckCardData":[]})",
        [](const auto& done) { DeckApi::SetDeckDataList(done, {}, kNoDeck, {}, {}); },
        R"({"DeckData": {"deckDataId": 762}})", [] { return HasDeck(762); }),
    Hit(
        Endpoints::ReleaseDeck, R"({"cardDataId":741})", [](const auto& done) { DeckApi::ReleaseDeck(741, done); },
        R"({"DeckList": {"DeckDataList": [{"deckDataId": 763}]}})", [] { return HasDeck(763) && !HasDeck(760); }),
    Hit(
        Endpoints::GetFormationData, "{}", [](const auto& done) { FormationApi::GetFormationData(done); },
        R"({"formationData": [{"userFormationDataId": 764}]})", [] { return HasFormation(764); }),
    Hit(
        Endpoints::FormationEnhance, R"({"formationDataId":764,"times":2})",
        [](const auto& done) { FormationApi::MergeFormation(764, 2, done); },
        R"({"contentList": [{"isSuccess": true, "FormationData": {"userFormationDataId": 765}},
                            {"FormationData": {"userFormationDataId": 766}}]})",
        [] { return HasFormation(765) && !HasFormation(766); }),
    Hit(
        Endpoints::StockCardDataList, "{}", [](const auto& done) { StockApi::GetStockCardDataList(done); },
        R"({"CardDataList": [{"cardDataId": 767}]})", [] { return HasStockCard(767) && !HasStockCard(749); }),
    Hit(
        Endpoints::CardStockExtend, "{}", [](const auto& done) { StockApi::ExtendMaxCardStock(done); },
        R"({"UserData": {"level": 768}})", [] { return HasUserLevel(768); }),
    Hit(Endpoints::CardStockCheckExtend, "{}", [](const auto& done) { StockApi::CheckExtendMaxCardStock(done); }),
    Hit(
        Endpoints::CardToStock, R"({"cardDataIdList":[741]})",
        [](const auto& done) { StockApi::SaveToStock({741}, done); }, R"({"CardDataList": [{"cardDataId": 741}]})",
        [] { return HasStockCard(741) && !HasCard(741); }),
    Hit(
        Endpoints::CardFromStock, R"({"cardDataIdList":[767]})",
        [](const auto& done) { StockApi::SaveFromStock({767}, done); }, R"({"CardDataList": [{"cardDataId": 767}]})",
        [] { return HasCard(767) && !HasStockCard(767); }),
};

// Runs the table in one test, which lets a check see what earlier rows stored. A new row needs ids
// that no other row here relies on being absent, such as 749 in the reserve box or 766 among the
// formations, or the checks stop telling the answers apart.
TEST_F(EveryEndpoint, PartyEndpointsSendTheirRequestsAndStoreTheirAnswers) { Play(kRows); }

}  // namespace
}  // namespace Lumo::EveryEndpointRows
