// The card pictures of the growth presentations: a big card view at the stage's size, drawn once its picture has
// loaded, and captured into a sprite. A picture that fails to load, or has no path, still delivers the frame without
// it, so that no presentation waits for ever.
#pragma once

#include "data/entity/card/card_detail_param_entity.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Lumo {

struct CardMoviePicture {
  static constexpr int kCaptureSize = 1024;

  // Clears the card's event marks (in place, so that the picture shows none), loads the picture at `imagePath` and
  // the icon that the big view draws, then makes the frame under `parent`, filled and scaled to `size`, and has it
  // ready for its capture (CanvasRasterizer::Ready), which then takes no picture's drawing into its frame.
  static Routine MakeFrame(Shared<CardDetailParamEntity> card, std::string imagePath, Vec2 size,
                           Ref<SceneObject> parent, Callback<void(const Ref<SceneObject>&)> onMade);
  // Captures the frame, which is used up. It always answers, with null when the capture failed.
  static void Capture(const Ref<SceneObject>& frame, const Callback<void(const Shared<Sprite>&)>& onCaptured);
  // Has any other piece of UI ready for its capture, then captures it.
  static Routine CaptureWhenReady(Ref<SceneObject> frame, Callback<void(const Shared<Sprite>&)> onCaptured);
};

}  // namespace Lumo
