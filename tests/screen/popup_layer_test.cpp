// A screen's display raised onto the popup layer, which outlives the screen.
#include <gmock/gmock.h>

#include "engine/scene/catalogue.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "screen/popup/popup_layer.h"
#include "tests/support/frames.h"
#include "theme/theme.h"

namespace Lumo {
namespace {

// Works on scenes and frames alone, without the client, so each test decides whether a popup layer
// exists.
class PopupLayerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The display has a named parent, to tell whether it was moved.
    Catalogue::Get().AddScene("Growth", {ui::Stack({ui::Stack({ui::Stack().Named("Result")}).Named("Home")})});
    Catalogue::Get().AddScene("Next", {ui::Stack().Named("Elsewhere")});
  }
  void TearDown() override {
    // Scenes outlast a test unless unloaded, and destruction is carried out in a second step.
    Lifecycle::UnloadEverything();
    Lifecycle::RunDestruction();
  }

  static Ref<SceneObject> MakeLayer() {
    const Ref<SceneObject> services = Instantiate(
        ui::Stack({ui::Stack().Named(PopupLayer::kName).OnScreen(ui::DrawOrder::kPopup)}).Named("Services"));
    // Kept on the root, so that the layer below it survives the loading of another scene.
    services->KeepAcrossScenes();
    return services->Find(PopupLayer::kName);
  }
  static Ref<SceneObject> ShowGrowth() {
    Scenes::Load("Growth");
    // The loaded scene can be searched only after frames have run.
    RunFrames();
    return Scenes::FindObject("Result");
  }
};

TEST_F(PopupLayerTest, ARaisedDisplayCoversTheScreenTakesItsTapsAndGoesWithItsScreen) {
  const Ref<SceneObject> layer = MakeLayer();
  const Ref<SceneObject> result = ShowGrowth();
  PopupLayer::Raise(result);
  EXPECT_EQ(result->Parent(), layer);
  EXPECT_TRUE(result->catchesPointer);
  EXPECT_EQ(result->AnchorMin(), Vec2(0, 0));
  EXPECT_EQ(result->AnchorMax(), Vec2(1, 1));

  Scenes::Load("Next");
  RunFrames(2);
  // The display now hangs under a layer that stays, so unloading its scene would not take it along
  // as a child; it has to be removed all the same.
  EXPECT_FALSE(result);
  EXPECT_TRUE(layer->Children().empty());
}

TEST_F(PopupLayerTest, WithoutTheSharedSceneADisplayStaysAtHomeAndStillTakesTheTaps) {
  const Ref<SceneObject> result = ShowGrowth();
  // With no layer to go to, raising leaves the parent alone but still makes the display catch the
  // pointer.
  PopupLayer::Raise(result);
  EXPECT_EQ(result->Parent()->name, "Home");
  EXPECT_TRUE(result->catchesPointer);
}

}  // namespace
}  // namespace Lumo
