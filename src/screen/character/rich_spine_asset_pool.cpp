/*
 * Holds loaded skeletons in one static list and ranks them by points. A counted lookup raises its
 * entry and lowers the others, an insertion lowers the older ones, and the lowest entry leaves
 * when the list grows too long. Inserting marks the bundle as kept; releasing unmarks it if the
 * asset still exists.
 */
#include "screen/character/rich_spine_asset_pool.h"

#include <algorithm>

#include "kits/skeleton/skeleton_data_asset.h"
#include "screen/character/rich_spine_bundle_loader.h"

namespace Lumo {
namespace {

constexpr int kPointsPerHit = 5;

}  // namespace

std::vector<RichSpineAssetPool::AssetInfo> RichSpineAssetPool::cacheList;

void RichSpineAssetPool::AssetInfo::SetFrequencyPoint(int points) {
  // A hit at 18 points gives 20 rather than 23, so a long-time favourite can still fall behind.
  frequencyPoint = Clamp(points, minFrequency, maxFrequency);
}

Shared<SkeletonDataAsset> RichSpineAssetPool::GetCache(const std::string& bundleName, bool isFrequencyCountUp) {
  const Entry entry = std::ranges::find(cacheList, bundleName, &AssetInfo::BundleName);
  if (entry == cacheList.end()) return nullptr;
  if (!entry->DataAsset->Exists()) {
    cacheList.erase(entry);
    return nullptr;
  }
  if (isFrequencyCountUp) {
    entry->SetFrequencyPoint(entry->FrequencyPoint() + kPointsPerHit);
    DownFrequency(bundleName);
  }
  return entry->DataAsset;
}

void RichSpineAssetPool::SetCache(const std::string& bundleName, Shared<SkeletonDataAsset> dataAsset) {
  // This lookup also drops an entry whose asset is gone, which lets a fresh one take its place.
  if (GetCache(bundleName, false)) return;
  // Done before the push, so that the newcomer starts with its full 10 points.
  DownFrequency({});
  cacheList.push_back({std::move(dataAsset), bundleName});
  RichSpineBundleLoader::Keep(bundleName);
  ReleaseOverSizeIfNeeded();
}

void RichSpineAssetPool::ReleaseCache(const std::string& bundleName) {
  const Entry entry = std::ranges::find(cacheList, bundleName, &AssetInfo::BundleName);
  if (entry != cacheList.end()) Release(entry);
}

void RichSpineAssetPool::ReleaseCacheAll() {
  while (!cacheList.empty()) Release(cacheList.begin());
}

void RichSpineAssetPool::DownFrequency(const std::string& exceptBundleName) {
  for (AssetInfo& info : cacheList) {
    if (info.BundleName != exceptBundleName) info.SetFrequencyPoint(info.FrequencyPoint() - 1);
  }
}

void RichSpineAssetPool::ReleaseOverSizeIfNeeded() {
  while (std::ssize(cacheList) > maxCacheSize) ReleaseLowFrequency();
}

void RichSpineAssetPool::ReleaseLowFrequency() {
  // The newcomer competes too: with 10 points it leaves at once if the other four have more. On a
  // tie the earlier entry goes.
  Release(std::ranges::min_element(cacheList, {}, &AssetInfo::frequencyPoint));
}

void RichSpineAssetPool::Release(Entry entry) {
  if (entry->DataAsset->Exists()) RichSpineBundleLoader::Unkeep(entry->BundleName);
  cacheList.erase(entry);
}

}  // namespace Lumo
