// The places, one behind another and out of every screen's sight, where characters stand to be drawn.
#pragma once

#include <deque>

#include "core/singleton.h"

namespace Lumo {

class RichSpineRenderSpot : public SingletonSceneAgent<RichSpineRenderSpot> {
 public:
  static constexpr int firstMinSpots = 4;
  static constexpr float zSpacing = 10;

  Ref<SceneObject> GetSpot();
  // Ignores whatever is not one of its spots.
  void ReturnSpot(const Ref<SceneObject>& spot);

 protected:
  void OnFirstFrame() override;

 private:
  Ref<SceneObject> CreateSpot(int index);
  void Enqueue(const Ref<SceneObject>& spot, int index);

  std::deque<Ref<SceneObject>> spots;
  int placedCount = 0;
};

}  // namespace Lumo
