// A figure posed by the Animator on its object. Each layer plays the clip that its state is named after (up to a
// slash, so that "blink/sad" plays "blink"), on top of the layers before it, and changes only what that clip keys.
#pragma once

#include "kits/skeleton/skeleton_renderer.h"

namespace Lumo {

class Animator;

class SkeletonMecanim : public SkeletonRenderer {
 public:
  // During a cross-fade the clip being left fades out (AlwaysMix), stays whole under the new one (MixNext), or is
  // dropped at once (Hard).
  enum class MixMode { AlwaysMix, MixNext, Hard };

  // By layer; AlwaysMix for those beyond the list.
  std::vector<MixMode> layerMixModes;

 private:
  void OnLateFrame() override;
  void ApplyLayer(const Animator& animator, int layer);
};

// The same figure, as a part of a menu.
class SkeletonGraphicMecanim : public SkeletonMecanim {};

}  // namespace Lumo
