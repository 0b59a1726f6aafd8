// Places the objects whose layout is out of date. Not for the game.
#pragma once

#include "engine/ui/layout.h"

namespace Lumo {

struct LayoutPass {
  // Brings the tree that holds `object` up to date.
  static void Settle(const SceneObject& object);
  // The size as things stand, without settling.
  static Vec2 CurrentSize(const SceneObject& object);

 private:
  static void Visit(SceneObject& object);
  static bool MarkDirtyAncestors(SceneObject& object);
  static void FitToContent(SceneObject& object);
  static void ArrangeRow(SceneObject& object, const LayoutSettings& layout, Vec2 room);
  static void ArrangeColumn(SceneObject& object, const LayoutSettings& layout, Vec2 room);
  static void ArrangeGrid(SceneObject& object, const LayoutSettings& layout, Vec2 room);
  // `corner` is measured right and down from the top left corner inside the padding.
  static void Place(SceneObject& child, const LayoutSettings& layout, Vec2 corner, Vec2 size);
};

}  // namespace Lumo
