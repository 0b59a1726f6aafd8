/*
 * Turns a path into a ResourceObject, a child of the manager whose name is made from the path, so
 * that a second request finds the first object. A packaged asset completes the object at once;
 * otherwise its routine waits until it may progress, installs and reads the file, and decodes it
 * as a picture or a bundle. Decoding ends in RegistResourceObj, which sets the main asset and the
 * state Complete, or in Error. Callers wait by polling IsEnd, so the state must be set last, after
 * the assets are in place.
 */
#include "resource/resource_mng.h"

#include <filesystem>

#include "base/seq.h"
#include "base/strings.h"
#include "core/debug.h"
#include "core/lumo_shell.h"
#include "core/util/go_util.h"
#include "resource/mdw_mng.h"
#include "resource/resource_util.h"

namespace Lumo {

namespace {

namespace fs = std::filesystem;

// The name doubles as the lookup key in GetResourceObject: "Asset/Icon/a.png" gives
// "Asset_Icon_a.png".
std::string ObjectNameOf(const std::string& path) { return str::Replace(path, "/", "_"); }

std::string JoinKeys(const ResourceObject::AssetMap& assets, std::string_view separator) {
  return str::Join(seq::Select(assets, [](const auto& entry) { return entry.first; }), separator);
}

}  // namespace

// An empty path returns false before any load starts and leaves the task state alone. True means
// only that the request was accepted: a failure shows later, in the state.
bool ResourceObject::Request(const std::string& path, bool isBlock) {
  AutoDelete = false;
  Path = path;
  IsBlock = isBlock;
  if (path.empty()) return false;
  // Packaged resources are looked up without the extension, "Icon/a.png" as "Icon/a". A path that
  // contains ".." skips this lookup and goes to the loading routine.
  if (!str::Contains(path, "..")) Resource = PackagedResources::Load(fs::path(path).replace_extension());
  if (Resource) {
    // AbResources stays empty here, so a packaged asset is reached only without a name.
    TaskState.Set(iState::Complete);
  } else {
    StartRoutine(LoadResourceCo(path));
  }
  return true;
}

// Takes the path by value, since the routine outlives the call that started it.
Routine ResourceObject::LoadResourceCo(std::string path) {
  TaskState.Set(iState::Wait);
  // The manager's OnFrame decides when a waiting object may go on.
  co_await Until([&] { return TaskState.State == iState::Progress; });

  const Lifetime here;
  std::string bytes;
  // The callback writes to a local of this routine, hence the guard by a Lifetime that ends with
  // it.
  co_await ResourceUtil::ResourceLoadCo(path, here.Guard([&](std::string read) { bytes = std::move(read); }),
                                        Method(this, &ResourceObject::Error));
  // After a failed read Error has already ended the task, and there are no bytes to decode.
  if (IsEnd()) co_return;
  const fs::path extension = fs::path(path).extension();
  co_await (extension == ".png" || extension == ".jpg" ? LoadPicture(std::move(bytes)) : LoadBundle(std::move(bytes)));
}

Routine ResourceObject::LoadPicture(std::string bytes) {
  const Lifetime here;
  Shared<Sprite> sprite;
  co_await ResourceUtil::DecodePictureCo(std::move(bytes),
                                         here.Guard([&](const Shared<Sprite>& decoded) { sprite = decoded; }));
  if (sprite) {
    // The picture goes the same way as a bundle with one asset, so "Icon/a.png" can also be asked
    // for by the name "a".
    RegistResourceObj({{Path, MakeShared<Asset>(Asset{.name = Path, .type = AssetType::Texture, .sprite = sprite})}});
  } else {
    Error(FormatError("The file is no picture"));
  }
}

Routine ResourceObject::LoadBundle(std::string bytes) {
  co_await ResourceUtil::LoadFromMemoryAsyncCo(std::move(bytes),
                                               Guard([this](const Shared<AssetBundle>& loaded) { bundle = loaded; }));
  // A null bundle is reported through Error by this call, so no check is needed before it.
  co_await ResourceUtil::GetAllAssetCo(bundle, Method(this, &ResourceObject::RegistResourceObj),
                                       Method(this, &ResourceObject::Error));
}

// Names are cut to their last part: a text asset keeps its extension, so "ui/list.json" becomes
// "list.json", while "ui/icon.png" becomes "icon". When two names are cut to the same key, the
// first asset keeps it.
void ResourceObject::RegistResourceObj(const AssetMap& assets) {
  AbResources.clear();
  for (const auto& [name, asset] : assets) {
    const std::string key = asset->type == AssetType::Text ? fs::path(name).filename() : fs::path(name).stem();
    if (!AbResources.contains(key)) AbResources[key] = asset;
    if (!Resource) Resource = asset;
  }
  // An asset named like the requested file wins over the first one: for the path "ui/menu" the
  // asset "menu" becomes the main one, wherever it stands in the bundle.
  if (const auto* named = AbResources.Find(fs::path(Path).filename())) Resource = *named;
  TaskState.Set(iState::Complete);
}

Shared<Asset> ResourceObject::GetResource(const std::string& name) const {
  if (name.empty()) return Resource;
  if (const auto* asset = AbResources.Find(name)) return *asset;
  Debug::LogFormat("そのアセットありません:{0}\n{1}", name, JoinKeys(AbResources, " "));
  return nullptr;
}

Shared<Asset> ResourceObject::GetTyped(const std::string& name, AssetType type) const {
  const Shared<Asset> asset = GetResource(name);
  return asset && asset->type == type ? asset : nullptr;
}

// Goes by the sprite and not by the asset type, so an asset without a sprite gives null.
Shared<Texture> ResourceObject::GetTexture2D(const std::string& name) const {
  const Shared<Asset> asset = GetResource(name);
  return asset && asset->sprite ? asset->sprite->texture : nullptr;
}

ui::Node ResourceObject::GetTemplate(const std::string& name) const {
  const Shared<Asset> asset = GetResource(name);
  return asset ? asset->ToTemplate() : ui::Node();
}

// Waiting callers see this state through IsEnd, so a failed load ends their wait as a finished one
// does.
void ResourceObject::Error(const std::exception& exception) {
  Debug::LogError("リソース読み込み失敗:" + Path);
  TaskState.Set(iState::Error);
}

void ResourceObject::Delete(bool isCheck) {
  TaskBase::Delete(!IsBlock);
  AbResources.clear();
  Resource = nullptr;
}

// A null asset is ignored, and an earlier one under the key stays. The flag governs the warning
// alone: an existing key is overwritten either way.
void ResourceHanger::Add(const std::string& key, const Shared<Asset>& object, bool enableOverWriteCheck) {
  if (!object) return;
  if (enableOverWriteCheck && IsExist(key) && EC::Once()) Debug::LogWarning("すでに登録されています(上書き):" + key);
  ResourceTable[key] = object;
}

Shared<Asset> ResourceHanger::Get(const std::string& key) const {
  if (IsExist(key)) return ResourceTable.at(key);
  if (EC::Once()) Debug::LogWarning("登録されていません:" + key);
  return nullptr;
}

Shared<Asset> ResourceHanger::Get(const std::string& key, AssetType type) const {
  const Shared<Asset> asset = Get(key);
  return asset && asset->type == type ? asset : nullptr;
}

ResourceHanger::Table ResourceHanger::GetLike(const std::string& prefix) const {
  Table found;
  for (const auto& [key, asset] : ResourceTable) {
    if (key.starts_with(prefix)) found[key] = asset;
  }
  return found;
}

// Walks the copy that GetLike returns, since erasing from ResourceTable while walking it would
// upset the iteration.
void ResourceHanger::ClearLike(const std::string& prefix) {
  for (const auto& [key, asset] : GetLike(prefix)) Clear(key);
}

std::string ResourceHanger::Print() const { return JoinKeys(ResourceTable, "\n"); }

Ref<ResourceObject> ResourceMng::RequestResource(const std::string& path, bool isBlock) {
  if (path.empty()) {
    Debug::LogError("pathが空");
    return nullptr;
  }
  // A path already requested returns its object as it is, whether loading, complete or failed; the
  // new isBlock is not applied.
  if (const auto existing = GetResourceObject(path)) return existing;
  // The object must be a child of the manager, because lookup, IsLoading, ClearAll and OnFrame
  // work from there.
  const auto created = SceneObject::Create(ObjectNameOf(path), Object())->AddComponent<ResourceObject>();
  created->Request(path, isBlock);
  return created;
}

Ref<ResourceObject> ResourceMng::CheckResource(const std::string& path, Action action, bool isBlock) {
  const Ref<ResourceObject> object = RequestResource(path, isBlock);
  StartRoutine(WaitResourceCo(object, action));
  return object;
}

Routine ResourceMng::CheckResourceCo(std::string path, Action action, bool isBlock) {
  co_await WaitResourceCo(RequestResource(path, isBlock), action);
}

// Ends also when the object is null or goes away during the wait, and then the action is not
// called.
Routine ResourceMng::WaitResourceCo(Ref<ResourceObject> object, Action action) {
  co_await Until([&] { return !object || object->IsEnd(); });
  if (object) action(object);
}

Ref<ResourceObject> ResourceMng::GetResourceObject(const std::string& path) const {
  return path.empty() ? nullptr : GoUtil::GetChildComponent<ResourceObject>(Object(), ObjectNameOf(path));
}

// Paths without an object are logged and left out, so the result can be shorter than the list and
// positions need not match.
std::vector<Ref<ResourceObject>> ResourceMng::GetResourceObject(const std::vector<std::string>& paths) const {
  std::vector<Ref<ResourceObject>> objects;
  for (const std::string& path : paths) {
    if (const auto object = GetResourceObject(path)) {
      objects.push_back(object);
    } else {
      Debug::Log("ない:" + path);
    }
  }
  return objects;
}

// With one unfinished object whose IsBlock is false, IsLoading(true) gives false and
// IsLoading(false) gives true.
bool ResourceMng::IsLoading(bool isBlockOnly) const {
  return seq::Any(Object()->GetComponentsInChildren<ResourceObject>(),
                  [&](const auto& object) { return !object->IsEnd() && (object->IsBlock || !isBlockOnly); });
}

// A path without an object goes on as a null entry here, whereas the list form drops it.
bool ResourceMng::CheckEnd(const std::string& path) const { return CheckEnd(std::vector{GetResourceObject(path)}); }

bool ResourceMng::CheckEnd(const std::vector<std::string>& paths) const { return CheckEnd(GetResourceObject(paths)); }

bool ResourceMng::CheckEnd(const std::vector<Ref<ResourceObject>>& objects) const {
  return TaskUtil::CheckTasksEnd({objects.begin(), objects.end()});
}

// The guard ties the callback to the target, which may be gone before the load ends. After a
// failed load the texture handed over is null.
void ResourceMng::AsyncSetTexture(const Ref<SceneObject>& target, const std::string& path) {
  CheckResource(path, target->Guard([target](const Ref<ResourceObject>& loaded) {
    GoUtil::SetTexture(target, loaded->GetTexture2D());
  }));
}

void ResourceMng::AsyncSetChildTexture(const Ref<SceneObject>& target, const std::string& childName,
                                       const std::string& path) {
  // Without such a child nothing is requested.
  if (const auto child = GoUtil::GetChildGo(target, childName)) AsyncSetTexture(child, path);
}

void ResourceMng::ClearAll() {
  for (const auto& object : Object()->GetComponentsInChildren<ResourceObject>()) object->Delete();
}

void ResourceMng::ClearCache(bool deleteCachedFiles) { LumoShell::Instance()->ClearCache(); }

// Without an instance of MdwMng there is no limit to apply, and this step lets no waiting object
// go on.
void ResourceMng::OnFrame() {
  if (MdwMng::IsInstanced()) TaskUtil::CheckToProgress(Object(), MdwMng::Instance()->MaxInstallers());
}

}  // namespace Lumo
