/*
 * Fetches and enhances music, and keeps the player's music repository in step with the answers.
 * Each method defines a hook that writes the response into the repositories, and WithHook joins it
 * to the caller's onSuccess. A full fetch replaces the stored list, while the other two calls
 * merge into it.
 */
#include "api/endpoints/music_api.h"

#include "api/app_msg_pack_data_api.h"
#include "data/player/item_repositories.h"
#include "data/player/user_repositories.h"

namespace Lumo {

ApiCall MusicApi::GetMusicData(const OnSuccess<MusicDataRes>& onSuccess, const OnError& onError,
                               const OnNetworkError& onNetworkError) {
  // This answer is taken as the complete list, so a stored song missing from it is dropped.
  const auto hook = [](const MusicDataRes& res) { MusicDataModelRepository::Instance()->ReplaceAll(res.musicData); };
  return AppMsgPackDataApi::Post(Endpoints::MusicData, MusicDataReq{}, WithHook(hook, onSuccess), onError,
                                 onNetworkError);
}

void MusicApi::MusicEnhance(int musicDataId, int times, const OnSuccess<MusicEnhanceListRes>& onSuccess,
                            const OnError& onError) {
  const auto hook = [](const MusicEnhanceListRes& res) {
    // Attempts are stored in list order, so where two carry the same user or song record, the
    // later one stands.
    for (const auto& attempt : res.contentList) {
      UserDataModelRepository::Instance()->InsertOrReplace(attempt->UserData);
      MusicDataModelRepository::Instance()->InsertOrReplace(attempt->MusicData);
    }
  };
  const MusicEnhanceReq request{.musicDataId = musicDataId, .times = times};
  AppMsgPackDataApi::Post(Endpoints::MusicEnhance, request, WithHook(hook, onSuccess), onError);
}

void MusicApi::GetForceDl(const std::vector<int>& musicMstIdList, const OnSuccess<MusicForceDlRes>& onSuccess,
                          const OnError& onError, const OnNetworkError& onNetworkError) {
  const auto hook = [](const MusicForceDlRes& res) {
    // Merged, not replaced: the answer covers the requested songs, and the rest of the player's
    // music must stay.
    MusicDataModelRepository::Instance()->InsertOrReplaceByList(res.musicData);
  };
  AppMsgPackDataApi::Post(Endpoints::MusicForceDl, MusicForceDlReq{.musicMstIdList = musicMstIdList},
                          WithHook(hook, onSuccess), onError, onNetworkError);
}

}  // namespace Lumo
