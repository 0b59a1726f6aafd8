/*
 * Rebuilds the pose from rest in each late frame, laying the clips of the Animator's states over
 * it layer by layer.
 */
#include "kits/skeleton/skeleton_mecanim.h"

#include <cmath>

#include "engine/animation/animator.h"

namespace Lumo {
namespace {

void ApplyState(const SkeletonData& data, const AnimatorStateInfo& state, float weight, SkeletonPose& pose) {
  std::string_view name = state.fullPath;
  // "Base.blink/sad" becomes "blink/sad", then "blink". Without a dot, npos + 1 wraps to 0 and
  // nothing is cut.
  name.remove_prefix(name.find('.') + 1);
  const SkeletonClip* clip = data.FindAnimation(name.substr(0, name.find('/')));
  if (!clip) return;
  // A looping state at 2.25 shows a quarter of the clip; one that does not loop stays at the end.
  const float progress = state.loop ? std::fmod(state.normalizedTime, 1.f) : Clamp01(state.normalizedTime);
  clip->Apply(pose, progress * clip->duration, weight);
}

}  // namespace

void SkeletonMecanim::OnLateFrame() {
  const Ref<Animator> animator = GetComponent<Animator>();
  if (!animator || !Data()) return;
  pose = Data()->RestPose();
  for (int layer = 0; layer < animator->LayerCount(); ++layer) ApplyLayer(*animator, layer);
}

void SkeletonMecanim::ApplyLayer(const Animator& animator, int layer) {
  const MixMode mode = layer < std::ssize(layerMixModes) ? layerMixModes.at(layer) : MixMode::AlwaysMix;
  const float arrived = mode == MixMode::Hard ? 1 : animator.TransitionProgress(layer);
  // A quarter into a fade from 10 to 20, over a rest of 0, AlwaysMix gives 7.5 and then 10.625,
  // MixNext 10 and then 12.5, and Hard 20.
  if (arrived < 1) ApplyState(*Data(), animator.FadingState(layer), mode == MixMode::MixNext ? 1 : 1 - arrived, pose);
  ApplyState(*Data(), animator.CurrentState(layer), arrived, pose);
}

}  // namespace Lumo
