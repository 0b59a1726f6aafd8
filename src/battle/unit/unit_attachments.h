// Optional components of a unit's template: other motions for some occasions, and the glow of a super-awakened card.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

class SkeletonAnimation;

// The pose that the figure strikes when it is tapped in a menu.
class AlternativeAppealMotionAttachment : public Component {
 public:
  std::string motionName;
};

class AlternativeEnchantMotionAttachment : public Component {
 public:
  struct SettingData {
    bool IsInvalid() const { return targetType.empty() || motionName.empty(); }

    std::string targetType;  // an effect-type key
    std::string motionName;
  };

  // The motion for the first of a skill's effects, by their types in order, that has one, or "".
  std::string GetAlternativeMotionName(const std::vector<std::string>& effectTypes) const;

  std::vector<SettingData> settings;
};

// Effects that follow the figure's middle and feet.
class SuperEvolutionEffectAttachment : public Component {
 public:
  void SetEffectsActive(bool active);

  ui::Node centerEffectPrefab;
  ui::Node leftFootEffectPrefab;
  ui::Node rightFootEffectPrefab;
  Vec3 effectScale = Vec3::One();

 private:
  struct Follower {
    std::string bone;
    Ref<SceneObject> effect;
  };

  void OnLateFrame() override;
  void Attach(const std::string& bone, ui::Node prefab);

  Ref<SkeletonAnimation> skeleton;
  std::vector<Follower> followers;
  bool isActive = false;
};

}  // namespace Lumo
