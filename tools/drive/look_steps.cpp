// Steps that check how things are drawn: a button's dimmed look, a label's colour, how many of a picture show.

#include <set>
#include <vector>

#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/render/graphic.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_text.h"
#include "screen/scroll/list_scroll_view_loop.h"
#include "theme/palette.h"
#include "tools/drive/client.h"
#include "tools/drive/sight.h"

namespace Lumo::Drive {
namespace {

constexpr float kFaintest = 0.05f;
constexpr float kTolerance = 0.01f;

struct NamedColour {
  const char* name;
  Color color;
};
// The looks the screens give: a button that cannot be used (grey, or see-through), a covered card, a shortfall, what
// is enough.
constexpr NamedColour kColours[] = {{"white", Palette::White},  {"dimmed", Palette::Disabled},
                                    {"faded", {1, 1, 1, 0.6f}}, {"covered", Color::Gray()},
                                    {"red", {1, 0, 0, 1}},      {"yellow", {0.9647059f, 1, 0, 1}}};

Color ReadColour(const std::string& word) {
  for (const NamedColour& named : kColours)
    if (word == named.name) return named.color;
  const std::optional<Color> color = Color::TryParse(word);
  if (!color) throw Failure("Not a colour: " + word);
  return *color;
}

bool IsDrawn(const DrawItem& item) {
  if (!item.graphic || item.tint.a * item.graphic->color.a < kFaintest) return false;
  return HasArea(Overlap(Overlap(item.PixelBounds(item.rect), item.clip), item.projection.pixels));
}

bool MatchesPath(const DrawItem& item, const std::string& pattern) { return Drive::MatchesPath(*item.object, pattern); }

bool ShowsText(const DrawItem& item, const std::string& text) {
  const auto* label = dynamic_cast<const UiText*>(item.graphic);
  return label && label->PlainText() == text;
}

bool IsSameColour(Color drawn, Color wanted) {
  return std::abs(drawn.r - wanted.r) < kTolerance && std::abs(drawn.g - wanted.g) < kTolerance &&
         std::abs(drawn.b - wanted.b) < kTolerance && std::abs(drawn.a - wanted.a) < kTolerance;
}

// expect colour [every] T COLOUR: the object (a path) or the text T is drawn in COLOUR, a name of kColours or one
// such as #RRGGBB, with the tints of the groups it lies in. With `every`, each drawn match is, not just the first;
// "#N" after T takes the Nth object that matches.
void ExpectColour(Client&, Arguments& arguments) {
  const bool isEvery = arguments.Take("every");
  std::string target = arguments.Word();
  const Color wanted = ReadColour(arguments.Word());
  const size_t mark = target.rfind('#');
  const std::optional<int> number = mark != target.npos ? str::TryParseInt(target.substr(mark + 1)) : std::nullopt;
  if (number) target.resize(mark);
  std::vector<const SceneObject*> passed;
  int seen = 0;
  for (const DrawItem& item : CollectDrawList()) {
    if (!IsDrawn(item) || !(target.starts_with('/') ? MatchesPath(item, target) : ShowsText(item, target))) continue;
    if (!seq::Contains(passed, item.object)) passed.push_back(item.object);
    if (number && seq::Size(passed) != *number) continue;
    const Color drawn = item.tint * item.graphic->color;
    if (!IsSameColour(drawn, wanted))
      throw Failure(Format("{0} is drawn in ({1}, {2}, {3}, {4}) at {5}", target, drawn.r, drawn.g, drawn.b, drawn.a,
                           item.object->Path()));
    ++seen;
    if (!isEvery) return;
  }
  if (seen == 0) throw Failure(target + " is not drawn");
}

// expect drawn PATH N: exactly N objects at the end of PATH show something on the screen.
void ExpectDrawn(Client&, Arguments& arguments) {
  const std::string pattern = arguments.Word();
  const int wanted = arguments.Integer();
  std::set<const SceneObject*> shown;
  for (const DrawItem& item : CollectDrawList())
    if (item.object && IsDrawn(item) && MatchesPath(item, pattern)) shown.insert(item.object);
  if (seq::Size(shown) != wanted) throw Failure(Format("{0} of {1} are drawn", shown.size(), pattern));
}

// The first drawn text at the end of PATH.
std::optional<std::string> LabelAt(const std::string& pattern) {
  for (const DrawItem& item : CollectDrawList()) {
    const auto* label = dynamic_cast<const UiText*>(item.graphic);
    if (label && IsDrawn(item) && MatchesPath(item, pattern)) return label->PlainText();
  }
  return std::nullopt;
}

// expect label PATH TEXT: the first drawn text at the end of PATH reads TEXT: for a figure that other labels show too.
void ExpectLabel(Client&, Arguments& arguments) {
  const std::string pattern = arguments.Word();
  const std::string wanted = arguments.Rest();
  const std::optional<std::string> shown = LabelAt(pattern);
  if (!shown) throw Failure("No text is drawn at " + pattern);
  if (*shown != wanted) throw Failure(pattern + " reads " + *shown);
}

// wait label PATH TEXT: runs frames until it does.
void WaitLabel(Client& client, Arguments& arguments) {
  const std::string pattern = arguments.Word();
  const std::string wanted = arguments.Rest();
  client.RunUntil([&] { return LabelAt(pattern) == wanted; }, pattern + " does not read " + wanted);
}

// How a drawn text lies on the screen: its line runs to the right and its letters stand upright, as the drawing reads
// them, through every scale of the objects above it and its camera's own.
std::optional<std::string> Misdrawn(const DrawItem& item) {
  const Rect rect = item.rect;
  const Vec2 start = item.ToPixels({rect.x, rect.y}), across = item.ToPixels({rect.Max().x, rect.y}) - start,
             up = item.ToPixels({rect.x, rect.Max().y}) - start;
  if (across.x <= 0) return "runs from right to left";
  if (across.x * up.y - across.y * up.x <= 0) return "has its letters mirrored";
  return std::nullopt;
}

// expect reading order [every] T: the drawn text T (a path or a text) reads from left to right with its letters the
// right way round; with `every`, each text drawn at the end of the path T does.
void ExpectReadingOrder(Client&, Arguments& arguments) {
  const bool isEvery = arguments.Take("every");
  const std::string target = arguments.Rest();
  int seen = 0;
  for (const DrawItem& item : CollectDrawList()) {
    const auto* label = dynamic_cast<const UiText*>(item.graphic);
    if (!label || !IsDrawn(item) || !(target.starts_with('/') ? MatchesPath(item, target) : ShowsText(item, target)))
      continue;
    if (const auto fault = Misdrawn(item))
      throw Failure(Format("\"{0}\" {1}, at {2}", label->PlainText(), *fault, item.object->Path()));
    ++seen;
    if (!isEvery) return;
  }
  if (seen == 0) throw Failure(target + " is not drawn");
}

// Where the target T is laid on the screen, in pixels, clip or no clip: the letters of the first drawn text that reads
// T, or around all that the first drawn object at the end of the path T draws of its own, its children left out.
std::optional<Rect> PlaceOf(const std::string& target) {
  std::optional<Rect> place;
  const SceneObject* found = nullptr;
  for (const DrawItem& item : CollectDrawList()) {
    if (!IsDrawn(item)) continue;
    if (!target.starts_with('/')) {
      if (ShowsText(item, target)) return item.PixelBounds(static_cast<const UiText*>(item.graphic)->InkRect());
      continue;
    }
    if (!MatchesPath(item, target) || (found && item.object != found)) continue;
    found = item.object;
    const Rect drawn = item.PixelBounds(item.rect);
    place = place ? Around(*place, drawn) : drawn;
  }
  return place;
}

// expect inside INNER OUTER: INNER lies on the screen within OUTER, each a text or a path as PlaceOf reads it: a hint
// that must stay on its popup, whatever the popup holds.
void ExpectInside(Client&, Arguments& arguments) {
  const std::string inner = arguments.Word(), outer = arguments.Word();
  const std::optional<Rect> small = PlaceOf(inner), large = PlaceOf(outer);
  if (!small) throw Failure(inner + " is not drawn");
  if (!large) throw Failure(outer + " is not drawn");
  if (!Encloses(*large, *small))
    throw Failure(Format("{0} lies at ({1}, {2})-({3}, {4}), beyond {5} at ({6}, {7})-({8}, {9})", inner, small->x,
                         small->y, small->Max().x, small->Max().y, outer, large->x, large->y, large->Max().x,
                         large->Max().y));
}

// expect below T SHARE: T lies on the screen wholly below that share of its height, counted from the top: the rows of a
// panel that a taller screen spreads over its height, where they would otherwise crowd its upper part.
void ExpectBelow(Client&, Arguments& arguments) {
  const std::string target = arguments.Word();
  const float share = arguments.Number();
  const std::optional<Rect> place = PlaceOf(target);
  if (!place) throw Failure(target + " is not drawn");
  const float height = static_cast<float>(Screen::Height());
  const float top = 1 - place->Max().y / height;
  if (top < share) throw Failure(Format("{0} reaches up to {1} of the screen's height, above {2}", target, top, share));
}

// What the target T shows on the screen, in pixels, as far as its clips let them: the letters of each drawn text that
// reads T, or what each object at the end of the path T draws (its children's drawings too, for a path ending in /*).
std::vector<Rect> ShownPlacesOf(const std::string& target) {
  std::vector<Rect> places;
  for (const DrawItem& item : CollectDrawList()) {
    if (!IsDrawn(item)) continue;
    const bool isText = !target.starts_with('/');
    if (isText ? !ShowsText(item, target) : !MatchesPath(item, target)) continue;
    const Rect drawn = item.PixelBounds(isText ? static_cast<const UiText*>(item.graphic)->InkRect() : item.rect);
    const Rect shown = Overlap(Overlap(drawn, item.clip), item.projection.pixels);
    if (HasArea(shown)) places.push_back(shown);
  }
  return places;
}

// expect apart A B: nothing that A shows covers anything that B shows, each a text or a path as ShownPlacesOf reads it:
// a bubble that must keep off the footer's buttons, or NEW off 編成中 on every card of a list.
void ExpectApart(Client&, Arguments& arguments) {
  const std::string first = arguments.Word(), second = arguments.Word();
  const std::vector<Rect> ones = ShownPlacesOf(first), others = ShownPlacesOf(second);
  if (ones.empty()) throw Failure(first + " is not drawn");
  if (others.empty()) throw Failure(second + " is not drawn");
  for (const Rect& one : ones) {
    for (const Rect& other : others) {
      if (!HasArea(Overlap(one, other))) continue;
      throw Failure(Format("{0} at ({1}, {2})-({3}, {4}) covers {5} at ({6}, {7})-({8}, {9})", first, one.x, one.y,
                           one.Max().x, one.Max().y, second, other.x, other.y, other.Max().x, other.Max().y));
    }
  }
}

// expect list scrolled|unscrolled: the recycling list on screen has been scrolled away from its top, or not.
void ExpectListScrolled(bool wanted) {
  const auto lists = Scenes::FindComponents<ListScrollViewLoop>();
  if (lists.size() != 1) throw Failure(Format("There are {0} recycling lists", lists.size()));
  const ListScrollViewLoop::ClassScrollPosData place = lists.front()->GetScrollPosData();
  const bool isScrolled = place.iOffCounter > 0 || place.v2GridPos.y > 1;
  if (isScrolled != wanted) throw Failure(Format("The list is {0}scrolled", isScrolled ? "" : "not "));
}

const Step<Client> kSteps[] = {
    {"expect list scrolled", "the recycling list on screen is scrolled away from its top",
     [](Client&, Arguments&) { ExpectListScrolled(true); }},
    {"expect list unscrolled", "the recycling list on screen is at its top",
     [](Client&, Arguments&) { ExpectListScrolled(false); }},
    {"expect colour", "[every] T COLOUR: T is drawn in COLOUR: white, dimmed, faded, covered, red, yellow or #RRGGBB",
     ExpectColour},
    {"expect drawn", "PATH N: exactly N objects at the end of PATH show", ExpectDrawn},
    {"expect inside", "INNER OUTER: INNER lies within OUTER on the screen", ExpectInside},
    {"expect below", "T SHARE: T lies wholly below that share of the screen's height", ExpectBelow},
    {"expect apart", "A B: nothing that A shows covers anything that B shows", ExpectApart},
    {"expect label", "PATH TEXT: the first drawn text at the end of PATH reads TEXT", ExpectLabel},
    {"wait label", "PATH TEXT: runs frames until the first drawn text at the end of PATH reads TEXT", WaitLabel},
    {"expect reading order", "[every] T: the drawn text T runs left to right with its letters the right way round",
     ExpectReadingOrder}};

}  // namespace
}  // namespace Lumo::Drive
