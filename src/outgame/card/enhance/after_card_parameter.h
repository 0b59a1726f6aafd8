// The base card as a training would leave it, and whether one more material may join the selection. The material list
// and the training panel's bulk selection both preview with these; they differ only in the caps and the skill test.
#pragma once

#include <string>
#include <vector>

#include "base/shared.h"

namespace Lumo {

class CardDetailParamEntity;
class MusicSkillEffectData;

struct AfterCardParameter {
  int32_t level = 0;
  int32_t hpBonus = 0, attackBonus = 0, defenceBonus = 0;
  int32_t skillLevel1 = 0, skillLevel2 = 0;
  double skillLevelProbability = 0;

  // Where the two screens differ.
  enum class Variant { MaterialList, BulkSelection };

  // The prediction for the base card of the training share state and this working selection.
  static AfterCardParameter Of(const std::vector<int64_t>& selection, const MusicSkillEffectData& effects);
  // Empty when the candidate may join the selection that `predicted` was made for; else the reason, localised.
  static std::string getEnhanceErrorMessage(const Shared<CardDetailParamEntity>& candidate,
                                            const AfterCardParameter& predicted, Variant variant);
  // Why training the base card with this selection would leave it as it is, taking the money and the materials for
  // nothing; empty when it gives something. The server refuses such a training with the same reasons.
  static std::string WhyNothingGrows(const std::vector<int64_t>& selection, const MusicSkillEffectData& effects);
};

}  // namespace Lumo
