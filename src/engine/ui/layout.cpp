/*
 * Sizes and places the objects of a tree in one walk from the root down. The measuring functions
 * look the other way: they ask children for their widths, then for their heights at a given width,
 * and change nothing. LayoutPass::Settle starts Visit at the root; Visit fits an object to its
 * content, notes its size, places its items and then goes on to the children, whose sizes depend
 * on what was just written. Objects with a changed size gather in a shared list, which
 * LayOutAllScenes empties after settling the roots.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "base/engine_log.h"
#include "base/seq.h"
#include "engine/render/graphic.h"
#include "engine/scene/lifecycle.h"
#include "engine/ui/layout_pass.h"

namespace Lumo {
namespace {

using Items = std::vector<SceneObject*>;

// True during a pass, so that a Settle called from inside it returns at once instead of walking
// over half-placed objects.
bool layingOut = false;

// The list is allocated once and not freed, so it stays usable while other statics are destroyed
// at exit.
std::vector<Ref<SceneObject>>& Resized() {
  static auto* resized = new std::vector<Ref<SceneObject>>;
  return *resized;
}

// An object without children counts as plain even if it has a UiLayout, and so does one whose
// layout is disabled.
const UiLayout* LayoutOf(const SceneObject& object) {
  const UiLayout* layout = object.OwnedChildren().empty() ? nullptr : object.FindInterface<UiLayout>();
  return layout && layout->IsEnabled() ? layout : nullptr;
}

Items ItemsOf(const SceneObject& object) {
  Items items;
  items.reserve(object.OwnedChildren().size());
  for (const auto& child : object.OwnedChildren()) {
    if (child->IsActiveSelf() && !child->Hints().floating) items.push_back(child.get());
  }
  return items;
}

// The children that decide how large a plain object is.
Items ContentOf(const SceneObject& object) {
  Items items;
  items.reserve(object.OwnedChildren().size());
  for (const auto& child : object.OwnedChildren()) {
    // A floating child that spans the whole parent still counts, since it gets its size from the
    // parent and needs the parent to be large enough. Other floating children have no say.
    const bool fills = child->AnchorMax() - child->AnchorMin() == Vec2{1, 1};
    if (child->IsActiveSelf() && (fills || !child->Hints().floating)) items.push_back(child.get());
  }
  return items;
}

// On a stretched axis sizeDelta is what the child has beyond its span of the parent: inset by 10
// on both sides it is -20, which gives a margin of 20. With equal anchors it is the size itself,
// so there is no margin.
Vec2 Margins(const SceneObject& child) {
  const Vec2 span = child.AnchorMax() - child.AnchorMin();
  return {span.x > 0 ? -child.SizeDelta().x : 0, span.y > 0 ? -child.SizeDelta().y : 0};
}

// The test also keeps an empty list from wrapping count - 1 round to a huge number.
float Gaps(size_t count, float spacing) { return count > 1 ? static_cast<float>(count - 1) * spacing : 0; }
float Span(size_t count, float size, float spacing) { return static_cast<float>(count) * size + Gaps(count, spacing); }
float Total(const std::vector<float>& sizes) {
  return seq::Sum(sizes, [](float size) { return size; });
}

template <class F>
float Largest(const Items& items, F size) {
  float largest = 0;
  for (const SceneObject* item : items) largest = std::max(largest, size(*item));
  return largest;
}

// The last cell has no spacing after it, hence the spacing added to the room: with room 320, cells
// of 100 and spacing 10, 330 / 110 gives 3. The result is at least 1 because callers divide by it.
size_t GridColumns(const LayoutSettings& grid, float room) {
  if (grid.columns > 0) return grid.columns;
  return std::max(1, FloorToInt((room + grid.spacing.x) / (grid.cellSize.x + grid.spacing.x)));
}

float ContentWidth(const SceneObject& object);
float ContentHeight(const SceneObject& object, float width);

// A negative preferred size means that none is set; zero is a real size.
float WidthOf(const SceneObject& object) {
  return object.Hints().preferred.x >= 0 ? object.Hints().preferred.x : ContentWidth(object);
}

float WidthAcross(const SceneObject& object, float room) {
  return object.Hints().preferred.x >= 0 ? object.Hints().preferred.x : room;
}

float HeightOf(const SceneObject& object, float room) {
  const float preferred = object.Hints().preferred.y;
  return preferred >= 0 ? preferred : ContentHeight(object, WidthAcross(object, room));
}

// Hands what is left of `room` to the items that grow.
void ShareLeftover(const Items& items, std::vector<float>& sizes, float room) {
  // With 80 left, items that grow by 1 and 3 get 20 and 60. Without shares or room left the sizes
  // stay as they are; nothing shrinks here.
  const float shares = seq::Sum(items, [](const SceneObject* item) { return item->Hints().grow; });
  const float left = room - Total(sizes);
  for (size_t i = 0; shares > 0 && left > 0 && i < items.size(); ++i)
    sizes[i] += left * items[i]->Hints().grow / shares;
}

// In a row that is too narrow, the items without a width of their own give way.
std::vector<float> RowWidths(const Items& items, float room) {
  std::vector<float> widths;
  widths.reserve(items.size());
  float yielding = 0;
  for (const SceneObject* item : items) {
    const LayoutHints& hints = item->Hints();
    // An item that grows starts from its set width, or from zero, so that its content does not
    // take room before the sharing.
    widths.push_back(hints.grow > 0 ? std::max(0.f, hints.preferred.x) : WidthOf(*item));
    if (hints.preferred.x < 0) yielding += widths.back();
  }
  const float excess = Total(widths) - room;
  // Widths of 200 (set), 100 and 100 in a room of 300 exceed it by 100 with 200 yielding, so the
  // last two are halved. If the yielding widths do not outweigh the excess, the factor would be
  // zero or negative; the row then keeps its widths and overflows.
  for (size_t i = 0; excess > 0 && yielding > excess && i < items.size(); ++i) {
    if (items[i]->Hints().preferred.x < 0) widths[i] *= 1 - excess / yielding;
  }
  ShareLeftover(items, widths, room);
  return widths;
}

float ContentWidth(const SceneObject& object) {
  const UiLayout* layout = LayoutOf(object);
  if (!layout) {
    const Graphic* graphic = object.FindInterface<Graphic>();
    return std::max(
        graphic ? graphic->PreferredSize(-1).x : 0,
        Largest(ContentOf(object), [](const SceneObject& child) { return WidthOf(child) + Margins(child).x; }));
  }
  const Items items = ItemsOf(object);
  const float padding = layout->padding.Total().x;
  if (layout->kind == LayoutKind::Column) return padding + Largest(items, WidthOf);
  if (layout->kind == LayoutKind::Grid) {
    // Without a column count the natural width is that of all items in one line.
    return padding + Span(layout->columns > 0 ? layout->columns : items.size(), layout->cellSize.x, layout->spacing.x);
  }
  return padding + Gaps(items.size(), layout->spacing.x) + seq::Sum(items, [](auto* item) { return WidthOf(*item); });
}

// Uses the same widths as ArrangeRow, because an item's height can depend on the width it is
// given.
float RowHeight(const Items& items, float room) {
  const std::vector<float> widths = RowWidths(items, room);
  float height = 0;
  for (size_t i = 0; i < items.size(); ++i) height = std::max(height, HeightOf(*items[i], widths[i]));
  return height;
}

float ContentHeight(const SceneObject& object, float width) {
  const UiLayout* layout = LayoutOf(object);
  if (!layout) {
    const Graphic* graphic = object.FindInterface<Graphic>();
    return std::max(graphic ? graphic->PreferredSize(width).y : 0,
                    Largest(ContentOf(object), [&](const SceneObject& child) {
                      return HeightOf(child, width - Margins(child).x) + Margins(child).y;
                    }));
  }
  const Items items = ItemsOf(object);
  const Vec2 padding = layout->padding.Total();
  const float room = width - padding.x;
  if (layout->kind == LayoutKind::Row)
    return padding.y + RowHeight(items, room - Gaps(items.size(), layout->spacing.x));
  if (layout->kind == LayoutKind::Grid) {
    const size_t columns = GridColumns(*layout, room);
    // The division rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows, and no items make 0.
    return padding.y + Span((items.size() + columns - 1) / columns, layout->cellSize.y, layout->spacing.y);
  }
  return padding.y + Gaps(items.size(), layout->spacing.y) +
         seq::Sum(items, [room](auto* item) { return HeightOf(*item, room); });
}

}  // namespace

Vec2 MeasureContent(const SceneObject& object, float width) {
  const float natural = ContentWidth(object);
  return {natural, ContentHeight(object, width >= 0 ? width : natural)};
}

void UiLayout::OnLateFrame() {
  const LayoutSettings& settings = *this;
  // Compares the fields with the copy from the last late frame and replaces that copy in the same
  // step, so one change invalidates once.
  if (std::exchange(applied, settings) != settings) Object()->InvalidateLayout();
}

// In a parent 400 wide, anchors from 0 to 1 and a sizeDelta of -20 give 380. The recursion climbs
// until an object's size no longer depends on its parent.
Vec2 LayoutPass::CurrentSize(const SceneObject& object) {
  if (!object.parent || object.anchorMin == object.anchorMax) return object.sizeDelta;
  return CurrentSize(*object.parent) * (object.anchorMax - object.anchorMin) + object.sizeDelta;
}

void LayoutPass::Settle(const SceneObject& object) {
  if (layingOut) return;
  const SceneObject* root = &object;
  while (root->parent) root = root->parent;
  // The root's flag speaks for the whole tree: a clean root ends the call without a search.
  if (!root->layoutDirty || Lifecycle::IsHeld(object)) return;
  layingOut = true;
  if (!RunLogged([root] { Visit(const_cast<SceneObject&>(*root)); }))
    MarkDirtyAncestors(const_cast<SceneObject&>(*root));
  layingOut = false;
}

// A pass cut short leaves objects out of date under ancestors that it had already placed.
bool LayoutPass::MarkDirtyAncestors(SceneObject& object) {
  bool isDirty = object.layoutDirty;
  // The recursive call stands first so that || cannot skip it; each child's subtree has to be
  // walked even when a sibling is dirty.
  for (const auto& child : object.children) isDirty = MarkDirtyAncestors(*child) || isDirty;
  object.layoutDirty = isDirty;
  return isDirty;
}

void LayoutPass::Visit(SceneObject& object) {
  // A clean object is laid out again if its size has changed, as when a parent it stretches with
  // has grown. Returning skips the whole subtree, so a dirty object must have dirty ancestors.
  if (!object.layoutDirty && CurrentSize(object) == object.laidOutSize) return;
  object.layoutDirty = false;
  FitToContent(object);
  const Vec2 size = CurrentSize(object);
  if (std::exchange(object.laidOutSize, size) != size && !object.components.empty()) Resized().push_back(&object);
  if (const UiLayout* layout = LayoutOf(object)) {
    const auto arrange = layout->kind == LayoutKind::Row      ? ArrangeRow
                         : layout->kind == LayoutKind::Column ? ArrangeColumn
                                                              : ArrangeGrid;
    arrange(object, *layout, size - layout->padding.Total());
  }
  for (const auto& child : object.children) Visit(*child);
}

void LayoutPass::FitToContent(SceneObject& object) {
  // Items of a layout get their size from Place, and fitting them here would undo it.
  if (object.parent && !object.hints.floating && LayoutOf(*object.parent)) return;
  // Adding the difference works for fixed and stretched anchors alike: from 300 to a content of
  // 340, sizeDelta grows by 40. Width goes first because the height is measured at the new width.
  if (object.hints.fitWidth) object.sizeDelta.x += ContentWidth(object) - CurrentSize(object).x;
  if (object.hints.fitHeight)
    object.sizeDelta.y += ContentHeight(object, CurrentSize(object).x) - CurrentSize(object).y;
}

void LayoutPass::ArrangeRow(SceneObject& object, const LayoutSettings& layout, Vec2 room) {
  const Items items = ItemsOf(object);
  const float length = room.x - Gaps(items.size(), layout.spacing.x);
  const std::vector<float> widths = RowWidths(items, length);
  // A row that overflows starts at the left edge, whatever its alignment.
  float x = std::max(0.f, length - Total(widths)) * layout.align.x;
  for (size_t i = 0; i < items.size(); ++i) {
    const float height = items[i]->hints.preferred.y >= 0 ? items[i]->hints.preferred.y : room.y;
    // Corners count downwards while align.y counts upwards, hence 1 - align.y: an align.y of 1
    // gives 0, the top.
    Place(*items[i], layout, {x, (room.y - height) * (1 - layout.align.y)}, {widths[i], height});
    x += widths[i] + layout.spacing.x;
  }
}

void LayoutPass::ArrangeColumn(SceneObject& object, const LayoutSettings& layout, Vec2 room) {
  const Items items = ItemsOf(object);
  const float length = room.y - Gaps(items.size(), layout.spacing.y);
  std::vector<float> heights = seq::Select(items, [&](const SceneObject* item) {
    return item->hints.grow > 0 ? std::max(0.f, item->hints.preferred.y) : HeightOf(*item, room.x);
  });
  // Columns have no counterpart to the narrowing in RowWidths: one that is too tall runs past the
  // bottom.
  ShareLeftover(items, heights, length);
  float y = std::max(0.f, length - Total(heights)) * (1 - layout.align.y);
  for (size_t i = 0; i < items.size(); ++i) {
    const float width = WidthAcross(*items[i], room.x);
    Place(*items[i], layout, {(room.x - width) * layout.align.x, y}, {width, heights[i]});
    y += heights[i] + layout.spacing.y;
  }
}

void LayoutPass::ArrangeGrid(SceneObject& object, const LayoutSettings& layout, Vec2 room) {
  const Items items = ItemsOf(object);
  const size_t columns = GridColumns(layout, room.x);
  const Vec2 used = {Span(columns, layout.cellSize.x, layout.spacing.x),
                     Span((items.size() + columns - 1) / columns, layout.cellSize.y, layout.spacing.y)};
  const Vec2 start = {(room.x - used.x) * layout.align.x, std::max(0.f, room.y - used.y) * (1 - layout.align.y)};
  for (size_t i = 0; i < items.size(); ++i) {
    const size_t row = i / columns;
    const Vec2 cell = {static_cast<float>(i % columns), static_cast<float>(row)};
    Place(*items[i], layout, start + cell * (layout.cellSize + layout.spacing), layout.cellSize);
  }
}

void LayoutPass::Place(SceneObject& child, const LayoutSettings& layout, Vec2 corner, Vec2 size) {
  // With both anchors on the parent's top left corner, sizeDelta is the size itself, and y is
  // negative going down. With 10 padding on the left, a child 100 wide with its pivot at 0.5 and
  // corner.x 0 lands at x = 60.
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = size;
  child.SetAnchoredPosition({layout.padding.left + corner.x + size.x * child.pivot.x,
                             -(layout.padding.top + corner.y + size.y * (1 - child.pivot.y))});
}

void LayOutAllScenes() {
  for (const Ref<SceneObject>& root : Scenes::AllRoots()) LayoutPass::Settle(*root);
  // Takes the list out before telling anyone, so that resizes caused by a handler go into a fresh
  // list for the next call. An entry can be empty by the time its turn comes.
  for (const Ref<SceneObject>& object : std::exchange(Resized(), {})) {
    if (object) Lifecycle::NotifySizeChanged(*object);
  }
}

}  // namespace Lumo
