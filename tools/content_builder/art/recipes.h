// Reads the *.recipe files, which say what pictures, bundles and plain files to make.
// content/art/README.md describes the notation.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "part_library.h"

namespace Lumo::Art {

struct Asset {
  enum class Kind { Sprite, Layer, Text, Rig, Template };

  Kind kind = Kind::Sprite;
  std::string name;
  Drawing drawing;   // of a sprite or a layer
  std::string text;  // the bytes of a text or rig, or the factory of a template
  Values settings;   // a template's parameters; a sprite's border, pivot and pixelsPerUnit
};

// One file to make: a bundle, or else its single asset as it is.
struct Product {
  std::string origin;  // "file:line" of the recipe
  std::string path;    // under the output folder
  std::string bundleName;
  std::vector<Asset> assets;
};

std::vector<Product> ReadRecipes(const std::filesystem::path& contentDir);

// "Common/PATH" or "Android/PATH", as the client asks for it.
std::string PlatformPath(const std::string& path);

// The name of the bundle that carries a picture such as "Asset/Image/Item/Icon/1.png".
std::string BundleNameOfPicture(const std::string& path);

}  // namespace Lumo::Art
