// Requests and responses for the asset version.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"

namespace Lumo {

struct ResourceManifestReq : AppReqBase {};
LUMO_RECORD(ResourceManifestReq, AppReqBase);

struct AssetManifest {
  std::string version;
};
LUMO_RECORD(AssetManifest, void, version);

struct ResourceManifestRes : AppResBase {
  Shared<AssetManifest> asset;
  bool isAvailableVersion = false;
};
LUMO_RECORD(ResourceManifestRes, AppResBase, asset, isAvailableVersion);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/resource_manifest_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
