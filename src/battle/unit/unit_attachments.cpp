#include "battle/unit/unit_attachments.h"

#include "battle/effect/skill_effect.h"
#include "battle/skill/special_attack.h"
#include "kits/skeleton/skeleton_animation.h"

namespace Lumo {

std::string AlternativeEnchantMotionAttachment::GetAlternativeMotionName(const SpecialAttack& specialAttack) const {
  for (const auto& effect : specialAttack.SkillEffectList) {
    for (const SettingData& setting : settings) {
      if (!setting.IsInvalid() && setting.targetType == effect->effectType) return setting.motionName;
    }
  }
  return "";
}

void SuperEvolutionEffectAttachment::SetEffectsActive(bool active) {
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
  if (prefab && skeleton->BoneWorldPosition(bone))
    followers.push_back({bone, Instantiate(prefab.Scale(effectScale), Object())});
}

void SuperEvolutionEffectAttachment::OnLateFrame() {
  if (!isActive) return;
  for (const Follower& follower : followers) {
    follower.effect->SetWorldPosition(skeleton->BoneWorldPosition(follower.bone).value());
    follower.effect->sortingOrder = skeleton->Object()->SortingOrder() + 1;
  }
}

}  // namespace Lumo
