// A bundle is a ZIP with the table "bundle.json" and the pictures and texts that it lists. Assets are shared: one that
// is still on screen outlives the unloading of its bundle.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/lifetime.h"
#include "base/shared.h"
#include "engine/render/sprite.h"
#include "engine/ui/node.h"

namespace Lumo {

LUMO_ENUM(AssetType, Sprite, Texture, Text, Template, Sound);

struct Asset {
  std::string name;
  AssetType type = AssetType::Text;

  Shared<Sprite> sprite;  // Sprite and Texture
  Vec2 pivot = {0.5f, 0.5f};
  float pixelsPerUnit = 100;

  std::string text;  // Text and Sound: the file's bytes

  std::string factory;  // Template: its name in the catalogue
  std::map<std::string, std::string> parameters;

  // The empty node unless this is a template whose factory exists.
  ui::Node ToTemplate() const;
};

struct AssetBundleRequest;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  // The file is read on a worker. Its pictures are decoded only when first drawn, each on its own.
  static Shared<AssetBundleRequest> LoadFromFileAsync(std::string path);
  static Shared<AssetBundleRequest> LoadFromMemoryAsync(std::string bytes);
  // At once. Throws std::runtime_error for a missing or damaged file.
  static Shared<AssetBundle> LoadFromFile(const std::string& path);
  // A loaded bundle by its own name, or null. A template's factory finds that name in its parameter "bundle", and the
  // template's own name in "asset".
  static Shared<AssetBundle> Find(const std::string& name);

  std::string name;

  const SharedList<Asset>& Assets() const { return assets; }
  // Names match in either case, with or without their extension. Each gives null (or the empty node) when the bundle
  // has no such asset.
  Shared<Asset> LoadAsset(const std::string& assetName) const;
  Shared<Asset> LoadAsset(const std::string& assetName, AssetType type) const;
  Shared<Sprite> LoadSprite(const std::string& assetName) const;
  std::optional<std::string> LoadText(const std::string& assetName) const;
  ui::Node LoadTemplate(const std::string& assetName) const;

  // Without `withAssets`, the templates that were taken from the bundle can still reach its other assets.
  void Unload(bool withAssets);

 private:
  friend struct DecodedBundle;
  SharedList<Asset> assets;
  std::string ownName;
};

// Awaitable. When it is done it has either a bundle or an error.
struct AssetBundleRequest : Lifetime {
  Shared<AssetBundle> bundle;
  std::string error;

  bool IsDone() const { return bundle || !error.empty(); }
};

// The plain files in the package's Resources folder, and the catalogue's templates, by path without extension.
struct PackagedResources {
  // Null when there is none.
  static Shared<Asset> Load(const std::string& path);
  static Shared<Sprite> LoadSprite(const std::string& path);
  // The pictures in a folder and below it.
  static SharedList<Sprite> LoadAllSprites(const std::string& folder);
};

}  // namespace Lumo
