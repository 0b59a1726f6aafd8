// Requests and responses for the asset version.
#pragma once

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

}  // namespace Lumo
