/*
 * Turns the clips of a rig into an animator graph of four layers. Entering a state of the preset
 * layer reserves a target on the pose, facial and mouth layers, and the states there move on to
 * what is reserved. Between presets the facial layer blinks by a trigger and a counter, and the
 * mouth layer talks while the lip-move flag is set. The name prefixes must match those of the
 * rig's clips, since they are used to look the clips up.
 */
#include "screen/character/character_graph.h"

#include "screen/character/state_behaviours.h"

namespace Lumo {
namespace {

using Layer = RichSpineConst::LayerName;
using Calc = StateParameterSetter::CalcType;
using Presets = std::vector<std::string>;

const std::string kPose = "pose_";
const std::string kFacial = "facial_";
const std::string kMouth = "mouth_";
const std::string kBlink = "Blink";
const std::string kBlinkEnded = "BlinkEnded";
const std::string kBlinkCount = "BlinkCount";

constexpr float kPoseFadeSeconds = 0.3f;
constexpr float kSecondsBetweenBlinks = 3.5f;
constexpr float kBlinkSpread = 1.5f;
constexpr float kDoubleBlinkGap = 0.15f;
constexpr int kDoubleBlinkEvery = 4;
constexpr bool kWaitsForExitTime = false;  // An expression must arrive with its line.

// The animator only keeps time; the skeleton plays the rig's clip of the same name.
AnimationClip Timer(const SkeletonData& skeleton, const std::string& clipName) {
  // A clip that the rig lacks gives a timer of length 0, so a preset with only a pose still gets
  // its face and mouth states.
  const SkeletonClip* clip = skeleton.FindAnimation(clipName);
  return AnimationClip(clip ? clip->duration : 0);
}

void AddPresetLayer(AnimatorGraph& graph, const Presets& presets) {
  graph.Layer(Layer::Preset);
  for (const std::string& preset : presets) {
    // Only the pose blends, over 0.3 seconds; face and mouth switch at once.
    graph.State(preset).With<StateReserveTransitions>(
        std::vector<StateReserveTransitions::TransitionTarget>{{Layer::Pose, kPose + preset, kPoseFadeSeconds},
                                                               {Layer::Facial, kFacial + preset, 0},
                                                               {Layer::Mouth, kMouth + preset, 0}});
  }
}

void AddPoseLayer(AnimatorGraph& graph, const SkeletonData& skeleton, const Presets& presets) {
  graph.Layer(Layer::Pose);
  for (const std::string& preset : presets) {
    graph.State(kPose + preset, Timer(skeleton, kPose + preset).Looping());
    graph.With<StateTransitionToReserved>(kWaitsForExitTime);
  }
}

void AddFacialLayer(AnimatorGraph& graph, const SkeletonData& skeleton, const Presets& presets) {
  graph.Layer(Layer::Facial);
  for (const std::string& preset : presets) {
    const std::string open = kFacial + preset, blink = "blink/" + preset, between = open + "/between";
    graph.State(open, Timer(skeleton, open).Looping())
        .With<StateTransitionToReserved>(kWaitsForExitTime)
        .With<EyeCloseWaitState>(kBlink, kSecondsBetweenBlinks, kBlinkSpread)
        .To(blink, {When::Trigger(kBlink)});
    // Add runs before Mod, so from 0 the count goes 1, 2, 3, 0, and the fourth blink leads through
    // the short gap to a fifth, which counts 1 and returns to open. With Mod first the count would
    // never be 0 here. The way to between stands before the one to open, whose trigger alone also
    // holds on a count of 0.
    graph.State(blink, Timer(skeleton, "blink"))
        .With<StateEnterIntSetter>(kBlinkCount, Calc::Add, 1)
        .With<StateEnterIntSetter>(kBlinkCount, Calc::Mod, kDoubleBlinkEvery)
        .With<StateEndTriggerSetter>(kBlinkEnded)
        .To(between, {When::Trigger(kBlinkEnded), When::Int(kBlinkCount, 0)})
        .To(open, {When::Trigger(kBlinkEnded)});
    graph.State(between, AnimationClip(kDoubleBlinkGap)).Then(blink);
  }
}

void AddMouthLayer(AnimatorGraph& graph, const SkeletonData& skeleton, const Presets& presets) {
  graph.Layer(Layer::Mouth);
  for (const std::string& preset : presets) {
    const std::string still = kMouth + preset, talk = "talk/" + preset;
    graph.State(still, Timer(skeleton, still).Looping())
        .With<StateTransitionToReserved>(kWaitsForExitTime)
        .To(talk, {When::Bool(RichSpineConst::LipMoveParameterName)});
    // Talking also takes up a reserved preset, so the mouth can change in the middle of speech.
    // The target is the new preset's still state, which goes on to its own talk state while the
    // flag is set.
    graph.State(talk, Timer(skeleton, "talk").Looping())
        .With<StateTransitionToReserved>(kWaitsForExitTime)
        .To(still, {When::Bool(RichSpineConst::LipMoveParameterName, false)});
  }
}

}  // namespace

AnimatorGraph CharacterGraph(const SkeletonData& skeleton) {
  Presets presets;
  for (const SkeletonClip& clip : skeleton.animations) {
    if (clip.name.starts_with(kPose)) presets.push_back(clip.name.substr(kPose.size()));
  }
  AnimatorGraph graph;
  // One flag for each layer that takes reservations; the preset layer only hands them out and
  // needs none.
  for (const char* layer : {Layer::Pose, Layer::Facial, Layer::Mouth}) {
    graph.Parameter(RichSpineConst::GetReservedStateParameterName(RichSpineConst::GetLayerIndex(layer)),
                    AnimatorParameterType::Bool);
  }
  AddPresetLayer(graph, presets);
  AddPoseLayer(graph, skeleton, presets);
  AddFacialLayer(graph, skeleton, presets);
  AddMouthLayer(graph, skeleton, presets);
  return graph;
}

}  // namespace Lumo
