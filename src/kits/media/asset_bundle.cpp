#include "kits/media/asset_bundle.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <mutex>

#include "base/engine_log.h"
#include "base/error.h"
#include "base/files.h"
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "engine/render/device.h"
#include "engine/routine/workers.h"
#include "engine/scene/catalogue.h"
#include "kits/media/bundle_table.h"
#include "kits/media/zip_archive.h"

namespace Lumo {

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::weak_ptr<AssetBundle>> loadedBundles;

bool IsPicture(AssetType type) { return type == AssetType::Sprite || type == AssetType::Texture; }

// A list of the given length, or the fallback when it is absent.
std::vector<float> Numbers(const std::vector<float>& given, std::vector<float> fallback) {
  if (given.empty()) return fallback;
  if (given.size() != fallback.size()) throw FormatError("a bundle's member has a list of the wrong length");
  return given;
}

bool IsNamed(const Asset& asset, const std::string& name) {
  return str::EqualsIgnoreCase(asset.name, name) || str::EqualsIgnoreCase(fs::path(asset.name).stem().string(), name);
}

std::string ReadExisting(const std::string& path) {
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw std::runtime_error("no such file");
  return std::move(*bytes);
}

}  // namespace

struct DecodedBundle;

namespace {

// The path, size and time of a file: another version of it is another key.
std::string FileVersion(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return "";
  const auto time = fs::last_write_time(path, error);
  if (error) return "";
  return Format("{0}|{1}|{2}", path, size, time.time_since_epoch().count());
}

// The bundles loaded lately, so that a screen that comes back while their pictures are still shown does not decode
// them again. It holds the textures weakly: the pixels of pictures that no screen shows are not kept. Worker threads
// share it.
class RecentDecodes {
 public:
  static constexpr size_t kMostEntries = 64;

  bool Find(const std::string& version, DecodedBundle& into);
  void Keep(const std::string& version, const DecodedBundle& finished);

 private:
  struct Entry {
    std::string version;
    std::shared_ptr<const DecodedBundle> decoded;  // without pixels
    std::vector<std::weak_ptr<Texture>> textures;  // one for each item, empty for those that are no picture
  };
  std::mutex mutex;
  std::deque<Entry> entries;  // the newest last
};

RecentDecodes& RecentBundles() {
  static RecentDecodes recent;
  return recent;
}

}  // namespace

// The part of loading that any thread may do. Finish makes the textures, on the main thread.
struct DecodedBundle {
  struct Item {
    Asset asset;
    std::string file;  // of its picture, in `pictures`
    Insets border;
    Rect region;                       // on its file, or empty for the whole file
    std::shared_ptr<Texture> texture;  // when a recent load of the same file still shows it
  };

  std::string name;
  std::vector<Item> items;
  // The bytes of each picture file, decoded when first drawn. The pictures that share a file share its texture.
  std::map<std::string, std::string> pictures;
  std::string error;

  void Decode(const std::string& bytes) {
    ZipContents members = Unzip(bytes);
    const BundleTable table = ReadBundleTable(members.at("bundle.json"));
    if (table.name.empty()) throw FormatError("the bundle has no name");
    name = table.name;
    for (const BundleMember& row : table.assets) items.push_back(DecodeItem(row, members));
  }

  Item DecodeItem(const BundleMember& row, const ZipContents& members) {
    if (row.name.empty()) throw FormatError("a member of " + name + " has no name");
    Item item;
    Asset& asset = item.asset;
    asset.name = row.name;
    asset.type = ParseEnum<AssetType>(row.type).value();
    if (asset.type == AssetType::Template) {
      if (row.factory.empty()) throw FormatError("the template " + asset.name + " names no factory");
      asset.factory = row.factory;
      asset.parameters = row.parameters;
      asset.parameters.insert({{"bundle", name}, {"asset", asset.name}});
    } else if (IsPicture(asset.type)) {
      // Pictures are decoded only when first drawn, and never if they are not: without a window, only a capture
      // draws them.
      item.file = row.file;
      if (!pictures.contains(row.file)) pictures[row.file] = members.at(row.file);
      const auto [width, height] = Bitmap::SizeOf(AsBytes(pictures.at(row.file)));  // unless its head is a picture's
      item.region = RegionOn(row, width, height);
      const std::vector<float> border = Numbers(row.border, {0, 0, 0, 0});
      const std::vector<float> pivot = Numbers(row.pivot, {0.5f, 0.5f});
      item.border = {border[0], border[3], border[2], border[1]};
      asset.pivot = {pivot[0], pivot[1]};
      asset.pixelsPerUnit = row.pixelsPerUnit.value_or(asset.pixelsPerUnit);
    } else {
      asset.text = members.at(row.file);
    }
    return item;
  }

  // A region must lie on its file's pixels and show some of them.
  Rect RegionOn(const BundleMember& row, int width, int height) const {
    if (row.region.empty()) return {};
    const std::vector<float> area = Numbers(row.region, {0, 0, 0, 0});
    const Rect region{area[0], area[1], area[2], area[3]};
    if (!(region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0 &&
          region.x + region.width <= static_cast<float>(width) &&
          region.y + region.height <= static_cast<float>(height))) {
      throw FormatError("the picture " + row.name + " of " + name + " lies outside its file");
    }
    return region;
  }

  Shared<AssetBundle> Finish(const std::string& version = "") {
    const auto bundle = MakeShared<AssetBundle>();
    bundle->name = bundle->ownName = name;
    std::map<std::string, std::shared_ptr<Texture>> textures;  // by file
    for (Item& item : items) {
      if (IsPicture(item.asset.type)) {
        std::shared_ptr<Texture>& made = textures[item.file];
        if (!item.texture) item.texture = made ? made : Device::FromFile(std::move(pictures.at(item.file))).Pointer();
        made = item.texture;
        item.asset.sprite = Sprite::Of(item.texture, item.border);
        item.asset.sprite->region = item.region;
        item.asset.sprite->name = item.asset.name;
      }
      bundle->assets.push_back(MakeShared<Asset>(item.asset));
    }
    if (!version.empty()) RecentBundles().Keep(version, *this);
    loadedBundles[name] = bundle.Pointer();
    return bundle;
  }

  // With a file, what was decoded of it lately is used again, as long as the file has not changed.
  static Shared<AssetBundleRequest> LoadAsync(std::function<std::string()> read, std::string file = "") {
    const auto request = MakeShared<AssetBundleRequest>();
    const auto decoded = std::make_shared<DecodedBundle>();
    const auto version = std::make_shared<std::string>();
    Workers::Run(
        [decoded, version, read = std::move(read), file = std::move(file)] {
          try {
            *version = file.empty() ? "" : FileVersion(file);
            if (version->empty() || !RecentBundles().Find(*version, *decoded)) decoded->Decode(read());
          } catch (const std::exception& failure) {
            decoded->error = std::string("Cannot load the bundle: ") + failure.what();
          }
        },
        request->Guard([decoded, version, waiting = request.Get()] {
          waiting->error = decoded->error;
          if (decoded->error.empty()) waiting->bundle = decoded->Finish(*version);
        }));
    return request;
  }
};

namespace {

bool RecentDecodes::Find(const std::string& version, DecodedBundle& into) {
  const std::lock_guard lock(mutex);
  const auto found = std::ranges::find(entries, version, &Entry::version);
  if (found == entries.end()) return false;
  DecodedBundle reused = *found->decoded;
  for (size_t i = 0; i < reused.items.size(); ++i) {
    if (!IsPicture(reused.items[i].asset.type)) continue;
    reused.items[i].texture = found->textures[i].lock();
    if (!reused.items[i].texture) return false;  // decoded again, and kept again when finished
  }
  into = std::move(reused);
  std::rotate(found, found + 1, entries.end());
  return true;
}

void RecentDecodes::Keep(const std::string& version, const DecodedBundle& finished) {
  Entry entry{version, nullptr, {}};
  auto bare = std::make_shared<DecodedBundle>(DecodedBundle{.name = finished.name});
  for (const DecodedBundle::Item& item : finished.items) {
    bare->items.push_back({item.asset, {}, item.border, item.region, nullptr});
    bare->items.back().asset.sprite = nullptr;
    entry.textures.push_back(item.texture);
  }
  entry.decoded = std::move(bare);
  const std::lock_guard lock(mutex);
  std::erase_if(entries, [&](const Entry& kept) { return kept.version == version; });
  entries.push_back(std::move(entry));
  if (entries.size() > kMostEntries) entries.pop_front();
}

}  // namespace

ui::Node Asset::ToTemplate() const {
  return type == AssetType::Template ? Catalogue::Get().Template(factory, parameters) : ui::Node();
}

Shared<AssetBundleRequest> AssetBundle::LoadFromFileAsync(std::string path) {
  return DecodedBundle::LoadAsync([path] { return ReadExisting(path); }, path);
}

Shared<AssetBundleRequest> AssetBundle::LoadFromMemoryAsync(std::string bytes) {
  return DecodedBundle::LoadAsync([bytes = std::move(bytes)] { return bytes; });
}

Shared<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
  DecodedBundle decoded;
  try {
    decoded.Decode(ReadExisting(path));
  } catch (const std::exception& failure) {
    throw std::runtime_error("Cannot load the bundle " + path + ": " + failure.what());
  }
  return decoded.Finish();
}

Shared<AssetBundle> AssetBundle::Find(const std::string& name) {
  const auto found = loadedBundles.find(name);
  return found == loadedBundles.end() ? nullptr : found->second.lock();
}

Shared<Asset> AssetBundle::LoadAsset(const std::string& assetName) const {
  return seq::Find(assets, [&](const auto& asset) { return IsNamed(*asset, assetName); });
}

Shared<Asset> AssetBundle::LoadAsset(const std::string& assetName, AssetType type) const {
  return seq::Find(assets, [&](const auto& asset) {
    return (asset->type == type || (IsPicture(asset->type) && IsPicture(type))) && IsNamed(*asset, assetName);
  });
}

Shared<Sprite> AssetBundle::LoadSprite(const std::string& assetName) const {
  const Shared<Asset> asset = LoadAsset(assetName, AssetType::Sprite);
  return asset ? asset->sprite : nullptr;
}

std::optional<std::string> AssetBundle::LoadText(const std::string& assetName) const {
  const Shared<Asset> asset = LoadAsset(assetName, AssetType::Text);
  return asset ? std::optional(asset->text) : std::nullopt;
}

ui::Node AssetBundle::LoadTemplate(const std::string& assetName) const {
  const Shared<Asset> asset = LoadAsset(assetName, AssetType::Template);
  if (!asset) return {};
  // Another copy of this bundle may have taken the name, and gone since.
  loadedBundles[ownName] = std::const_pointer_cast<AssetBundle>(shared_from_this());
  return asset->ToTemplate();
}

void AssetBundle::Unload(bool withAssets) {
  if (!withAssets) return;
  assets.clear();
  if (Find(ownName).Get() == this) loadedBundles.erase(ownName);
}

}  // namespace Lumo
