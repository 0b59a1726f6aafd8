/*
 * Turns the recipe files into a list of products. ReadStatements builds a tree of lines from their
 * indentation, and a Reader runs it: Run fills in a line's values and splits it, Perform acts on
 * its first word, and statements with a block send their inner lines through Run again. Lines stay
 * text until they run, so those under an each read a new value on each pass. Palettes, products
 * and the paths already taken are shared by all files.
 */
#include "recipes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>

#include "files.h"

namespace Lumo::Art {
namespace {
namespace fs = std::filesystem;

using Words = std::vector<std::string>;

// A line, with the lines indented under it.
struct Statement {
  std::string origin;
  // Source files that the line names are looked up from here.
  fs::path folder;
  size_t indent = 0;
  std::string text;
  std::vector<Statement> block;
};

// An error that already names its line. Run passes it on untouched, so the innermost line is the
// one reported.
struct PlacedError : std::runtime_error {
  using runtime_error::runtime_error;
};

void ReadStatements(const fs::path& path, std::vector<Statement>& statements) {
  std::istringstream lines(ReadWhole(path));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos || line[indent] == '#') continue;
    // Goes down through the last statement of each level while that is indented less than the
    // line. After indents 0 and 4, a line at 4 or 2 joins the first one's block, and a line at 0
    // starts a new statement. The list runs on across files, so each file has to start at column
    // 0.
    std::vector<Statement>* block = &statements;
    while (!block->empty() && block->back().indent < indent) block = &block->back().block;
    block->push_back(
        {fmt::format("{}:{}", path.string(), number), path.parent_path(), indent, line.substr(indent), {}});
  }
}

// Splits at spaces outside double quotes, and drops the quotes.
Words SplitWords(const std::string& text) {
  Words words(1);
  bool isQuoted = false;
  for (const char letter : text) {
    if (letter == '"') {
      isQuoted = !isQuoted;
    } else if (letter == ' ' && !isQuoted) {
      words.emplace_back();
    } else {
      words.back() += letter;
    }
  }
  // Drops the gaps left by repeated spaces, and a lone "" with them; x="" stays as "x=".
  std::erase(words, "");
  return words;
}

// The items of an `each`; "01..12" counts, as wide as its first number.
Words ExpandRanges(std::span<const std::string> items) {
  Words expanded;
  for (const std::string& item : items) {
    const size_t dots = item.find("..");
    if (dots == std::string::npos) {
      expanded.push_back(item);
      continue;
    }
    // The position of the dots is also the length of the first number: "01..12" pads to two
    // digits, "8..10" gives 8, 9, 10, and "5..3" gives nothing.
    for (int number = std::stoi(item); number <= std::stoi(item.substr(dots + 2)); ++number) {
      expanded.push_back(fmt::format("{:0{}}", number, dots));
    }
  }
  return expanded;
}

std::string OutputPath(const std::string& place, const std::string& path) {
  // What the server serves in place of a served file once it publishes the next version of the content.
  if (place == "served" || place == "packaged" || place == "republished") return place + "/" + PlatformPath(path);
  if (place == "resource") return "packaged/Resources/" + path;
  if (place == "server") return path;
  throw std::runtime_error("\"" + place + "\" is not served, packaged, republished, resource or server");
}

class Reader {
 public:
  std::vector<Product> Read(const std::vector<Statement>& statements) {
    // Palettes first, so that any file can use those of any other.
    for (const bool wantsPalettes : {true, false}) {
      for (const Statement& statement : statements) {
        // Only top-level palettes come early; one inside a block is defined when that block runs.
        if (statement.text.starts_with("palette ") == wantsPalettes) Run(statement, Scope{});
      }
    }
    return std::move(products);
  }

 private:
  void Run(const Statement& statement, const Scope& scope) {
    try {
      // Values go in before the split, so one with spaces becomes several words unless the recipe
      // puts quotes around it.
      Perform(statement, SplitWords(Substitute(statement.text, scope)), scope);
    } catch (const PlacedError&) {
      throw;
    } catch (const std::out_of_range&) {
      // Perform reads the words it needs with at(), which throws this when the line is too short.
      throw PlacedError(statement.origin + ": the line is incomplete");
    } catch (const std::exception& error) {
      throw PlacedError(statement.origin + ": " + error.what());
    }
  }

  void RunBlock(const Statement& statement, const Scope& scope) {
    for (const Statement& inner : statement.block) Run(inner, scope);
  }

  void Perform(const Statement& statement, const Words& words, const Scope& scope) {
    const std::string& verb = words.at(0);
    if (verb == "palette") {
      DefinePalette(statement, words);
    } else if (verb == "with") {
      RunBlock(statement, {&scope, Arguments(words, 1)});
    } else if (verb == "each") {
      if (words.at(2) != "in") throw std::runtime_error("expected: each NAME in ITEMS");
      for (const std::string& item : ExpandRanges(std::span(words).subspan(3))) {
        RunBlock(statement, {&scope, {{words[1], item}}});
      }
    } else if (verb == "picture") {
      // A picture is a served bundle of one sprite: Asset/Image/Item/Icon/1.png becomes the bundle
      // asset/image/item/icon/1 with the sprite "1".
      StartBundle(statement, "served", BundleNameOfPicture(words.at(1)));
      products.back().assets.push_back(Picture(fs::path(words[1]).stem(), words, 2, scope));
    } else if (verb == "png") {
      Add({statement.origin, OutputPath(words.at(1), words.at(2)), "", {Picture("", words, 3, scope)}});
    } else if (verb == "copy") {
      Copy(statement, words.at(1), words.at(2), statement.folder / words.at(3));
    } else if (verb == "bundle") {
      StartBundle(statement, words.at(1), words.at(2));
      // Set only after StartBundle, whose Add refuses products while it is set. It stays set
      // through inner with and each blocks, so their assets join the same bundle.
      isInBundle = true;
      RunBlock(statement, scope);
      isInBundle = false;
    } else {
      // Built before the check, so that an unknown word is reported as unknown and not as
      // misplaced.
      Asset asset = BundleAsset(statement, words, scope);
      if (!isInBundle) throw std::runtime_error(verb + " belongs under a bundle");
      products.back().assets.push_back(std::move(asset));
    }
  }

  Asset BundleAsset(const Statement& statement, const Words& words, const Scope& scope) const {
    const std::string& verb = words[0];
    if (verb == "sprite" || verb == "layer") {
      Asset asset = Picture(words.at(1), words, 2, scope);
      if (verb == "layer") asset.kind = Asset::Kind::Layer;
      return asset;
    }
    if (verb == "text" || verb == "rig") {
      // The file's own ${name} marks are filled in, with the line's arguments over the scope; copy
      // takes the bytes as they are.
      const std::string text = Substitute(ReadWhole(statement.folder / words.at(2)), {&scope, Arguments(words, 3)});
      return {.kind = verb == "rig" ? Asset::Kind::Rig : Asset::Kind::Text, .name = words[1], .text = text};
    }
    if (verb == "template") {
      return {.kind = Asset::Kind::Template, .name = words.at(1), .text = words.at(2), .settings = Arguments(words, 3)};
    }
    throw std::runtime_error("unknown statement \"" + verb + '"');
  }

  // A palette's values may go on in the lines indented under it.
  void DefinePalette(const Statement& statement, Words words) {
    // These lines are not filled in here: a ${name} in them waits until the palette is used, while
    // one on the palette's own line is read at once.
    for (const Statement& line : statement.block) std::ranges::copy(SplitWords(line.text), std::back_inserter(words));
    if (!palettes.emplace(words.at(1), Arguments(words, 2)).second) throw std::runtime_error("palette defined twice");
  }

  // "name=value" and "@palette" words; the later holds, and a palette may read the values before it.
  Values Arguments(const Words& words, size_t first) const {
    Values values;
    for (size_t i = first; i < words.size(); ++i) {
      const std::string& word = words[i];
      if (const size_t equals = word.find('='); equals != std::string::npos) {
        values[word.substr(0, equals)] = word.substr(equals + 1);
      } else if (word.starts_with('@') && palettes.contains(word.substr(1))) {
        // A copy of the values from before the palette, without the enclosing scopes, so the
        // palette's values cannot read each other. After base=#ff8000, a palette value of
        // ${base:-30} becomes #c44c13.
        const Scope earlier{nullptr, values};
        for (const auto& [name, value] : palettes.at(word.substr(1))) values[name] = Substitute(value, earlier);
      } else {
        throw std::runtime_error('"' + word + "\" is neither name=value nor a known @palette");
      }
    }
    return values;
  }

  // "WIDTHxHEIGHT PART ARGUMENTS", from the word `first` on.
  Asset Picture(const std::string& name, const Words& words, size_t first, const Scope& scope) const {
    // The values are flattened because the drawing outlives the scopes it was read in.
    Drawing drawing{
        .part = words.at(first + 1), .inherited = scope.Flattened(), .arguments = Arguments(words, first + 2)};
    // Each number is read up to four digits, so 9999 is the largest width or height.
    if (std::sscanf(words[first].c_str(), "%4dx%4d", &drawing.width, &drawing.height) != 2 || drawing.width < 1 ||
        drawing.height < 1) {
      throw std::runtime_error('"' + words[first] + "\" is not a size such as 128x128");
    }
    return {.name = name, .drawing = drawing, .settings = drawing.arguments};
  }

  void Copy(const Statement& statement, const std::string& place, const std::string& path, const fs::path& source) {
    const bool isFolder = fs::is_directory(source);
    for (const fs::path& file : isFolder ? FilesUnder(source) : std::vector{source}) {
      // With the path x, the file a/b/c.txt of the folder a becomes x/b/c.txt.
      const std::string target = isFolder ? (path / file.lexically_relative(source)).string() : path;
      Add({statement.origin, OutputPath(place, target), "", {{.kind = Asset::Kind::Text, .text = ReadWhole(file)}}});
    }
  }

  void StartBundle(const Statement& statement, const std::string& place, const std::string& name) {
    Add({statement.origin, OutputPath(place, "Asset/Bundle/" + name), name, {}});
  }

  void Add(Product product) {
    if (isInBundle) throw std::runtime_error("a bundle holds only assets");
    // Full output paths are compared, over all recipes, so the same file may be both served and
    // packaged.
    if (!paths.insert(product.path).second) throw std::runtime_error(product.path + " is made twice");
    products.push_back(std::move(product));
  }

  std::map<std::string, Values> palettes;
  std::vector<Product> products;
  std::set<std::string> paths;
  // While this is set, the last product is the open bundle.
  bool isInBundle = false;
};

}  // namespace

std::vector<Product> ReadRecipes(const fs::path& contentDir) {
  std::vector<Statement> statements;
  // Path order fixes the order of the products, and which palettes are there for a later palette
  // to read.
  for (const fs::path& path : FilesUnder(contentDir, ".recipe")) ReadStatements(path, statements);
  return Reader().Read(statements);
}

std::string PlatformPath(const std::string& path) {
  static const std::set<std::string> kCommon{".png", ".jpg",    ".usm", ".txt", ".byte", ".json", ".csv",
                                             ".tsv", ".tessel", ".acf", ".acb", ".awb",  ".dat"};
  // The extension is compared with its case, and a path without one goes to Android/.
  return (kCommon.contains(fs::path(path).extension()) ? "Common/" : "Android/") + path;
}

std::string BundleNameOfPicture(const std::string& path) {
  std::string name = fs::path(path).replace_extension();
  // The cast is needed because tolower is undefined for negative values other than EOF.
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return name;
}

}  // namespace Lumo::Art
