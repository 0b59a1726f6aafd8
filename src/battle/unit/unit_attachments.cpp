/*
 * Looks up a replacement enchant motion by effect type, and keeps glow effects on a figure's bones
 * by moving them after it on each late frame.
 */
#include "battle/unit/unit_attachments.h"

#include "kits/skeleton/skeleton_animation.h"

namespace Lumo {

std::string AlternativeEnchantMotionAttachment::GetAlternativeMotionName(
    const std::vector<std::string>& effectTypes) const {
  for (const std::string& effectType : effectTypes) {
    for (const SettingData& setting : settings) {
      if (!setting.IsInvalid() && setting.targetType == effectType) return setting.motionName;
    }
  }
  return "";
}

void SuperEvolutionEffectAttachment::SetEffectsActive(bool active) {
  // The effects are made on the first call, even one that hides them; later calls only switch
  // them.
  if (!skeleton) {
    skeleton = Object()->GetComponentInChildren<SkeletonAnimation>(true);
    Attach("TR", centerEffectPrefab);
    Attach("LeftFoot", leftFootEffectPrefab);
    Attach("RightFoot", rightFootEffectPrefab);
  }
  isActive = active;
  for (const Follower& follower : followers) follower.effect->SetActive(active);
}

void SuperEvolutionEffectAttachment::Attach(const std::string& bone, ui::Node prefab) {
  // A bone that the skeleton lacks gets no follower, which is why OnLateFrame can take each
  // position without a check.
  if (prefab && skeleton->BoneWorldPosition(bone))
    followers.push_back({bone, Instantiate(prefab.Scale(effectScale), Object())});
}

void SuperEvolutionEffectAttachment::OnLateFrame() {
  if (!isActive) return;
  for (const Follower& follower : followers) {
    follower.effect->SetWorldPosition(skeleton->BoneWorldPosition(follower.bone).value());
    // Set on each frame because the figure's own order can change; one more keeps the effect in
    // front.
    follower.effect->sortingOrder = skeleton->Object()->SortingOrder() + 1;
  }
}

}  // namespace Lumo
