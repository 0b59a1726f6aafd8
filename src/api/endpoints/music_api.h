// Server calls for music.
#pragma once

#include "api/callbacks.h"
#include "api/records/music_records.h"

namespace Lumo {

// Success also updates the local repositories, so callers need not store the records they receive.
class MusicApi {
 public:
  static constexpr const char* MusicDataUrl = Endpoints::MusicData.path;
  static constexpr const char* MusicEnhanceUrl = Endpoints::MusicEnhance.path;
  static constexpr const char* MusicForceDlUrl = Endpoints::MusicForceDl.path;

  // Returns the ApiCall from Post, unlike the other two methods.
  static ApiCall GetMusicData(const OnSuccess<MusicDataRes>& onSuccess, const OnError& onError = {},
                              const OnNetworkError& onNetworkError = {});
  // One call covers several attempts through times, and the answer holds one entry for each
  // attempt it reports.
  static void MusicEnhance(int musicDataId, int times, const OnSuccess<MusicEnhanceListRes>& onSuccess,
                           const OnError& onError = {});
  static void GetForceDl(const std::vector<int>& musicMstIdList, const OnSuccess<MusicForceDlRes>& onSuccess,
                         const OnError& onError = {}, const OnNetworkError& onNetworkError = {});
};

}  // namespace Lumo
