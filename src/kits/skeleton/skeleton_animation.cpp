/*
 * Plays one clip on a figure: each step adds to the play's time, rebuilds the pose from rest, and
 * then raises the events and round ends that have come due. Handlers therefore see the new pose.
 * SetAnimation resets the counters that belong to the current play, and ClearTrack leaves a state
 * in which Advance does nothing.
 */
#include "kits/skeleton/skeleton_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/host.h"

namespace Lumo {
namespace {

constexpr float kBlendSeconds = 0.1f;

}  // namespace

void SkeletonAnimation::Initialize(Shared<SkeletonData> skeletonData) {
  // The clip points into the old data, so it must be let go before that data is replaced.
  ClearTrack();
  SkeletonRenderer::Initialize(std::move(skeletonData));
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const { return Data() && Data()->FindAnimation(name); }

std::vector<std::string> SkeletonAnimation::AnimationNames() const {
  std::vector<std::string> names;
  if (!Data()) return names;
  for (const SkeletonClip& animation : Data()->animations) names.push_back(animation.name);
  return names;
}

Shared<TrackEntry> SkeletonAnimation::SetAnimation(const std::string& name, bool loop) {
  clip = Data() ? Data()->FindAnimation(name) : nullptr;
  if (!clip) EngineLog::Error("[Skeleton] No motion \"" + name + "\" on " + Object()->Path());
  current = MakeShared<TrackEntry>();
  current->name = name;
  // A missing motion never loops: with a duration of 0 its rounds would end without number in
  // RaiseDueEvents.
  current->loop = loop && clip;
  current->duration = clip ? clip->duration : 0;
  roundsEnded = 0;
  nextEvent = 0;
  poseBefore = pose;
  return current;
}

void SkeletonAnimation::ClearTrack() {
  current = nullptr;
  clip = nullptr;
}

void SkeletonAnimation::OnFrame() { Advance(Time::Delta()); }

void SkeletonAnimation::Advance(float seconds) {
  const float step = seconds * timeScale;
  // Written this way round, the test also turns away a step that is not a number. At a time scale
  // of 0 nothing completes.
  if (!current || !(step > 0)) return;
  current->trackTime += step;
  UpdatePose();
  RaiseDueEvents();
}

void SkeletonAnimation::UpdatePose() {
  if (!clip) return;
  const float time = current->trackTime;
  pose = Data()->RestPose();
  clip->Apply(pose, current->loop ? std::fmod(time, clip->duration) : std::min(time, clip->duration));
  if (time >= kBlendSeconds) return;
  for (size_t bone = 0; bone < pose.size(); ++bone) {
    for (size_t channel = 0; channel < BonePose::kChannelCount; ++channel) {
      float& value = pose[bone].values.at(channel);
      // At 0.025 s the new pose counts for a quarter. Pictures are not blended and change at once.
      value = Lerp(poseBefore.at(bone).values.at(channel), value, time / kBlendSeconds);
    }
  }
}

// A handler may replace the play or destroy the figure, so both are checked after each one.
void SkeletonAnimation::RaiseDueEvents() {
  const Shared<TrackEntry> play = current;
  while (IsAlive() && current == play && (play->loop || roundsEnded == 0)) {
    // With a duration of 1 and a track time of 2.5, a loop sees 2.5, 1.5 and 0.5 in turn, and so
    // ends two rounds in one step.
    const float timeInRound = play->trackTime - roundsEnded * play->duration;
    if (clip && nextEvent < clip->events.size() && clip->events[nextEvent].time <= timeInRound) {
      // Copied, and counted first, because the handler may start another motion, which sets the
      // counter back to 0.
      const SkeletonEvent event = clip->events[nextEvent++];
      play->onEvent(event);
    } else if (timeInRound >= play->duration) {
      ++roundsEnded;
      nextEvent = 0;
      play->onComplete();
    } else {
      return;
    }
  }
}

}  // namespace Lumo
