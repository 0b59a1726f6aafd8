// Every endpoint of the draw, the shop and treasure boxes, called directly.
#include "api/endpoints/gacha_api.h"
#include "api/endpoints/shop_api.h"
#include "api/endpoints/treasure_box_api.h"
#include "tests/api/every_endpoint_rows.h"

namespace Lumo::EveryEndpointRows {
namespace {

// UsefulItem serves five endpoints, and its number after the empty argument picks one: 1 to 4 go
// to the recovery of Ap, Bp, Cp and Ep, and 5 goes to ExtendMaxCard. The 9 passed with it appears
// as num for 5 alone; the four recoveries are expected to send num 0. ExchangeItem gets one answer
// with four kinds of data, and its check wants the user, card, item and music all stored.
const Row kRows[] = {
    // gachas, the shop and treasure boxes
    Hit(Endpoints::GachaIndex, "{}", [](const auto& done) { GachaApi::GetGachaIndex(done); }),
    Hit(Endpoints::GachaDraw, R"({"gachaMstId":203})", [](const auto& done) { GachaApi::DrawGacha(203, done); }),
    Hit(Endpoints::GachaSetDesiredCard, R"({"gachaMstId":203,"cardMstId":30001})",
        [](const auto& done) { GachaApi::GachaSetDesiredCard(203, 30001, done); }),
    Hit(
        Endpoints::GetShopList, R"({"type":2,"paymentItemMstId":9})",
        [](const auto& done) { ShopApi::GetShopList(done, {}, 2, 9); }, R"({"paymentItemData": {"itemDataId": 770}})",
        [] { return HasItem(770); }),
    Hit(
        Endpoints::ExchangeItem, R"({"shopMstId":71,"num":3})",
        [](const auto& done) { ShopApi::ExchangeItem(done, {}, 71, 3); },
        R"({"userData": {"level": 771}, "cardDataList": [{"cardDataId": 771}], "itemDataList": [{"itemDataId": 771}],
            "musicDataList": [{"musicDataId": 771}]})",
        [] { return HasUserLevel(771) && HasCard(771) && HasItem(771) && HasMusic(771); }),
    Hit(Endpoints::GetPackList, R"({"thumbnailList":["Help_Box"]})",
        [](const auto& done) { ShopApi::GetPackList(done, {}, {"Help_Box"}); }),
    Hit(
        Endpoints::RecoveryAp, R"({"num":0})", [](const auto& done) { ShopApi::UsefulItem(done, {}, 1, 9); },
        R"({"userData": {"level": 772}})", [] { return HasUserLevel(772); }),
    Hit(Endpoints::RecoveryBp, R"({"num":0})", [](const auto& done) { ShopApi::UsefulItem(done, {}, 2, 9); }),
    Hit(Endpoints::RecoveryCp, R"({"num":0})", [](const auto& done) { ShopApi::UsefulItem(done, {}, 3, 9); }),
    Hit(Endpoints::RecoveryEp, R"({"num":0})", [](const auto& done) { ShopApi::UsefulItem(done, {}, 4, 9); }),
    Hit(Endpoints::ExtendMaxCard, R"({"num":9})", [](const auto& done) { ShopApi::UsefulItem(done, {}, 5, 9); }),
    Hit(Endpoints::TreasureBoxIndex, "{}", [](const auto& done) { TreasureBoxApi::GetTreasureBoxIndex(done); }),
    Hit(Endpoints::TreasureBoxPlay,
        R"({"treasureBoxUserDataId":81,"totalDamage":1200,"consumeItemList":[{"itemMstId":9,"num":2}]})",
        [](const auto& done) {
          // The entry {9, 2} has to be sent as itemMstId 9 and num 2, next to the box 81 and the
          // total damage 1200. In this call the callback comes last.
          TreasureBoxApi::GetTreasureBoxPlay(81, 1200, {MakeShared<ConsumeItemList>(ConsumeItemList{9, 2})}, done);
        }),
};

// Rows without an answer, such as the two for treasure boxes, have no check of stored data.
TEST_F(EveryEndpoint, ShopEndpointsSendTheirRequestsAndStoreTheirAnswers) { Play(kRows); }

}  // namespace
}  // namespace Lumo::EveryEndpointRows
