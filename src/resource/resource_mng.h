// Loads bundles and plain pictures by path into resource objects, one for each path, which last until the screen
// changes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "core/singleton.h"
#include "kits/media/asset_bundle.h"
#include "resource/task/task_base.h"

namespace Lumo {

// One load and its result. The state goes from Wait through Progress to Complete or Error, or
// straight to Complete for a packaged asset, so the getters are of use only after the task has
// ended.
class ResourceObject : public TaskBase {
 public:
  using AssetMap = OrderedMap<std::string, Shared<Asset>>;

  // Objects with this flag are the ones that IsLoading counts by default.
  bool IsBlock = false;
  // As requested, extension included. It also picks the main asset of a bundle.
  std::string Path;
  Shared<Asset> Resource;  // the main asset
  // Keyed by bare name, with the extension kept for text assets only: "list.json", but "icon".
  AssetMap AbResources;

  bool Request(const std::string& path, bool isBlock = false);

  // Without a name, the main asset. Null when there is none, or none of that type.
  Shared<Asset> GetResource(const std::string& name = {}) const;
  Shared<Texture> GetTexture2D(const std::string& name = {}) const;
  Shared<Texture> GetTexture(const std::string& name = {}) const { return GetTexture2D(name); }
  Shared<Asset> GetTextAsset(const std::string& name = {}) const { return GetTyped(name, AssetType::Text); }
  Shared<Asset> GetAudioClip(const std::string& name = {}) const { return GetTyped(name, AssetType::Sound); }
  // Gives an empty node when the asset is missing.
  ui::Node GetTemplate(const std::string& name = {}) const;

  std::string GetRequestParam() const override { return Path; }
  void Error(const std::exception& exception);
  void Delete(bool isCheck = true) override;

 private:
  using TaskBase::Request;

  Shared<Asset> GetTyped(const std::string& name, AssetType type) const;
  // Covers the whole load, and chooses between the next two routines by the extension of the path.
  Routine LoadResourceCo(std::string path);
  Routine LoadPicture(std::string bytes);
  Routine LoadBundle(std::string bytes);
  // Fills AbResources and Resource and only then sets Complete, since waiting callers read them
  // once the task has ended.
  void RegistResourceObj(const AssetMap& assets);

  // Set by LoadBundle alone, so it stays null for pictures and packaged assets.
  Shared<AssetBundle> bundle;
};

// Assets that callers keep under a name.
class ResourceHanger {
 public:
  using Table = OrderedMap<std::string, Shared<Asset>>;

  void Add(const std::string& key, const Shared<Asset>& object, bool enableOverWriteCheck = true);
  Shared<Asset> Get(const std::string& key) const;
  Shared<Asset> Get(const std::string& key, AssetType type) const;
  // Returns a new table, so later changes of the hanger do not reach it.
  Table GetLike(const std::string& prefix) const;
  bool IsExist(const std::string& key) const { return ResourceTable.contains(key); }
  int Count() const { return static_cast<int>(ResourceTable.size()); }
  void Clear(const std::string& key) { ResourceTable.erase(key); }
  void ClearAll() { ResourceTable.clear(); }
  void ClearLike(const std::string& prefix);
  std::string Print() const;

 private:
  // Holds no null asset, because Add refuses them; a null from Get therefore means a missing key
  // or another type.
  Table ResourceTable;
};

// Keeps its ResourceObjects as children of its own scene object and not in a list, so the object
// tree is the register of what has been requested.
class ResourceMng : public MngBase<ResourceMng> {
 public:
  using Action = Callback<void(const Ref<ResourceObject>&)>;

  // Has the same name as its type, which is why the type is written with its namespace.
  Lumo::ResourceHanger ResourceHanger;

  // Null for an empty path. The object returned may still be loading.
  Ref<ResourceObject> RequestResource(const std::string& path, bool isBlock = false);
  // The action also follows a failed load.
  Ref<ResourceObject> CheckResource(const std::string& path, Action action = nullptr, bool isBlock = false);
  Routine CheckResourceCo(std::string path, Action action = nullptr, bool isBlock = false);
  Routine WaitResourceCo(Ref<ResourceObject> object, Action action = nullptr);

  Ref<ResourceObject> GetResourceObject(const std::string& path) const;
  std::vector<Ref<ResourceObject>> GetResourceObject(const std::vector<std::string>& paths) const;
  bool IsLoading(bool isBlockOnly = true) const;
  // True once the loads have ended, exactly as CheckEnd, and false while one is under way.
  bool CheckLoading(const std::vector<std::string>& paths) const { return CheckEnd(paths); }
  bool CheckEnd(const std::string& path) const;
  // Paths without an object do not count towards the answer.
  bool CheckEnd(const std::vector<std::string>& paths) const;
  bool CheckEnd(const std::vector<Ref<ResourceObject>>& objects) const;

  void AsyncSetTexture(const Ref<SceneObject>& target, const std::string& path);
  void AsyncSetChildTexture(const Ref<SceneObject>& target, const std::string& childName, const std::string& path);

  // Objects that are still loading stay.
  void ClearAll();
  void ClearCache(bool deleteCachedFiles = true);

 private:
  void OnFrame() override;
};

}  // namespace Lumo
