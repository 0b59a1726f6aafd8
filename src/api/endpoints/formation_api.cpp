/*
 * Fetches and enhances formations, and mirrors the results in the local repositories. A fetch
 * replaces the formation table as a whole, while an enhancement updates user, formation and item
 * rows attempt by attempt.
 */
#include "api/endpoints/formation_api.h"

#include "api/app_msg_pack_data_api.h"
#include "data/player/deck_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/user_repositories.h"

namespace Lumo {

void FormationApi::GetFormationData(const OnSuccess<FormationDataRes>& onSuccess, const OnError& onError,
                                    const OnNetworkError& onNetworkError) {
  const auto hook = [](const FormationDataRes& res) {
    UserFormationDataModelRepository::Instance()->ReplaceAll(res.formationData);
  };
  AppMsgPackDataApi::Post(Endpoints::GetFormationData, GetFormationReq{}, WithHook(hook, onSuccess), onError,
                          onNetworkError);
}

void FormationApi::MergeFormation(int formationDataId, int times,
                                  const OnSuccess<EnhanceFormationDataListRes>& onSuccess, const OnError& onError,
                                  const OnNetworkError& onNetworkError) {
  const auto hook = [](const EnhanceFormationDataListRes& res) {
    // One request can cover several attempts, applied in list order so that the last state wins.
    // If three attempts fail, succeed and fail, the formation comes from the second, but the user
    // data from the third.
    for (const auto& attempt : res.contentList) {
      UserDataModelRepository::Instance()->InsertOrReplace(attempt->UserData);
      // A failed attempt leaves the stored formation alone. User data and items are written
      // regardless of success.
      if (attempt->isSuccess) UserFormationDataModelRepository::Instance()->InsertOrReplace(attempt->FormationData);
      ItemDataModelRepository::Instance()->InsertOrReplaceByList(attempt->itemDataList);
    }
  };
  const EnhanceFormationReq request{.formationDataId = formationDataId, .times = times};
  AppMsgPackDataApi::Post(Endpoints::FormationEnhance, request, WithHook(hook, onSuccess), onError, onNetworkError);
}

}  // namespace Lumo
