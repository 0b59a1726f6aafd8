// Ways for a presentation to move objects onto a render layer, or out of the camera's sight and back.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

// The render layers of the presentations: the movie stage draws the first, the UI stage the second.
struct RenderLayer {
  static constexpr int Default = 0;
  static constexpr int UI = 5;
};

struct GameObjectStager {
  static void SetLayerRecursively(const Ref<SceneObject>& obj, int layer);
};

class IConcealer : public Component {
 public:
  virtual void Conceal() = 0;
  virtual void Reveal() = 0;
};

// Hides its object far behind the camera, where it keeps running. Revealing removes the concealer.
class FrustumConcealer : public IConcealer {
 public:
  float farAwayOfZ = -5000;

  void Conceal() override;
  void Reveal() override;

 private:
  Vec3 lastLocalPosition;
};

class VersatileConcealer {
 public:
  // An object that is already concealed stays as it is.
  static void ConcealFromFrustum(const Ref<SceneObject>& obj) { conceal<FrustumConcealer>(obj); }
  static void Reveal(const Ref<SceneObject>& obj);

 private:
  template <class Concealer>
  static void conceal(const Ref<SceneObject>& obj) {
    if (obj && !obj->GetComponent<IConcealer>()) obj->AddComponent<Concealer>()->Conceal();
  }
};

}  // namespace Lumo
