/*
 * Loads the encyclopedia into three local repositories and posts the encyclopedia mission. The
 * load goes through a hook joined to the caller's onSuccess; the mission request passes its answer
 * straight to the caller.
 */
#include "api/endpoints/pictorial_api.h"

#include "api/app_msg_pack_data_api.h"
#include "data/player/pictorial_repositories.h"

namespace Lumo {

ApiCall PictorialApi::GetPictorialData(const OnSuccess<PictorialDataRes>& onSuccess, const OnError& onError,
                                       const OnNetworkError& onNetworkError) {
  // The three lists come from one answer and are replaced together, so the repositories describe
  // the same state. An empty list clears its repository.
  const auto hook = [](const PictorialDataRes& res) {
    PictorialDataModelRepository::Instance()->ReplaceAll(res.pictorialData);
    PictorialExpertDataModelRepository::Instance()->ReplaceAll(res.pictorialExpertData);
    PictorialRareBreakDataModelRepository::Instance()->ReplaceAll(res.pictorialRareBreakData);
  };
  return AppMsgPackDataApi::Post(Endpoints::PictorialData, PictorialDataReq{}, WithHook(hook, onSuccess), onError,
                                 onNetworkError);
}

void PictorialApi::AddPictorialMission(const OnSuccess<PictorialMissionRes>& onSuccess, const OnError& onError) {
  AppMsgPackDataApi::Post(Endpoints::PictorialMission, PictorialMissionReq{}, onSuccess, onError);
}

}  // namespace Lumo
