/*
 * Checks, by the red of captured pixels, which parts of the screen the tutorial's overlay dims.
 * Everything beneath it is white, so an undimmed pixel reads 255 and a dimmed one less than 128.
 * Each test gives the overlay its action before making it active, and the overlay lasts no longer
 * than the owner of that action.
 */
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/scene/host.h"
#include "engine/ui/node.h"
#include "outgame/tutorial/tutorial_view_manager.h"

namespace Lumo {
namespace {

using namespace ui;

class TutorialViewTest : public testing::Test {
 protected:
  void SetUp() override {
    Instantiate(Stack({Solid(Color::White())}).OnScreen(0));
    button = Instantiate(Stack({Solid(Color::White()).Size(200, 100).Named("Button")}).OnScreen(1))->Find("Button");
    view = Instantiate(View<TutorialViewManager>())->GetComponent<TutorialViewManager>();
  }
  void TearDown() override { Host::Shutdown(); }

  // The red of a pixel, as a fraction of the screen's size from its top left.
  static int RedAt(float x, float y) {
    // The capture shows the last frame drawn, so one is run first to take in what the test has
    // just set.
    Host::RunFrame();
    const Bitmap screen = Renderer::Capture();
    const int column = static_cast<int>(x * screen.width), row = static_cast<int>(y * screen.height);
    // Four bytes a pixel with red first. x and y must stay below 1: an x of 1 would read the first
    // pixel of the next row.
    return screen.pixels.at(4 * (row * screen.width + column));
  }

  Ref<SceneObject> button;
  Ref<TutorialViewManager> view;
};

TEST_F(TutorialViewTest, TheScreenIsDimmedAroundTheFramedControlOnly) {
  EXPECT_EQ(RedAt(0.5f, 0.5f), 255);
  view->SetUIAction(Unowned([] {}));  // the tap of a tutorial, which a screen's controller gives it
  view->SetActive(true);
  view->SetFocusTarget(nullptr);
  EXPECT_LT(RedAt(0.5f, 0.5f), 128);
  EXPECT_LT(RedAt(0.05f, 0.05f), 128);

  view->SetFocusTarget(button);
  EXPECT_EQ(RedAt(0.5f, 0.5f), 255);
  EXPECT_LT(RedAt(0.05f, 0.05f), 128);
  EXPECT_LT(RedAt(0.5f, 0.9f), 128);

  view->SetActive(false);
  EXPECT_EQ(RedAt(0.05f, 0.05f), 255);
}

TEST_F(TutorialViewTest, AnOverlayWhoseTutorialIsGoneIsPutAway) {
  struct Screen : Lifetime {
    void Next() {}
  };
  auto screen = std::make_unique<Screen>();
  // The action is bound to the screen's lifetime, which is how the view can tell that its tutorial
  // is gone.
  view->SetUIAction(Method(screen.get(), &Screen::Next));
  view->SetActive(true);
  view->SetActiveButton(true);
  EXPECT_LT(RedAt(0.5f, 0.5f), 128);
  EXPECT_TRUE(view->CheckTutorial());
  screen.reset();
  // RedAt runs the frame in which the overlay is put away; no call on the view is needed for it.
  EXPECT_EQ(RedAt(0.5f, 0.5f), 255);
  EXPECT_FALSE(view->CheckTutorial());
}

}  // namespace
}  // namespace Lumo
