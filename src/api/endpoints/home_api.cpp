/*
 * Fetches the home summary and refreshes three repositories from it: beginner boost, shop pickup
 * and user contents.
 */
#include "api/endpoints/home_api.h"

#include "api/app_msg_pack_data_api.h"
#include "data/player/home_repositories.h"

namespace Lumo {

void HomeApi::GetHomeDataList(const OnSuccess<HomeDataRes>& onSuccess, const OnError& onError,
                              const OnNetworkError& onNetworkError) {
  const auto hook = [](const HomeDataRes& res) {
    // The boost is rebuilt as a new record from two fields, so any other field of the stored
    // record keeps its default.
    auto boost = MakeShared<BeginnerBoostRecord>();
    boost->beginnerBoostMaxLevel = res.BeginnerBoost->beginnerBoostMaxLevel;
    boost->expRateUp = res.BeginnerBoost->expRateUp;
    // Each of the three lists holds a single record, so the replaced repository ends up with one
    // row and nothing of the previous summary.
    BeginnerBoostRepository::Instance()->ReplaceAll({boost});
    ShopPickupRepository::Instance()->ReplaceAll({res.Shop});
    UserContentsRepository::Instance()->ReplaceAll({res.UserContents});
  };
  AppMsgPackDataApi::Post(Endpoints::HomeData, HomeDataReq{}, WithHook(hook, onSuccess), onError, onNetworkError);
}

}  // namespace Lumo
