// Every endpoint of cards, called directly.
#include "api/endpoints/card_api.h"
#include "data/master/evolution_repositories.h"
#include "tests/api/every_endpoint_rows.h"

namespace Lumo::EveryEndpointRows {
namespace {

const Row kRows[] = {
    // cards
    Hit(
        Endpoints::CardData, "{}", [](const auto& done) { CardApi::GetCardDataList(done); },
        R"({"CardDataList": [{"cardDataId": 740}, {"cardDataId": 741}, {"cardDataId": 742}]})",
        [] { return HasCard(740) && !HasCard(713); }),
    Hit(
        Endpoints::CardSell, R"({"cardDataId":[740]})", [](const auto& done) { CardApi::CardSell({740}, done); },
        R"({"UserData": {"level": 743}, "priceList": [{"cardDataId": 740, "sellPrice": 100}]})",
        [] { return HasUserLevel(743) && !HasCard(740); }),
    Hit(
        Endpoints::CardEnhance, R"({"baseCardDataId":741,"materialCardDataId":[742]})",
        [](const auto& done) { CardApi::CardEnhance(741, {742}, done); },
        R"({"UserData": {"level": 744}, "CardData": {"cardDataId": 744}, "materialCardDataIdList": [742]})",
        [] { return HasUserLevel(744) && HasCard(744) && !HasCard(742); }),
    Hit(
        Endpoints::CardLimitBreak, R"({"baseCardDataId":741,"materialCardDataId":744,"materialItemDataId":0})",
        [](const auto& done) { CardApi::CardLimitBreak(741, 744, 0, done); },
        R"({"CardData": {"cardDataId": 745}, "ItemData": {"itemDataId": 745}})",
        [] { return HasCard(745) && HasItem(745) && !HasCard(744); }),
    Hit(
        Endpoints::CardEvolution, R"({"baseCardDataId":741})",
        [](const auto& done) { CardApi::CardEvolution(741, done); }, R"({"CardData": {"cardDataId": 746}})",
        [] { return HasCard(746); }),
    Hit(
        Endpoints::CardRareBreak, R"({"baseCardDataId":741})",
        [](const auto& done) { CardApi::CardRareBreak(741, done); },
        R"({"CardData": {"cardDataId": 747}, "ItemDataList": [{"itemDataId": 747}]})",
        [] { return HasCard(747) && HasItem(747); }),
    Hit(
        Endpoints::CardProtect, R"({"cardDataId":748})", [](const auto& done) { CardApi::CardProtect(748, done); },
        R"({"CardDataList": [{"cardDataId": 748}]})", [] { return HasCard(748); }),
    Hit(
        Endpoints::CardUnProtect, R"({"cardDataId":749})", [](const auto& done) { CardApi::CardUnProtect(749, done); },
        R"({"isStockCard": true, "CardDataList": [{"cardDataId": 749}]})", [] { return HasStockCard(749); }),
    Hit(
        Endpoints::CardSuperEvolution, R"({"cardDataId":741})",
        [](const auto& done) { CardApi::CardSuperEvolution(741, done); }, R"({"CardData": {"cardDataId": 750}})",
        [] { return HasCard(750); }),
    Hit(
        Endpoints::CardSpecialAbilityOpen, R"({"cardDataId":741,"specialAbilityMstId":61})",
        [](const auto& done) { CardApi::CardSpecialAbilityOpen(741, 61, done); },
        R"({"CardData": {"cardDataId": 751}, "CardSpecialAbilityDataList": [{"cardSpecialAbilityDataId": 751}]})",
        [] {
          return HasCard(751) &&
                 Holds<CardSpecialAbilityDataModelRepository, &CardSpecialAbilityDataRecord::cardSpecialAbilityDataId>(
                     751);
        }),
    Hit(
        Endpoints::CardSpecialAbilityLevelUp,
        R"({"cardDataId":741,"specialAbilityMstId":61,"materialCardDataIdList":[745]})",
        [](const auto& done) { CardApi::CardSpecialAbilityLevelUp(741, 61, {745}, done); },
        R"({"CardData": {"cardDataId": 752}, "materialCardDataIdList": [745]})",
        [] { return HasCard(752) && !HasCard(745); }),
    Hit(
        Endpoints::CardSpecialAbilityReset, R"({"cardDataId":741,"specialAbilityMstId":61})",
        [](const auto& done) { CardApi::CardSpecialAbilityReset(751, 741, 61, done); },
        R"({"CardData": {"cardDataId": 753}})",
        [] {
          return HasCard(753) &&
                 !Holds<CardSpecialAbilityDataModelRepository, &CardSpecialAbilityDataRecord::cardSpecialAbilityDataId>(
                     751);
        }),
};

TEST_F(EveryEndpoint, CardEndpointsSendTheirRequestsAndStoreTheirAnswers) { Play(kRows); }

}  // namespace
}  // namespace Lumo::EveryEndpointRows
