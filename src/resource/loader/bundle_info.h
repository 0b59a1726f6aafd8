// A loaded bundle and the count of those who pin it.
#pragma once

#include <string>

#include "kits/media/asset_bundle.h"

namespace Lumo {

struct BundleInfo {
  Shared<AssetBundle> Bundle;
  int keepCount = 0;

  std::string name() const { return Bundle ? Bundle->name : ""; }
  bool IsValid() const { return static_cast<bool>(Bundle); }
  bool IsAutoRemove() const { return keepCount < 1; }
  void IncrementKeep() { ++keepCount; }
  void DecrementKeep() { --keepCount; }

  void Unload(bool unloadAllLoadedObjects = true) {
    if (!Bundle) return;
    Bundle->Unload(unloadAllLoadedObjects);
    *this = {};
  }
};

}  // namespace Lumo
