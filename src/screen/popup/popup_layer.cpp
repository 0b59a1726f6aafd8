#include "screen/popup/popup_layer.h"

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace Lumo::PopupLayer {
namespace {

// The layer is kept across scenes and a display is not: should the screen that it belongs to go while it stands, it
// goes too, rather than stand over the next screen.
class Guest : public Component {
 public:
  Ref<SceneObject> home;

 private:
  void OnFrame() override {
    if (!home) Object()->Destroy();
  }
};

}  // namespace

void Raise(const Ref<SceneObject>& display) {
  // Among the shared services, not at the top of a scene.
  const Ref<SceneObject> layer = Scenes::FindObject(kName);
  if (layer && display->Parent() != layer) {
    display->GetOrAddComponent<Guest>()->home = display->Parent();
    display->SetParent(layer);
    display->SetLocalScale({1, 1, 1});
    display->FillParent();
  }
  display->catchesPointer = true;
}

}  // namespace Lumo::PopupLayer
