// The plain files in the package's Resources folder, which asset_bundle.h declares beside the bundles.
#include <algorithm>
#include <filesystem>

#include "base/engine_log.h"
#include "base/files.h"
#include "base/seq.h"
#include "engine/render/device.h"
#include "engine/storage/folders.h"
#include "kits/media/asset_bundle.h"

namespace Lumo {

namespace fs = std::filesystem;

namespace {

// The packaged pictures that something still shows, by file: a second sprite of one shares its texture.
std::map<fs::path, std::weak_ptr<Texture>> packagedTextures;

// Decoded when first drawn, as a bundle's pictures are; the sprite has its size at once.
Shared<Sprite> ReadSprite(const fs::path& file) {
  try {
    std::shared_ptr<Texture> texture = packagedTextures[file].lock();
    if (!texture) {
      std::erase_if(packagedTextures, [](const auto& entry) { return entry.second.expired(); });
      std::optional<std::string> bytes = ReadFile(file);
      if (!bytes) throw std::runtime_error("no such file");
      texture = Device::FromFile(std::move(*bytes)).Pointer();
      packagedTextures[file] = texture;
    }
    const Shared<Sprite> sprite = Sprite::Of(texture);
    sprite->name = file.stem();
    return sprite;
  } catch (const std::exception& error) {
    EngineLog::Error("Cannot read " + file.string() + ": " + error.what());
    return nullptr;
  }
}

}  // namespace

Shared<Asset> PackagedResources::Load(const std::string& path) {
  Asset asset{.name = fs::path(path).filename()};
  if ((asset.sprite = LoadSprite(path))) {
    asset.type = AssetType::Sprite;
    return MakeShared<Asset>(asset);
  }
  for (const char* extension : {".txt", ".json"}) {
    if (const auto text = ReadFile(SafeJoin(Folders::Packaged() / "Resources", path + extension))) {
      asset.text = *text;
      return MakeShared<Asset>(asset);
    }
  }
  asset.type = AssetType::Template;
  asset.factory = path;
  return asset.ToTemplate() ? MakeShared<Asset>(asset) : nullptr;
}

Shared<Sprite> PackagedResources::LoadSprite(const std::string& path) {
  const fs::path file = SafeJoin(Folders::Packaged() / "Resources", path + ".png");
  return fs::exists(file) ? ReadSprite(file) : nullptr;
}

SharedList<Sprite> PackagedResources::LoadAllSprites(const std::string& folder) {
  std::vector<fs::path> files;
  std::error_code missing;
  for (const auto& entry :
       fs::recursive_directory_iterator(SafeJoin(Folders::Packaged() / "Resources", folder), missing)) {
    if (entry.path().extension() == ".png") files.push_back(entry);
  }
  std::ranges::sort(files);
  SharedList<Sprite> sprites = seq::Select(files, ReadSprite);
  std::erase(sprites, nullptr);
  return sprites;
}

}  // namespace Lumo
