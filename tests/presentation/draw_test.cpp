/*
 * Checks that a drawn card drops the cameras it was built with and renders its marks canvas
 * through the stage's camera instead.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/host.h"
#include "engine/ui/node.h"
#include "presentation/draw/obtained_card_controller.h"

namespace Lumo {
namespace {

TEST(DrawnCard, TakesTheStagesCamerasForItsOwn) {
  const Ref<SceneObject> canvas = Instantiate(ui::Stack().OnScreen(0));
  const Ref<Camera> uiStage = SceneObject::Create("UiStage", canvas)->AddComponent<Camera>();
  const auto card = Instantiate<ObtainedCardController>(ui::View<ObtainedCardController>(), canvas);
  const Ref<Canvas> marks = card->Object()->GetComponentInChildren<Canvas>(true);
  ASSERT_TRUE(marks);
  EXPECT_FALSE(marks->camera);

  // No movie camera is handed over, yet the card's own one must go too. The frame lets the
  // removals finish before the lookups.
  card->ReplaceCamera(nullptr, uiStage);
  Host::RunFrame();
  EXPECT_FALSE(card->Object()->Find("MovieStageCamera"));
  EXPECT_FALSE(card->Object()->Find("UiStageCamera"));
  EXPECT_EQ(marks->camera, uiStage);
  EXPECT_EQ(card->Object()->GetComponentsInChildren<Camera>(true).size(), 0u);
  Host::Shutdown();
}

}  // namespace
}  // namespace Lumo
