#include "tools/drive/sight.h"

#include <fnmatch.h>

#include <algorithm>
#include <span>

#include "base/seq.h"
#include "base/strings.h"
#include "engine/render/geometry.h"
#include "engine/scene/host.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_text.h"
#include "screen/scroll/list_scroll_view_loop.h"

namespace Lumo::Drive {
namespace {

constexpr float kFaintest = 0.05f;
// Where in a rectangle a finger tries: the middle first.
constexpr Vec2 kAims[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.05f, 0.05f}};
// Where a finger tries for a tap anywhere: the middle first, then outwards, so that it meets what a player would.
constexpr float kSpread[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.08f, 0.92f};
// A control at least this share of the screen catches a tap anywhere, as a screen's "tap to go on" does.
constexpr float kCatcherShare = 0.5f;
// A finger high on its target, as a player who taps a button near its upper edge (points count upwards here).
constexpr Vec2 kHighAims[] = {{0.5f, 0.85f}, {0.5f, 0.75f}};

Rect VisiblePixels(const DrawItem& item, Rect local) { return Overlap(item.PixelBounds(local), item.clip); }

Ref<SceneObject> ClickTargetOf(Ref<SceneObject> object) {
  while (object && !object->FindInterface<ClickHandler>() && !object->FindInterface<PressHandler>())
    object = object->Parent();
  return object;
}

std::optional<Vec2> ReadPoint(const std::string& target) {
  const std::vector<std::string> parts = str::Split(target, ",");
  if (parts.size() != 2 || !str::TryParseInt(parts[0]) || !str::TryParseInt(parts[1])) return std::nullopt;
  return Vec2{str::ParseFloat(parts[0]), Screen::Height() - str::ParseFloat(parts[1])};
}

// The list whose views `view` is one of, if any: the views lie in the list's content, just inside its scroll.
Ref<ListScrollViewLoop> ListOfView(const SceneObject& view) {
  const Ref<SceneObject> content = view.Parent();
  Ref<SceneObject> above = content ? content->Parent() : nullptr;
  for (int level = 0; level < 2 && above; ++level, above = above->Parent()) {
    if (const Ref<ListScrollViewLoop> list = above->GetComponent<ListScrollViewLoop>())
      return list->rectGrid == content ? list : nullptr;
  }
  return nullptr;
}

}  // namespace

std::string ItemPath(const SceneObject& object) {
  const Ref<ListScrollViewLoop> list = ListOfView(object);
  const std::string name = list ? "@" + ToText(list->iOffPieceCounter + object.SiblingIndex() + 1) : object.name;
  return (object.Parent() ? ItemPath(*object.Parent()) : "") + "/" + name;
}

bool MatchesPath(const SceneObject& object, const std::string& pattern) {
  const std::string path = str::Contains(pattern, "@") ? ItemPath(object) : object.Path();
  return fnmatch(("*" + pattern).c_str(), path.c_str(), 0) == 0;
}

Sight::Sight() : items(CollectDrawList()) {
  for (const DrawItem& item : items) {
    const auto* label = dynamic_cast<const UiText*>(item.graphic);
    if (!label || label->Text().empty() || item.tint.a * label->color.a < kFaintest) continue;
    const Rect pixels = VisiblePixels(item, label->InkRect());
    if (HasArea(pixels)) texts.push_back({label->PlainText(), item.object, pixels});
  }
}

std::vector<std::string> Sight::Texts() const {
  return seq::Select(texts, [](const ShownText& shown) { return shown.text; });
}

bool Sight::ShowsText(const std::string& piece) const {
  return seq::Any(texts, [&](const ShownText& shown) { return str::Contains(shown.text, piece); });
}

bool Sight::ShowsTextAt(const std::string& pattern, const std::string& text) const {
  return seq::Any(texts,
                  [&](const ShownText& shown) { return shown.text == text && MatchesPath(*shown.object, pattern); });
}

std::vector<Tap> Sight::Taps() const {
  std::vector<Tap> taps;
  for (const DrawItem& item : items) {
    if (!item.catchesPointer || ClickTargetOf(item.object) != item.object) continue;
    if (const std::optional<Vec2> point = Reach(*item.object, VisiblePixels(item, item.rect))) {
      taps.push_back({item.object->Path(), ToInt(point->x), Screen::Height() - ToInt(point->y)});
    }
  }
  return taps;
}

// Something in a control is reached where that control gets the tap. Anything else is reached where nothing of a
// higher sorting order is in the way, as with a prompt under a button that fills the screen.
std::optional<Vec2> Sight::Reach(SceneObject& object, Rect pixels, bool isHigh) const {
  const Ref<SceneObject> control = ClickTargetOf(&object);
  for (const Vec2 aim : isHigh ? std::span<const Vec2>(kHighAims) : std::span<const Vec2>(kAims)) {
    const Vec2 point = pixels.Min() + pixels.Size() * aim;
    const Ref<SceneObject> hit = HasArea(pixels) ? TopmostHit(items, point) : nullptr;
    if (hit && (control ? ClickTargetOf(hit) == control : hit->SortingOrder() <= object.SortingOrder())) return point;
  }
  return std::nullopt;
}

// A spot where a tap meets no button: nothing, something that is no control, or a control that covers most of the
// screen. Tried from the middle outwards, so that at any size it is where a player taps to go on.
std::optional<Vec2> Sight::FreeSpot() const {
  const float screen = static_cast<float>(Screen::Width()) * static_cast<float>(Screen::Height());
  const auto isCatcher = [&](const Ref<SceneObject>& control) {
    return seq::Any(items, [&](const DrawItem& item) {
      const Rect pixels = VisiblePixels(item, item.rect);
      return item.object == control && pixels.width * pixels.height >= kCatcherShare * screen;
    });
  };
  std::vector<Vec2> spots;
  for (const float y : kSpread)
    for (const float x : kSpread) spots.push_back({x, y});
  std::ranges::stable_sort(spots, {}, [](Vec2 spot) { return (spot - Vec2{0.5f, 0.5f}).Length(); });
  for (const Vec2 spot : spots) {
    const Vec2 point = {spot.x * static_cast<float>(Screen::Width()), spot.y * static_cast<float>(Screen::Height())};
    const Ref<SceneObject> control = ClickTargetOf(TopmostHit(items, point));
    if (!control || isCatcher(control)) return point;
  }
  return std::nullopt;
}

std::vector<Vec2> Sight::PlacesOfPath(const std::string& pattern, bool isHigh) const {
  std::vector<Vec2> places;
  std::vector<Ref<SceneObject>> found;
  for (const DrawItem& item : items) {
    Ref<SceneObject> named = item.catchesPointer ? item.object : nullptr;
    while (named && !MatchesPath(*named, pattern)) named = named->Parent();
    if (!named || seq::Contains(found, named)) continue;
    if (const std::optional<Vec2> point = Reach(*item.object, VisiblePixels(item, item.rect), isHigh)) {
      places.push_back(*point);
      found.push_back(named);
    }
  }
  return places;
}

std::vector<Vec2> Sight::PlacesOfText(const std::string& text, bool whole, bool isHigh) const {
  std::vector<Vec2> inControls, elsewhere;
  for (const ShownText& shown : texts) {
    if (whole ? shown.text != text : !str::Contains(shown.text, text)) continue;
    const std::optional<Vec2> point = Reach(*shown.object, shown.pixels, isHigh);
    if (point) (ClickTargetOf(shown.object) ? inControls : elsewhere).push_back(*point);
  }
  const bool isInCoveredControl =
      seq::Any(texts, [&](const ShownText& shown) { return shown.text == text && ClickTargetOf(shown.object); });
  return !inControls.empty() || isInCoveredControl ? inControls : elsewhere;
}

std::optional<Vec2> Sight::Locate(const std::string& whole) const {
  if (whole == kAnywhere) return FreeSpot();
  if (const std::optional<Vec2> point = ReadPoint(whole)) return point;
  const bool isHigh = whole.size() > 1 && whole.ends_with('^');
  const std::string target = isHigh ? whole.substr(0, whole.size() - 1) : whole;
  const size_t mark = target.rfind('#');
  const std::optional<int> number = mark != target.npos ? str::TryParseInt(target.substr(mark + 1)) : std::nullopt;
  const std::string name = number ? target.substr(0, mark) : target;
  const std::vector<Vec2> places =
      name.starts_with('/') ? PlacesOfPath(name, isHigh) : PlacesOfText(name, seq::Contains(Texts(), name), isHigh);
  const int index = number.value_or(1) - 1;
  return index >= 0 && index < seq::Size(places) ? std::optional(places[index]) : std::nullopt;
}

std::optional<Vec2> Sight::Beneath(const std::string& target) const {
  if (!target.starts_with('/')) {
    for (const ShownText& shown : texts)
      if (shown.text == target) return shown.pixels.Min() + shown.pixels.Size() * 0.5f;
    return std::nullopt;
  }
  for (const DrawItem& item : items) {
    const Rect pixels = VisiblePixels(item, item.rect);
    if (item.graphic && HasArea(pixels) && MatchesPath(*item.object, target))
      return pixels.Min() + pixels.Size() * 0.5f;
  }
  return std::nullopt;
}

}  // namespace Lumo::Drive
