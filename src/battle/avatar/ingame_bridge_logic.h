// Turns a battle unit into a figure for the menu screens, which idles and strikes a pose when it is tapped.
#pragma once

#include <string>

#include "core/telmo_singleton.h"
#include "engine/scene/component.h"

namespace Lumo {

class SkeletonAnimation;
class UiImage;

class OutgameBattleAvatarController : public Component {
 public:
  static constexpr char defaultMotionName[] = "Waiting";
  static constexpr char appealMotionName[] = "Victory";
  static constexpr char interruptMotionName[] = "Waiting2";
  static constexpr int interruptMotionRate = 5;  // one idle in so many gives way to the interrupt motion

  // A new root object, the size of the battle figure with its feet at the origin; null without a name or a figure.
  static Ref<SceneObject> Build(const std::string& name, const Ref<SkeletonAnimation>& skeleton,
                                const Ref<UiImage>& shadow, std::string appealMotion);

  // Motions that the figure lacks are ignored. An exclusive call does not restart the motion that was played last.
  void Play(const std::string& motionName, bool isExclusive);
  void Appeal() { Play(alternativeAppealMotionName.empty() ? appealMotionName : alternativeAppealMotionName, true); }

  std::string alternativeAppealMotionName;
  std::string lastPlayedMotionName;

 private:
  void OnFirstFrame() override;
  void OnMotionComplete();
};

class IngameBridgeLogic : public TelmoSingleton<IngameBridgeLogic> {
 public:
  // Null for an object without a figure.
  static Ref<SceneObject> BuildOutgameBattleAvatar(const Ref<SceneObject>& unit);
  // Waits at least a frame. The callback does not come once the scene has been left.
  static void BuildOutgameBattleAvatarDelayed(const Ref<SceneObject>& unit,
                                              Callback<void(const Ref<SceneObject>&)> onBuilt, int delayFrames = 1);
};

struct AvatarUtility {
  enum class Animation_Type { Victory, Waiting };

  // Makes a battle unit itself play the motion once and then wait again.
  static void TouchUnitAction(const Ref<SceneObject>& unit, Animation_Type type);
};

}  // namespace Lumo
