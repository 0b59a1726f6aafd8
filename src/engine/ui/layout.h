// Rows, columns and grids place the active children of their object that are not floating. Their settings are plain
// fields: a change is noticed in the same frame.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Lumo {

enum class LayoutKind { Row, Column, Grid };

struct LayoutSettings {
  LayoutKind kind = LayoutKind::Column;
  Insets padding;
  Vec2 spacing;
  // Where the children go when there is room left. Across a row or column, a child without a size is stretched.
  Vec2 align = {0.5f, 0.5f};
  // Grids only. With no column count, as many as fit.
  Vec2 cellSize = {100, 100};
  int columns = 0;

  bool operator==(const LayoutSettings&) const = default;
};

class UiLayout : public Component, public LayoutSettings {
 protected:
  void OnEnable() override { Object()->InvalidateLayout(); }

 private:
  void OnLateFrame() override;

  LayoutSettings applied;
};

// The size that an object's content asks for; `width` is negative while the width is still open.
Vec2 MeasureContent(const SceneObject& object, float width = -1);

// The frame's layout step.
void LayOutAllScenes();

}  // namespace Lumo
