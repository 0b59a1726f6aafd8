// Server calls for the asset version.
#pragma once

#include "api/callbacks.h"
#include "api/records/resource_manifest_records.h"

namespace Lumo {

// Fetches the resource manifest, with optional callbacks for errors, network failure and
// cancelling, the last of which is attached to the request after it is posted.
class ResourceManifestApi {
 public:
  static constexpr const char* ResourceManifestUrl = Endpoints::ResourceManifest.path;

  static void GetResourceManifest(const OnSuccess<ResourceManifestRes>& onSuccess, const OnError& onError = {},
                                  const OnNetworkError& onNetworkError = {}, Callback<void()> onCancel = {});
};

}  // namespace Lumo
