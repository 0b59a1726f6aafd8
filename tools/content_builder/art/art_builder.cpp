/*
 * Turns recipes into pictures, texts and zipped bundles, and remakes only those whose sources
 * changed. BuildArt reads the recipes and the stamps of the last run, shares the products out
 * among threads that each call Make, then removes dropped files and writes new stamps. Make
 * compares digests and either returns early or writes the product, through WriteBundle if it is a
 * bundle. WriteEntryList has to run after BuildArt, since it lists the files it finds on disk.
 */
#include "art_builder.h"

#include <fmt/format.h>

#include <atomic>
#include <future>
#include <sstream>
#include <thread>

#include "base/json_value.h"
#include "files.h"
#include "rasteriser.h"
#include "recipes.h"
#include "sheet.h"

namespace Lumo::Art {
namespace {
namespace fs = std::filesystem;

// The description and the archive member must both use this name, or the regions would point at a
// file the bundle lacks.
constexpr const char* kSheetName = "layers.png";

// The line of a rig that says where a trimmed layer lies in the figure, with y up.
std::string PlaceLayer(const Asset& layer, const Document& document, const Raster& raster) {
  // Pixel rows count downwards, so the lower edge is top + height, and taking it from originY
  // turns the axis over. With 100 pixels a unit, origin (50, 80) and a 40x30 raster at left 10,
  // top 20, the line reads -0.40 0.30 0.40 0.30.
  const double scale = document.pixelsPerUnit;
  return fmt::format("picture {} {:.2f} {:.2f} {:.2f} {:.2f}\n", layer.name, (raster.left - document.originX) / scale,
                     (document.originY - raster.top - raster.height) / scale, raster.width / scale,
                     raster.height / scale);
}

// A bundle's description keeps its keys in the order they are given, while Json::Value sorts them: its objects are put
// together here, of members whose values Json::Value writes.
struct Member {
  std::string key;
  Json::Value value;
};

std::string ObjectText(const std::vector<Member>& members) {
  std::string text;
  for (const Member& member : members) {
    // Dump quotes and escapes the key as well as the value. An empty text marks the first member,
    // which opens the brace instead of adding a comma.
    text += (text.empty() ? "{" : ",") + Json::Value(member.key).Dump() + ":" + member.value.Dump();
  }
  return text.empty() ? "{}" : text + "}";
}

// A sprite's own file, or its place on the bundle's sheet of layers.
std::string DescribePicture(const Asset& asset, const Raster& raster, const Sheet::Place* onSheet) {
  std::vector<Member> entry = {{"name", asset.name}, {"type", "Sprite"}};
  if (onSheet) {
    entry.push_back({"file", kSheetName});
    entry.push_back({"region", Json::Value::Parse(
                                   fmt::format("[{},{},{},{}]", onSheet->x, onSheet->y, raster.width, raster.height))});
  } else {
    entry.push_back({"file", asset.name + ".png"});
  }
  for (const auto& [name, value] : asset.settings) {
    // These values are lists of numbers with commas between them, so brackets make them JSON:
    // 4,4,4,4 becomes [4,4,4,4].
    if (name == "border" || name == "pivot") entry.push_back({name, Json::Value::Parse("[" + value + "]")});
    if (name == "pixelsPerUnit") entry.push_back({name, std::stod(value)});
  }
  return ObjectText(entry);
}

// The layers of a bundle go on one sheet unless it would be too large; its other pictures have files of their own.
void WriteBundle(const fs::path& path, const Product& product, const std::vector<Document>& documents) {
  // Runs parallel to the assets; the slots of templates, texts and rigs stay empty. All layers
  // must be drawn before any entry is written, because their places are known only once they are
  // packed together.
  std::vector<Raster> rasters(product.assets.size());
  std::vector<Raster> layers;
  for (size_t i = 0; i < product.assets.size(); ++i) {
    const Asset::Kind kind = product.assets[i].kind;
    if (kind == Asset::Kind::Sprite || kind == Asset::Kind::Layer) {
      rasters[i] = Rasterise(documents[i], kind == Asset::Kind::Layer);
    }
    if (kind == Asset::Kind::Layer) layers.push_back(rasters[i]);
  }
  std::optional<Sheet> sheet = layers.empty() ? std::nullopt : PackLayers(layers);

  std::vector<std::string> entries;
  ZipMembers members;
  std::string placements;
  // Counts layers only, since the sheet's places follow the order of layers and not of assets.
  // After one sprite, the second layer is asset 2 but place 1.
  size_t layer = 0;
  for (size_t i = 0; i < product.assets.size(); ++i) {
    const Asset& asset = product.assets[i];
    if (asset.kind == Asset::Kind::Template) {
      Json::Value parameters = Json::Value::Object();
      for (const auto& [name, value] : asset.settings) parameters.Set(name, value);
      entries.push_back(ObjectText(
          {{"name", asset.name}, {"type", "Template"}, {"factory", asset.text}, {"parameters", parameters}}));
    } else if (asset.kind == Asset::Kind::Text || asset.kind == Asset::Kind::Rig) {
      entries.push_back(ObjectText({{"name", asset.name}, {"type", "Text"}, {"file", asset.name}}));
      // The placements hold just the layers met so far, so a rig must come after its layers in the
      // product.
      members.emplace_back(asset.name, asset.kind == Asset::Kind::Rig ? asset.text + placements : asset.text);
    } else if (asset.kind == Asset::Kind::Layer && sheet) {
      entries.push_back(DescribePicture(asset, rasters[i], &sheet->places.at(layer++)));
      placements += PlaceLayer(asset, documents[i], rasters[i]);
    } else {
      entries.push_back(DescribePicture(asset, rasters[i], nullptr));
      if (asset.kind == Asset::Kind::Layer) placements += PlaceLayer(asset, documents[i], rasters[i]);
      members.emplace_back(asset.name + ".png", std::move(rasters[i].png));
    }
  }
  if (sheet) members.emplace_back(kSheetName, std::move(sheet->png));
  std::string assets;
  for (const std::string& entry : entries) assets += (assets.empty() ? "" : ",") + entry;
  // Put together by hand because the entries are finished text; parsing them into a Json::Value
  // would sort their keys again.
  members.emplace_back("bundle.json",
                       "{\"name\":" + Json::Value(product.bundleName).Dump() + ",\"assets\":[" + assets + "]}");
  WriteZip(path, members);
}

// Makes the product unless its file was made from the same sources, and gives the digest of those.
std::string Make(const Product& product, const PartLibrary& library, const fs::path& outDir, const Values& stamps) {
  std::vector<Document> documents;
  // A bundle made by an older builder, which gave every layer a file of its own, is made again.
  std::string sources = product.bundleName.empty() ? "" : "layers on a sheet of at most a mebitexel\n";
  for (const Asset& asset : product.assets) {
    // An asset without a drawing still adds an empty document, which keeps documents[i] in step
    // with assets[i].
    documents.push_back(asset.drawing.part.empty() ? Document{} : library.Assemble(asset.drawing));
    sources += fmt::format("{} {} {} {}\n", static_cast<int>(asset.kind), asset.name, asset.text, documents.back().svg);
    for (const auto& [name, value] : asset.settings) sources += name + "=" + value + "\n";
  }
  // The assembled SVG is part of the sources, so an edit to a shared part remakes the products
  // that draw it. For a bundle, the text at the head stands for the builder's layout and must
  // change whenever that layout does.
  const std::string stamp = Sha1Hex(sources);
  const fs::path path = outDir / product.path;
  // The file itself is checked too, so an output deleted by hand is made again although its digest
  // still matches.
  if (stamps.contains(product.path) && stamps.at(product.path) == stamp && fs::exists(path)) return stamp;

  if (!product.bundleName.empty()) {
    WriteBundle(path, product, documents);
  } else {
    const Asset& asset = product.assets.at(0);
    WriteWhole(path, asset.kind == Asset::Kind::Text ? asset.text : Rasterise(documents[0], false).png);
  }
  return stamp;
}

Values ReadStamps(const fs::path& path) {
  Values stamps;
  // Without a stamp file the map is empty, and every product is made.
  std::istringstream lines(fs::exists(path) ? ReadWhole(path) : "");
  for (std::string product, stamp; std::getline(lines, product, '\t') && std::getline(lines, stamp);) {
    stamps[product] = stamp;
  }
  return stamps;
}

}  // namespace

void BuildArt(const fs::path& contentDir, const fs::path& outDir) {
  const PartLibrary library(contentDir);
  const std::vector<Product> products = ReadRecipes(contentDir);
  const fs::path stampFile = outDir / "stamps/art.txt";
  Values oldStamps = ReadStamps(stampFile);
  fs::remove(stampFile);  // a run that fails halfway leaves files that the old stamps no longer describe

  // Each worker writes only the slot of the index it took, and the vector never grows meanwhile,
  // so no lock is needed.
  std::vector<std::string> stamps(products.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The atomic step hands every index to exactly one worker, and a worker ends once the indices
    // run out.
    for (size_t i; (i = next++) < products.size();) {
      try {
        stamps[i] = Make(products[i], library, outDir, oldStamps);
      } catch (const std::exception& error) {
        // Keeps the other workers from starting more products; those already begun are finished.
        next = products.size();
        throw std::runtime_error(products[i].origin + ": " + error.what());
      }
    }
  };
  // Declared after all that the workers refer to. If get() throws below, the remaining futures are
  // destroyed first, and those from std::async wait for their threads. hardware_concurrency may
  // give 0, hence the floor of one.
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  for (auto& worker : workers) worker.get();

  std::string lines;
  for (size_t i = 0; i < products.size(); ++i) {
    lines += products[i].path + "\t" + stamps[i] + "\n";
    // The workers read this map without a lock, so it may change only now that they have ended.
    // What is left in it are products that no recipe names any more.
    oldStamps.erase(products[i].path);
  }
  for (const auto& [dropped, stamp] : oldStamps) fs::remove(outDir / dropped);
  // Written last, so stamps exist only for a run that finished; after a failure the next run makes
  // everything.
  WriteWhole(stampFile, lines);
}

bool IsBuilt(const fs::path& outDir, const std::string& path) {
  // A picture may be a file of its own or a bundle named after it, so both forms are tried:
  // Asset/Image/Kept.png is also looked for as Asset/Bundle/asset/image/kept.
  for (const std::string& form : {path, "Asset/Bundle/" + BundleNameOfPicture(path)}) {
    for (const char* place : {"served", "packaged"}) {
      if (fs::exists(outDir / place / PlatformPath(form))) return true;
    }
  }
  return fs::exists(outDir / "packaged/Resources" / path);
}

void WriteEntryList(const fs::path& outDir) {
  const fs::path served = outDir / "served";
  const fs::path listPath = served / "Android/Version.txt";
  std::string list;
  for (const fs::path& file : FilesUnder(served)) {
    // The list cannot hold its own digest, and a copy from an earlier run may still lie here.
    if (file == listPath) continue;
    const std::string bytes = ReadWhole(file);
    list += fmt::format("{}\t{}\t{}\n", file.lexically_relative(served).string(), Sha1Hex(bytes), bytes.size());
  }
  WriteWhole(listPath, list);
}

}  // namespace Lumo::Art
