#include "engine/render/draw_list.h"

#include <algorithm>
#include <climits>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/seq.h"
#include "engine/render/geometry.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"

namespace Lumo {
namespace {

// What each class of component is to the walk, found once per class: the walk meets every component of every frame,
// and asking four questions of each one apart costs more than drawing it. A component is always a whole object of its
// class, so where each part lies in it is the same for every component of that class.
struct RoleCasts {
  static constexpr ptrdiff_t kNone = PTRDIFF_MIN;
  ptrdiff_t canvas = kNone, graphic = kNone, group = kNone, control = kNone;

  static const RoleCasts& Of(Component& component) {
    thread_local std::unordered_map<const std::type_info*, RoleCasts> byClass;
    const auto [entry, isNew] = byClass.try_emplace(&typeid(component));
    if (isNew) {
      entry->second = {Offset(component, SceneObject::Cast<Canvas>(&component)),
                       Offset(component, SceneObject::Cast<Graphic>(&component)),
                       Offset(component, SceneObject::Cast<UiGroup>(&component)),
                       Offset(component, SceneObject::Cast<UiControl>(&component))};
    }
    return entry->second;
  }

  template <class T>
  static const T* As(Component* component, ptrdiff_t offset) {
    return offset == kNone ? nullptr : reinterpret_cast<const T*>(reinterpret_cast<char*>(component) + offset);
  }

 private:
  static ptrdiff_t Offset(Component& component, void* part) {
    return part ? static_cast<char*>(part) - reinterpret_cast<char*>(&component) : kNone;
  }
};

// One walk over all scenes. `viewer` is the camera whose world is wanted, into the list of its target, or null for the
// canvases, each into the list of its camera's target, so that one walk serves every target.
class Collector {
 public:
  using Lists = std::span<std::pair<const Texture*, std::vector<DrawItem>*>>;

  Collector(Lists lists, const Camera* viewer) : lists(lists), viewer(viewer) {}

  void Run() {
    Inherited start{.item = {.catchesPointer = true}};
    if (viewer) {
      start.into = ListOf(viewer->target.Get());
      // A camera drawing into a target that is not wanted has nothing to walk for.
      if (!start.into) return;
      Look(start.item, Projection::Of(*viewer), viewer);
      if (viewer->background.a > 0) AddBackground(start);
    }
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) Visit(*root, start);
  }

 private:
  struct Inherited {
    DrawItem item;
    int layer = 0;
    bool onCanvas = false;
    std::vector<DrawItem>* into = nullptr;  // where what is seen goes: none, for a canvas not shown
  };

  std::vector<DrawItem>* ListOf(const Texture* target) const {
    const auto found = std::ranges::find(lists, target, &Lists::value_type::first);
    return found == lists.end() ? nullptr : found->second;
  }

  static void Look(DrawItem& item, const Projection& projection, const Camera* camera) {
    item.projection = projection;
    item.clip = projection.pixels;
    item.depth = camera ? camera->depth : 0;
    item.tone = camera ? camera->tone : Tone::Normal;
  }

  void AddBackground(const Inherited& state) const {
    if (!state.into) return;
    DrawItem item = state.item;
    item.order = INT_MIN;
    item.tint = viewer->background;
    item.catchesPointer = false;
    state.into->push_back(item);
  }

  // A canvas is drawn into its camera's target, or onto the screen without one.
  void EnterCanvas(const Canvas& canvas, Inherited& state) const {
    const Camera* camera = canvas.camera.Get();
    if (state.onCanvas && !camera) return;
    state.onCanvas = true;
    const Texture* target = camera ? camera->target.Get() : nullptr;
    state.into = !camera || camera->IsActiveAndEnabled() ? ListOf(target) : nullptr;
    const Vec2 screen = Screen::SizeInUnits() * Screen::PixelsPerUnit();
    Projection projection = Projection::OfCanvas(target ? target->Size() : screen, Screen::SizeInUnits());
    Look(state.item, projection, camera);
  }

  static void ApplyGroup(const UiGroup& group, DrawItem& item) {
    item.tint = item.tint * group.tint.WithAlpha(group.tint.a * Clamp01(group.alpha));
    item.catchesPointer = item.catchesPointer && group.catchesPointer;
    if (group.material) item.material = group.material.Get();
  }

  // False when nothing under the object belongs to this walk.
  bool Inherit(SceneObject& object, Inherited& state, std::vector<const Graphic*>& found) const {
    for (const auto& owned : object.OwnedComponents()) {
      Component* component = owned.get();
      const RoleCasts& casts = RoleCasts::Of(*component);
      if (const auto* canvas = casts.As<Canvas>(component, casts.canvas)) {
        if (viewer || !canvas->IsEnabled()) return false;
        EnterCanvas(*canvas, state);
      } else if (!component->IsEnabled()) {
        continue;
      } else if (const auto* graphic = casts.As<Graphic>(component, casts.graphic)) {
        found.push_back(graphic);
      } else if (const auto* group = casts.As<UiGroup>(component, casts.group)) {
        ApplyGroup(*group, state.item);
      } else if (const auto* control = casts.As<UiControl>(component, casts.control);
                 control && !control->interactable) {
        state.item.tint = state.item.tint * control->disabledTint;
      }
    }
    return true;
  }

  bool Sees(const Inherited& state) const {
    if (!state.into) return false;
    if (!viewer) return true;
    const float distance = state.item.projection.toEye.Point(state.item.world.origin).z;
    const float nearest = viewer->orthographic ? viewer->nearPlane : std::max(viewer->nearPlane, 0.01f);
    return (viewer->layerMask >> (state.layer & 31) & 1) && distance >= nearest && distance <= viewer->farPlane;
  }

  void Visit(SceneObject& object, Inherited state) {
    const Vec3 scale = object.LocalScale();
    // One list serves the whole walk: each object's graphics are pushed on its end and taken off again.
    const size_t first = graphics.size();
    const auto restore = [&] { graphics.resize(first); };
    if (!object.IsActiveInHierarchy() || scale.x == 0 || scale.y == 0 || !Inherit(object, state, graphics)) {
      restore();
      return;
    }
    DrawItem& item = state.item;
    item.object = &object;
    item.world = item.world * object.LocalMatrix();
    item.rect = object.LocalRect();
    item.order = object.sortingOrder.value_or(item.order);
    state.layer = object.layer.value_or(state.layer);
    if (Sees(state)) Add(*state.into, item, std::span(graphics).subspan(first));
    restore();
    if (object.clipsChildren) item.clip = Overlap(item.clip, item.PixelBounds(item.rect));
    for (const auto& child : object.OwnedChildren()) Visit(*child, state);
  }

  static void Add(std::vector<DrawItem>& items, DrawItem item, std::span<const Graphic* const> own) {
    if (item.catchesPointer && item.object->catchesPointer) items.push_back(item);
    item.catchesPointer = false;
    for (const Graphic* graphic : own) {
      DrawItem& drawn = items.emplace_back(item);
      drawn.graphic = graphic;
      if (graphic->material) drawn.material = graphic->material.Get();
    }
  }

  Lists lists;
  const Camera* viewer;
  std::vector<const Graphic*> graphics;
};

}  // namespace

Projection Projection::Of(const Camera& camera) {
  Matrix eye = camera.Object()->WorldMatrix();
  eye = {eye.x.Normalized(), eye.y.Normalized(), eye.z.Normalized(), eye.origin};
  // A camera sees from its place and turn alone. Under a mirrored object it stays a plain eye, so that what the mirror
  // turns round is seen turned round, rather than turned back by the eye.
  if (eye.Mirrors()) eye.x = -eye.x;
  const Rect pixels = camera.PixelRect();
  return {eye.Inverse(), pixels, !camera.orthographic, pixels.height / 2 / camera.HalfHeightAt(1)};
}

Projection Projection::OfCanvas(Vec2 pixels, Vec2 units) {
  return {.pixels = {0, 0, pixels.x, pixels.y}, .scale = pixels.y / units.y};
}

Vec3 Projection::Project(Vec3 world) const {
  const Vec3 seen = toEye.Point(world);
  return Vec3::From(pixels.Center() + seen.XY() * (perspective ? scale / std::max(seen.z, 0.01f) : scale), seen.z);
}

Rect DrawItem::PixelBounds(Rect local) const {
  return Bounds(Corners(local), [this](Vec2 corner) { return ToPixels(corner); });
}

// Inside when it is on the same side of all four edges, whichever way the quad faces.
bool DrawItem::Contains(Vec2 pixel) const {
  if (!clip.Contains(pixel) || !HasArea(rect)) return false;
  const std::array<Vec2, 4> corners = Corners(rect);
  int left = 0, right = 0;
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 start = ToPixels(corners[i]), edge = ToPixels(corners[(i + 1) % 4]) - start, toPixel = pixel - start;
    const float side = edge.x * toPixel.y - edge.y * toPixel.x;
    left += side > 0;
    right += side < 0;
  }
  return (left > 0) != (right > 0);
}

namespace {

// The items are large and a screen has thousands, so their keys are sorted, and each item then moves once, in place:
// a stable sort of the items themselves copies each of them many times, into a buffer of their size.
void SortByDepthAndOrder(std::vector<DrawItem>& items) {
  struct Key {
    float depth;
    int order;
    uint32_t index;
  };
  std::vector<Key> keys;
  keys.reserve(items.size());
  for (uint32_t index = 0; index < items.size(); ++index) {
    keys.push_back({items[index].depth, items[index].order, index});
  }
  std::ranges::stable_sort(keys, {}, [](const Key& key) { return std::pair(key.depth, key.order); });
  // Position `at` takes the item at `keys[at].index`; each cycle of that permutation is followed once.
  for (uint32_t start = 0; start < keys.size(); ++start) {
    if (keys[start].index == start) continue;
    DrawItem held = std::move(items[start]);
    uint32_t at = start;
    for (uint32_t from = keys[at].index; from != start; from = keys[at].index) {
      items[at] = std::move(items[from]);
      keys[at].index = at;
      at = from;
    }
    items[at] = std::move(held);
    keys[at].index = at;
  }
}

}  // namespace

std::vector<DrawItem> CollectDrawList(const Texture* target) { return CollectDrawList(Camera::All(), target); }

std::vector<DrawItem> CollectDrawList(const std::vector<Ref<Camera>>& cameras, const Texture* target) {
  return std::move(CollectDrawLists(cameras, {target}).front());
}

// Each camera's world is walked once, into its target's list, and then the canvases once, into theirs.
std::vector<std::vector<DrawItem>> CollectDrawLists(const std::vector<Ref<Camera>>& cameras,
                                                    const std::vector<const Texture*>& targets) {
  std::vector<std::vector<DrawItem>> lists(targets.size());
  std::vector<std::pair<const Texture*, std::vector<DrawItem>*>> byTarget;
  for (size_t index = 0; index < targets.size(); ++index) byTarget.emplace_back(targets[index], &lists[index]);
  for (const Ref<Camera>& camera : cameras) {
    if (camera && camera->IsEnabled()) Collector(byTarget, camera.Get()).Run();
  }
  Collector(byTarget, nullptr).Run();
  for (std::vector<DrawItem>& items : lists) SortByDepthAndOrder(items);
  return lists;
}

}  // namespace Lumo
