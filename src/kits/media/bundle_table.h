// The table of a bundle's members, bundle.json, as the content builder writes it. Read through the record tables,
// whose reader is compiled once, rather than a JSON library's templates.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "engine/scene/catalogue.h"

namespace Lumo {

struct BundleMember {
  std::string name;
  std::string type;
  std::string file;
  std::string factory;
  TemplateArgs parameters;
  std::vector<float> border;  // left, bottom, right, top
  std::vector<float> pivot;
  std::optional<float> pixelsPerUnit;
  // x, y, width and height in the file's pixels from its top left corner, for a picture that shares its file with
  // others; none for the whole file.
  std::vector<float> region;
};
LUMO_RECORD(BundleMember, void, name, type, file, factory, parameters, border, pivot, pixelsPerUnit, region);

struct BundleTable {
  std::string name;
  std::vector<BundleMember> assets;
};
LUMO_RECORD(BundleTable, void, name, assets);

// The table of bundle.json's text. Throws as Json::Read does when the text is no such table.
BundleTable ReadBundleTable(std::string_view text);

}  // namespace Lumo
