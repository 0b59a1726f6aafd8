/*
 * Collects the part elements of the SVG files at construction, then expands one of them, with the
 * parts put inside it, into a single SVG document. An Assembler serves one document: Expand fills
 * in a body's values and walks it, Append copies the text between puts, and Put calls Expand again
 * one level deeper. All levels write to the same two strings, shapes in drawing order and gradient
 * definitions apart, which Text joins. Errors gather part names on their way out, as in "a.b: c.d:
 * no such part".
 */
#include "part_library.h"

#include <fmt/format.h>

#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "files.h"

namespace Lumo::Art {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr int kMaxNesting = 32;

// The name="value" pairs of an opening tag.
Values ReadAttributes(std::string_view tag) {
  Values attributes;
  for (size_t equals; (equals = tag.find("=\"")) != kNowhere;) {
    const size_t start = tag.find_last_of(" \n", equals) + 1;
    const size_t end = tag.find('"', equals + 2);
    if (end == kNowhere) throw std::runtime_error("an attribute's quote is not closed");
    // Of two attributes with the same name the first holds, as emplace does not overwrite.
    attributes.emplace(tag.substr(start, equals - start), tag.substr(equals + 2, end - equals - 2));
    tag.remove_prefix(end + 1);
  }
  return attributes;
}

// Removes the value as well, so that what is left in the map once the known names are taken can go
// on to a part as its arguments.
std::string Take(Values& values, const std::string& name, const std::string& fallback) {
  const auto node = values.extract(name);
  return node ? node.mapped() : fallback;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

// The value of an attribute for one of a <put>'s copies: "a~b" is random, "a..b" runs evenly, "a;b;c" takes turns.
std::string Vary(const std::string& value, int copy, int count, std::mt19937& random) {
  // Checked first, so the pieces of a list are given as written: "1..5;9" yields "1..5" or "9",
  // not a number from the range.
  if (value.find(';') != kNowhere) {
    const auto choices = Split(value, ';');
    return choices.at(static_cast<size_t>(copy) % choices.size());
  }
  const size_t tilde = value.find('~');
  const size_t dots = value.find("..");
  if (tilde == kNowhere && dots == kNowhere) return value;
  const double from = std::stod(value.substr(0, std::min(tilde, dots)));
  const double to = std::stod(value.substr(tilde != kNowhere ? tilde + 1 : dots + 2));
  // Both ends can be reached. "0..10" over five copies has the shares 0, 0.25, 0.5, 0.75 and 1,
  // giving 0.000, 2.500, 5.000, 7.500 and 10.000.
  const double share = tilde != kNowhere ? (random() % 10000) / 9999.0 : copy / std::max(count - 1.0, 1.0);
  return fmt::format("{:.3f}", from + (to - from) * share);
}

// Takes the placing attributes of a <put> and gives the group that applies them.
std::string OpenGroup(Values& attributes) {
  const std::string scale = Take(attributes, "scale", "1");
  const std::string opacity = Take(attributes, "opacity", "");
  // SVG applies the list from the right: the part is scaled and turned about its own origin, then
  // moved.
  return fmt::format(R"svg(<g transform="translate({} {}) rotate({}) scale({})"{}>)svg", Take(attributes, "x", "0"),
                     Take(attributes, "y", "0"), Take(attributes, "rotate", "0"), scale,
                     opacity.empty() ? "" : " opacity=\"" + opacity + '"');
}

class Assembler {
 public:
  explicit Assembler(const PartLibrary& library) : library(library) {}

  static Scope ScopeOf(const PartLibrary::Part& part, Values arguments, const Scope& outer) {
    Scope scope{&outer, std::move(arguments)};
    // Defaults are filled in by name order, so one can read arguments, outer values and defaults
    // whose names sort before it. One that reads its own name gets the outer value.
    for (const auto& [name, value] : part.defaults) {
      if (!scope.values.contains(name)) scope.values.emplace(name, Substitute(value, scope));
    }
    return scope;
  }

  void Expand(const std::string& name, Values arguments, const Scope& outer, int depth) {
    if (depth > kMaxNesting) throw std::runtime_error("parts contain each other");
    try {
      const auto& part = library.Get(name);
      Scope scope = ScopeOf(part, std::move(arguments), outer);
      // Set after the defaults, and over an argument of that name. The number differs for each
      // expansion, so ids built from ${self} do not clash when a part is put twice.
      scope.values["self"] = fmt::format("part{}", ++instances);
      // Values go in before the search for puts, so they can supply a put's attributes. The string
      // must outlive the views into it below.
      const std::string body = Substitute(part.body, scope);
      std::string_view rest = body;
      for (size_t open; (open = rest.find("<put ")) != kNowhere;) {
        const size_t close = rest.find("/>", open);
        if (close == kNowhere) throw std::runtime_error("<put> is not closed");
        Append(rest.substr(0, open));
        Put(ReadAttributes(rest.substr(open, close - open)), scope, depth);
        rest.remove_prefix(close + 2);
      }
      Append(rest);
    } catch (const std::exception& error) {
      throw std::runtime_error(name + ": " + error.what());
    }
  }

  std::string Text() const { return "<defs>" + definitions + "</defs>" + shapes; }

 private:
  void Put(Values attributes, const Scope& scope, int depth) {
    const int count = std::stoi(Take(attributes, "count", "1"));
    // Each put starts its own generator, so more draws in one leave the others unchanged. Within a
    // copy, draws follow the name order of the attributes.
    std::mt19937 random(static_cast<unsigned>(std::stoi(Take(attributes, "seed", "1"))));
    for (int copy = 0; copy < count; ++copy) {
      Values arguments = attributes;
      if (count > 1) {
        for (auto& [name, value] : arguments) value = Vary(value, copy, count, random);
      }
      const std::string name = Take(arguments, "part", "");
      // Tested after Vary, so "tree.a;none" leaves out every second copy.
      if (name == "none" || name.ends_with(".none")) continue;
      shapes += OpenGroup(arguments);
      Expand(name, std::move(arguments), scope, depth + 1);
      shapes += "</g>";
    }
  }

  // Copies SVG text, turning the paints "down(a,b)", "across(a,b)", "slant(a,b)" and "glow(a,b)" into gradients.
  void Append(std::string_view text) {
    for (size_t open; (open = text.find("(#")) != kNowhere;) {
      // The paint must start right after its quote: in fill="down(#fff,#000)" the kind is "down".
      // A plain url(#id) passes through unchanged.
      const size_t start = text.rfind('"', open) + 1;
      const size_t end = text.find(')', open);
      const std::string_view kind = text.substr(start, open - start);
      shapes += text.substr(0, start);
      shapes += kind == "url" ? std::string(text.substr(start, end + 1 - start))
                              : Gradient(kind, std::string(text.substr(open + 1, end - open - 1)));
      text.remove_prefix(end + 1);
    }
    shapes += text;
  }

  std::string Gradient(std::string_view kind, const std::string& stopList) {
    static const Values kAxes{
        {"down", R"(x2="0" y2="1")"}, {"across", R"(x2="1" y2="0")"}, {"slant", R"(x2="1" y2="1")"}, {"glow", ""}};
    const auto axis = kAxes.find(kind);
    if (axis == kAxes.end()) throw std::runtime_error(fmt::format("\"{}\" is not a gradient", kind));
    // Equal paints share one definition. The size is read before the insertion, so ids run 0, 1, 2
    // without gaps.
    const auto [entry, isNew] = gradientIds.try_emplace(std::string(kind) + stopList, gradientIds.size());
    if (isNew) {
      const char* element = kind == "glow" ? "radialGradient" : "linearGradient";
      definitions += fmt::format(R"(<{} id="paint{}" {}>)", element, entry->second, axis->second);
      const auto stops = Split(stopList, ',');
      for (size_t i = 0; i < stops.size(); ++i) {
        const auto words = Split(stops[i], ' ');
        // Three stops without offsets of their own get 0.000, 0.500 and 1.000; for a single stop,
        // max avoids a division by zero.
        const std::string even = fmt::format("{:.3f}", i / std::max(stops.size() - 1.0, 1.0));
        definitions +=
            fmt::format(R"(<stop stop-color="{}" offset="{}"/>)", words.at(0), words.size() > 1 ? words[1] : even);
      }
      definitions += fmt::format("</{}>", element);
    }
    return fmt::format("url(#paint{})", entry->second);
  }

  const PartLibrary& library;
  std::string shapes;
  std::string definitions;
  std::map<std::string, size_t> gradientIds;
  int instances = 0;
};

}  // namespace

PartLibrary::PartLibrary(const std::filesystem::path& contentDir) {
  for (const auto& path : FilesUnder(contentDir, ".svg")) ReadFile(path);
}

void PartLibrary::ReadFile(const std::filesystem::path& path) {
  const std::string text = ReadWhole(path);
  for (size_t open = 0; (open = text.find("<part ", open)) != kNowhere;) {
    const size_t bodyStart = text.find('>', open) + 1;
    const size_t end = text.find("</part>", open);
    if (end == kNowhere) throw std::runtime_error(path.string() + ": a <part> is not closed");
    Part part{ReadAttributes(text.substr(open, bodyStart - open)), text.substr(bodyStart, end - bodyStart)};
    // tree.svg with id="leaf" gives "tree.leaf". Folders do not count, so files of the same name
    // in two folders share one set of ids. Taking the id out keeps it from becoming a default.
    const std::string name = path.stem().string() + "." + Take(part.defaults, "id", "");
    if (!parts.emplace(name, std::move(part)).second) {
      throw std::runtime_error(path.string() + ": there is another part " + name);
    }
    open = end;
  }
}

const PartLibrary::Part& PartLibrary::Get(const std::string& name) const {
  const auto found = parts.find(name);
  if (found == parts.end()) throw std::runtime_error("no such part");
  return found->second;
}

Document PartLibrary::Assemble(const Drawing& drawing) const {
  const Scope inherited{nullptr, drawing.inherited};
  Assembler assembler(*this);
  assembler.Expand(drawing.part, drawing.arguments, inherited, 0);

  double left = 0, top = 0, width = drawing.width, height = drawing.height;
  // Expand keeps its scope to itself, so arguments and defaults are worked out again here to find
  // the box, which may also be inherited.
  const Scope scope = Assembler::ScopeOf(Get(drawing.part), drawing.arguments, inherited);
  if (const std::string* box = scope.Find("box")) std::istringstream(*box) >> left >> top >> width >> height;

  // The box fills the picture; what does not fit is cut off evenly on both sides.
  Document document{.width = drawing.width, .height = drawing.height};
  // The larger ratio fills both directions. A box of "0 0 100 100" in a 200x100 picture gives
  // max(2, 1) = 2 and the origin (0, -50), so 50 pixels are lost at the top and 50 at the bottom.
  // Without a box the scale is 1.
  document.pixelsPerUnit = std::max(drawing.width / width, drawing.height / height);
  document.originX = drawing.width / 2.0 - (left + width / 2) * document.pixelsPerUnit;
  document.originY = drawing.height / 2.0 - (top + height / 2) * document.pixelsPerUnit;
  document.svg = fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="MotoyaLMaru" )svg"
      R"svg(stroke-linejoin="round" stroke-linecap="round"><g transform="translate({} {}) scale({})">{}</g></svg>)svg",
      drawing.width, drawing.height, document.originX, document.originY, document.pixelsPerUnit, assembler.Text());
  return document;
}

}  // namespace Lumo::Art
