// Whether training can raise a card's rarity-up skill level, and how likely one material is to do so.
#pragma once

#include "base/shared.h"

namespace Lumo {

class CardDetailParamEntity;

struct SkillEnhancementLogic {
  static bool CanEnhancementSkill(const Shared<CardDetailParamEntity>& baseCard);
  static bool IsUsableSkillLevelUpMaterial(const Shared<CardDetailParamEntity>& baseCard,
                                           const Shared<CardDetailParamEntity>& materialCard);
  // In percent.
  static double GetProbability(const Shared<CardDetailParamEntity>& baseCard,
                               const Shared<CardDetailParamEntity>& materialCard);
};

}  // namespace Lumo
