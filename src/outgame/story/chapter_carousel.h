// A carousel of chapter cards that shrink with their distance from the centre, for the story's and the gallery's lists.
#pragma once

#include "engine/ui/node.h"

namespace Lumo {

class CenterOnChild;

class ChapterCarousel : public Component {
 public:
  // With the card's index. A tap on any other card than the centred one only centres it.
  Callback<void(int)> onCentered, onChosen;

  static ui::Node Horizontal(float cardSpacing);
  static ui::Node Vertical(float cardSpacing);
  // Each card has a size of its own.
  std::vector<Ref<SceneObject>> MakeList(const std::vector<ui::Node>& cards);
  // An index below 0 is the first.
  void SetUICenterTarget(int index);

 private:
  static constexpr float fScaleMax = 1, fScaleMin = 0.7f;
  static constexpr int sortingOrderFrontmost = 50;

  static ui::Node Of(bool isVertical, float cardSpacing);
  ui::Node Parts();
  void OnFrame() override;
  void OnFinishedCenter();
  void OnClickChapter(int index);

  Ref<CenterOnChild> centerOpen;
  Ref<SceneObject> transGrid, objScrollAllowLeft, objScrollAllowRight;
  std::vector<Ref<SceneObject>> listPrefabOpen;
  bool isVertical = false;
  float fScaleSide = 1;  // From one card to the next.
};

}  // namespace Lumo
