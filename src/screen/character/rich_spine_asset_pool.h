// Keeps the skeletons of up to four characters loaded, with their bundles. Points favour those shown often and lately.
#pragma once

#include <string>
#include <vector>

#include "base/shared.h"

namespace Lumo {

class SkeletonDataAsset;

class RichSpineAssetPool {
 public:
  static constexpr int maxCacheSize = 4;
  static constexpr int maxFrequency = 20;
  static constexpr int minFrequency = -20;
  static constexpr int defaultFrequency = 10;

  // Null when the character is not pooled, or its bundle has been unloaded elsewhere.
  static Shared<SkeletonDataAsset> GetCache(const std::string& bundleName, bool isFrequencyCountUp);
  static void SetCache(const std::string& bundleName, Shared<SkeletonDataAsset> dataAsset);
  static void ReleaseCache(const std::string& bundleName);
  static void ReleaseCacheAll();

 private:
  struct AssetInfo {
    Shared<SkeletonDataAsset> DataAsset;
    std::string BundleName;
    int frequencyPoint = defaultFrequency;

    int FrequencyPoint() const { return frequencyPoint; }
    void SetFrequencyPoint(int points);
  };
  using Entry = std::vector<AssetInfo>::iterator;

  static void DownFrequency(const std::string& exceptBundleName);
  static void ReleaseOverSizeIfNeeded();
  static void ReleaseLowFrequency();
  static void Release(Entry entry);

  static std::vector<AssetInfo> cacheList;
};

}  // namespace Lumo
