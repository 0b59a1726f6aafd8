// Two small animations of images.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Lumo {

// Leaves a trail of fading copies behind the moving image on its object.
class ImageGhostController : public Component {
 public:
  float createInterval = 0.1f;
  float ghostlifeTime = 0.5f;
  Color newColor = {1, 1, 1, 0.6f};
  Color endColor = {1, 1, 1, 0};

  // Ghosts that exist live out their time either way.
  void GhostOn() { isGhostOn = true; }
  void GhostOff() { isGhostOn = false; }

 private:
  void OnFrame() override;
  void MakeGhost();

  float passTime = 0;
  bool isGhostOn = false;
};

// Shows one of two or three objects at a time, changing with the shared card-text cycle. A group of any other size
// shows its first object.
class ImageGroupChangeAnim : public Component {
 public:
  void SetData(const Ref<SceneObject>& obj) { dataList.push_back(obj); }
  void ResetDataList() { Show(0); }
  void ClearDataList();

 private:
  void OnFrame() override;
  void Show(int step);

  std::vector<Ref<SceneObject>> dataList;
  int fadeStepNo = 0;
};

}  // namespace Lumo
