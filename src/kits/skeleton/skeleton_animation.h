// A figure that plays one motion at a time, as battle units do. Time moves whether or not anything is drawn, and a
// long step delivers every event on its way.
//
//   const Shared<TrackEntry> attack = skeleton->SetAnimation("Attack1", false);
//   attack->onEvent.Add(Method(this, &Unit::OnMotionEvent));
//   attack->onComplete.Add(Method(this, &Unit::Idle));
#pragma once

#include "base/event.h"
#include "kits/skeleton/skeleton_renderer.h"

namespace Lumo {

// One play of a motion. Once cleared or replaced it raises nothing more; its handlers may start the next motion.
struct TrackEntry {
  std::string name;
  bool loop = false;
  float duration = 0;
  float trackTime = 0;  // Since the play began, over all its rounds.
  Event<const SkeletonEvent&> onEvent;
  Event<> onComplete;  // At the end of each round.
};

class SkeletonAnimation : public SkeletonRenderer {
 public:
  float timeScale = 1;

  void Initialize(Shared<SkeletonData> skeletonData) override;

  bool HasAnimation(std::string_view name) const;
  std::vector<std::string> AnimationNames() const;

  // A motion that the figure lacks is logged and completes at the next step, so that nobody waits for ever.
  Shared<TrackEntry> SetAnimation(const std::string& name, bool loop);
  // The figure keeps its pose.
  void ClearTrack();
  // The last play, also once it has ended. Null, and the empty name, after ClearTrack.
  const Shared<TrackEntry>& Current() const { return current; }
  std::string AnimationName() const { return current ? current->name : ""; }

  // Steps by `seconds` times the time scale. Each frame does this by itself.
  void Advance(float seconds);

 private:
  void OnFrame() override;
  void UpdatePose();
  void RaiseDueEvents();

  Shared<TrackEntry> current;
  const SkeletonClip* clip = nullptr;
  int roundsEnded = 0;
  size_t nextEvent = 0;
  SkeletonPose poseBefore;  // Blended away at the start of a play.
};

// The same figure, as a part of a menu.
class SkeletonGraphic : public SkeletonAnimation {};

}  // namespace Lumo
