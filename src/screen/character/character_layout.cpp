/*
 * Builds the templates for characters that are drawn off screen, and the image views that show the
 * result. The stage lies far from the visible scene, and each off-screen renderer brings a camera
 * and a mesh figure. The mesh and canvas figures differ only in their skeleton component and its
 * tint. The functions passed to With connect components and child nodes to each other.
 */
#include "screen/character/character_layout.h"

#include "kits/skeleton/skeleton_mecanim.h"
#include "screen/character/adv_spine_player.h"
#include "screen/character/outgame_rich_spine_view.h"
#include "screen/character/rich_spine_generator.h"
#include "screen/character/rich_spine_mecanim.h"
#include "screen/character/rich_spine_off_screen_renderer.h"
#include "screen/character/rich_spine_render_spot.h"
#include "screen/character/rich_spine_render_texture_pool.h"
#include "screen/character/rich_spine_view.h"
#include "screen/character/skeleton_color.h"

namespace Lumo {
namespace {

using namespace ui;

constexpr Vec3 kOutOfSight = {-20'000, 0, 0};
constexpr int kOffScreenLayer = 30;
constexpr float kFigureBox = 1200;  // The square of a rig's space that its texture shows.
constexpr float kScenarioImageSize = 1500;

template <class Skeleton>
Node AnimatedFigure() {
  // The Animator is added before RichSpineMecanim, whose setup looks it up on the same object.
  return Stack()
      .Named("Skeleton")
      .With<Skeleton>()
      .template With<Animator>()
      .template With<RichSpineMecanim>(
          [](RichSpineMecanim& mecanim) { mecanim.animator = mecanim.GetComponent<Animator>(); });
}

Node TintedImage() {
  return Image().With<RichSpineRawImageColor>(
      [](RichSpineRawImageColor& tint) { tint.rawImage = tint.GetComponent<UiImage>(); });
}

// It sees the spot that it stands on, and neither neighbour.
void AimAtOwnSpot(Camera& camera) {
  // This is half the visible height: 600 shows the full 1200 of the figure box.
  camera.orthographicSize = kFigureBox / 2;
  // The range reaches half a spacing to either side of the camera, so the ranges of two
  // neighbouring spots meet but do not overlap. The near plane is negative because the camera
  // stands at the figure's own depth.
  camera.nearPlane = -RichSpineRenderSpot::zSpacing / 2;
  camera.farPlane = RichSpineRenderSpot::zSpacing / 2;
  // Only the bit of the off-screen layer is set; the renderer's node must be put on the same
  // layer, or its camera draws nothing of it.
  camera.layerMask = 1u << kOffScreenLayer;
  camera.depth = -100;
}

}  // namespace

Node CharacterLayout::Stage() {
  return View<RichSpineRenderSpot>().With<RichSpineRenderTexturePool>().Position(kOutOfSight);
}

Node CharacterLayout::OffScreenRenderer() {
  return Stack({Stack().Named("Camera").With<Camera>(&AimAtOwnSpot), Stack({MeshRenderer()}).Named("Offset")})
      .Named("RichSpineOffScreenRenderer")
      .Layer(kOffScreenLayer)
      .With<RichSpineOffScreenRenderer>([](RichSpineOffScreenRenderer& renderer) {
        renderer.renderCamera = renderer.Object()->GetComponentInChildren<Camera>(true);
        // Found by name, so this must stay the same as the Named text above.
        renderer.offsetContainer = renderer.Object()->Find("Offset");
      });
}

Node CharacterLayout::MeshRenderer() {
  return AnimatedFigure<SkeletonMecanim>().With<SkeletonColor>(
      [](SkeletonColor& tint) { tint.skeletonRenderer = tint.GetComponent<SkeletonRenderer>(); });
}

Node CharacterLayout::CanvasRenderer() {
  return AnimatedFigure<SkeletonGraphicMecanim>().With<SkeletonColorGraphic>(
      [](SkeletonColorGraphic& tint) { tint.skeletonGraphic = tint.GetComponent<Graphic>(); });
}

Node CharacterLayout::Container(const TemplateArgs& args) {
  const ContainerPlacement placement = ContainerPlacement::From(args);
  return Stack().Named("Container").Position(placement.offset).Scale(placement.scale);
}

Node RichSpineView::Layout() { return TintedImage().As(rawImage).As(renderColor); }

Node OutgameRichSpineView::Layout() { return Stack({View<RichSpineView>().As(spineView)}); }

// Sorting works on the outer canvas, while the pivot is set on the image inside it. At 1500 for a
// box of 1200, one unit of the rig shows as 1.25.
Node AdvSpinePlayer::Layout() {
  return Stack({TintedImage().As(rawImage).As(renderColor).Size(kScenarioImageSize, kScenarioImageSize)}).As(canvas);
}

}  // namespace Lumo
