/*
 * Requests the resource manifest and connects the caller's cancel callback to the request.
 */
#include "api/endpoints/resource_manifest_api.h"

#include "api/app_msg_pack_data_api.h"
#include "api/transport/vosk_api.h"

namespace Lumo {

void ResourceManifestApi::GetResourceManifest(const OnSuccess<ResourceManifestRes>& onSuccess, const OnError& onError,
                                              const OnNetworkError& onNetworkError, Callback<void()> onCancel) {
  const auto call =
      AppMsgPackDataApi::Post(Endpoints::ResourceManifest, ResourceManifestReq{}, onSuccess, onError, onNetworkError);
  // onCancel is captured by value because the parameter is gone once this method returns.
  call->OnCancel.Add(Unowned([onCancel] { onCancel(); }));
}

}  // namespace Lumo
