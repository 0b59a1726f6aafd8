#include "screen/scene/base_controller.h"

#include "screen/scene/scene_change_animation_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node BaseController::FullPage(Node content, std::vector<Node> popups) {
  return Stack({std::move(content), Stack(std::move(popups)).Named("Popups").As(objPopupInner).Hidden()})
      .OnScreen(DrawOrder::kScreen)
      .Then(Guard([this](SceneObject& page) {
        if (!sceneChangeAnim && page.GetComponentInChildren<SceneChangePart>(true))
          sceneChangeAnim = page.AddComponent<SceneChangeAnimationView>();
      }));
}

Node BaseController::Page(Node content, std::vector<Node> popups) {
  // A part that stays in place, so that even a page with no others fades in and out.
  Node page = Stack({Stack({std::move(content)}).Named("Page").Inset(24, kHeaderHeight + 8, 24, kFooterHeight + 8)})
                  .Do(Moving({}, {}, 0, {.manual = true}))
                  .With<SceneChangePart>();
  return FullPage(std::move(page), std::move(popups));
}

}  // namespace Lumo
