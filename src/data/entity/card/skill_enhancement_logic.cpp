/*
 * Decides whether a card's skills can still be trained and looks up a material's chance of
 * success. GetProbability applies both other checks itself, so callers can pass any pair of
 * non-null cards and get 0 for an unsuitable one.
 */
#include "data/entity/card/skill_enhancement_logic.h"

#include "core/debug.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/card/card_master_entity.h"
#include "data/master/card_growth_repositories.h"

namespace Lumo {

bool SkillEnhancementLogic::CanEnhancementSkill(const Shared<CardDetailParamEntity>& baseCard) {
  // Both skills must stand at their cap to end training: levels 10 and 9 still allow it.
  const bool mastered =
      baseCard->skillLevel1 == CardLogic::SkillLevel1Max && baseCard->skillLevel2 == CardLogic::SkillLevel2Max;
  return baseCard->IsRareBreakAndMaxRarity() && !mastered;
}

bool SkillEnhancementLogic::IsUsableSkillLevelUpMaterial(const Shared<CardDetailParamEntity>& baseCard,
                                                         const Shared<CardDetailParamEntity>& materialCard) {
  return baseCard->type == materialCard->type && materialCard->IsSkillLevelMaterialCard();
}

double SkillEnhancementLogic::GetProbability(const Shared<CardDetailParamEntity>& baseCard,
                                             const Shared<CardDetailParamEntity>& materialCard) {
  if (!CanEnhancementSkill(baseCard) || !IsUsableSkillLevelUpMaterial(baseCard, materialCard)) return 0;
  using Kind = RareBreakSkillLevelProbabilityMasterEntity::MaterialCardType;
  // The enum's name is the lookup key, so renaming a value of MaterialCardType would break the
  // match with the master rows.
  const std::string type = EnumName(materialCard->IsMaterialCard() ? Kind::material : Kind::character);
  // The chance is stored under the level to be reached: a skillLevel1 of 3 looks up 4.
  const int skillLevel = baseCard->skillLevel1 + 1;
  const auto chance = RareBreakSkillLevelProbabilityMstModelRepository::Instance()->GetDataBySkillLevelAndRarity(
      type, skillLevel, materialCard->rarity);
  if (chance) return chance->probability;
  Debug::LogErrorFormat("該当するスキルレベルアップの確率情報がありません.\n[type:{0}, skillLevel:{1}, rarity:{2}]",
                        type, skillLevel, materialCard->rarity);
  return 0;
}

}  // namespace Lumo
