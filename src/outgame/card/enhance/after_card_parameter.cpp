/*
 * Predicts the base card after a training and turns the prediction into a refusal text, or an
 * empty string for none. Of adds the selection's gains to the base card; getEnhanceErrorMessage
 * judges one more candidate against such a result, and WhyNothingGrows calls Of itself and
 * compares with the untrained card. Of leaves the bonuses uncapped, so the other two apply the
 * caps. All three read Share::BaseCardInfo, which has to be set first.
 */
#include "outgame/card/enhance/after_card_parameter.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/format.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_utility.h"
#include "data/entity/card/skill_enhancement_logic.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "outgame/card/card_share_variables.h"

namespace Lumo {

namespace {

using Share = CardEnhanceShareVariable;

struct Caps {
  int hp = 500, attack = 99, defence = 99;
};

Caps CapsFor(const CardDetailParamEntity& base, bool withPlus) {
  // A qualifying base gets 500 + 200 = 700 for hp and 99 + 200 = 299 for attack and defence.
  // Without withPlus it keeps the ordinary caps.
  const int plus = withPlus && base.IsPossibleSelectPlusFourMaterial() ? 200 : 0;
  return {500 + plus, 99 + plus, 99 + plus};
}

}  // namespace

AfterCardParameter AfterCardParameter::Of(const std::vector<int64_t>& selection, const MusicSkillEffectData& effects) {
  const auto& base = Share::BaseCardInfo;
  AfterCardParameter after;
  const int exp = Share::GetEnhanceParam(selection, effects).at("exp");
  after.level = CardUtility::GetNextLevel(EnumName(base->type), base->currentLevel, base->rarity, base->currentExp, exp,
                                          base->limitBreakMaxLevel, base->rareBreakLevel);
  after.hpBonus = base->hpBonus;
  after.attackBonus = base->attackBonus;
  after.defenceBonus = base->defenceBonus;
  after.skillLevel1 = base->skillLevel1;
  after.skillLevel2 = base->skillLevel2;
  for (const int64_t id : selection) {
    const auto material = Share::GetCardDetailParamEntityByCardDataId(id);
    // An id without a card, or a card without an attribute record, adds neither bonus nor
    // probability.
    if (!material) continue;
    const auto record = CardAttributeMstModelRepository::Instance()->GetByCardMstId(material->cardMstId);
    if (!record) continue;
    if (record->isParameterMaterial == 1) {
      // A negative base value counts as 0, so a material cannot lower a bonus. The sum may pass
      // the cap: 490 + 20 stays 510 here.
      after.hpBonus += std::max(material->baseHp, 0);
      after.attackBonus += std::max(material->baseAttack, 0);
      after.defenceBonus += std::max(material->baseDefence, 0);
    }
    after.skillLevelProbability += SkillEnhancementLogic::GetProbability(base, material);
  }
  after.skillLevelProbability = std::min(after.skillLevelProbability, 100.0);
  return after;
}

std::string AfterCardParameter::getEnhanceErrorMessage(const Shared<CardDetailParamEntity>& candidate,
                                                       const AfterCardParameter& predicted, Variant variant) {
  const auto& base = *Share::BaseCardInfo;
  const auto master = CardMstModelRepository::Instance()->GetByCardId(candidate->cardMstId);
  const auto record = CardAttributeMstModelRepository::Instance()->GetByCardMstId(candidate->cardMstId);
  const std::string kind = Share::GetMaterialType(candidate, record);
  const auto expRow = CardMergeExpMstModelRepository::Instance()->GetByTypeAndRarity(candidate->type, candidate->rarity,
                                                                                     kind, candidate->rareBreakLevel);
  const bool isParameter = kind == "parameter" && master;
  // Only stats above 0 count. A parameter material with none of them is judged further down like
  // an ordinary one.
  const bool hp = isParameter && master->baseHp > 0;
  const bool atk = isParameter && master->baseAttack > 0;
  const bool def = isParameter && master->baseDefence > 0;
  const bool atCap = predicted.level == base.limitBreakMaxLevel;
  // The bulk selection keeps to 500, 99 and 99 even where the material list lets the same base go
  // on to 700, 299 and 299.
  const Caps caps = CapsFor(base, variant == Variant::MaterialList);
  const bool bonusesFull =
      predicted.hpBonus >= caps.hp && predicted.attackBonus >= caps.attack && predicted.defenceBonus >= caps.defence;

  bool isSkillMaterial = false;
  if (base.IsRareBreakAndMaxRarity()) {
    // Such a base can still gain skill levels, so a full level and full bonuses end its training
    // only when both skills stand at 10 as well.
    if (atCap && bonusesFull && predicted.skillLevel1 == 10 && predicted.skillLevel2 == 10)
      return Localize("これ以上強化できません。");
    if (atCap && predicted.hpBonus >= 500 && predicted.attackBonus >= 99 && predicted.defenceBonus >= 99 &&
        predicted.skillLevelProbability >= 100)
      return Localize("Lv.と能力アップ、必殺技Lv上昇確率が100％になるので選択できません。");
    // The material list lets a card pass without a record or with a merge-material one; the bulk
    // selection passes only a card without a record. A gear card that passes is not refused merely
    // because the level is full.
    const bool passes = variant == Variant::MaterialList ? (!record || record->isMergeMaterial == 1) : !record;
    isSkillMaterial = candidate->type == CardType::gear && passes;
  } else if (atCap && bonusesFull) {
    return Localize("これ以上強化できません。");
  }

  if (!hp && !atk && !def) {
    if (expRow && !isSkillMaterial && atCap) return Localize("Lv.が最大になるので選択できません。");
    return "";
  }
  const auto refuse = [&](int bonus, int cap, const char* name) {
    // A bonus at its cap is no reason by itself: while the predicted level is below its maximum,
    // the candidate may join.
    if (!atCap || bonus < cap) return std::string();
    return Localize(Format(CardEnhanceUIMessage::UPPER_LIMIT_STATUS_CANT_SELECT_ALERT_MESSAGE, name));
  };
  // The first positive stat in the order hp, attack, defence decides which cap is tested and
  // named.
  if (hp) return refuse(predicted.hpBonus, caps.hp, CharacterStatus::CHARACTER_STATUS_HP);
  if (atk) return refuse(predicted.attackBonus, caps.attack, CharacterStatus::CHARACTER_STATUS_ATK);
  return refuse(predicted.defenceBonus, caps.defence, CharacterStatus::CHARACTER_STATUS_DEF);
}

std::string AfterCardParameter::WhyNothingGrows(const std::vector<int64_t>& selection,
                                                const MusicSkillEffectData& effects) {
  const auto& base = *Share::BaseCardInfo;
  if (selection.empty()) return "";
  const bool atCap = base.currentLevel >= base.limitBreakMaxLevel;
  // Below the level cap any experience is growth, so the costlier prediction is needed only after
  // this.
  if (!atCap && Share::GetEnhanceParam(selection, effects).at("exp") > 0) return "";
  const AfterCardParameter after = Of(selection, effects);
  if (after.skillLevelProbability > 0) return "";
  const Caps caps = CapsFor(base, true);
  // Clamped before comparing: with a cap of 500, a base of 500 and a prediction of 520 show no
  // growth, while a base of 495 would grow to 500.
  if (std::min(after.hpBonus, caps.hp) > base.hpBonus || std::min(after.attackBonus, caps.attack) > base.attackBonus ||
      std::min(after.defenceBonus, caps.defence) > base.defenceBonus)
    return "";
  const bool bonusesFull =
      base.hpBonus >= caps.hp && base.attackBonus >= caps.attack && base.defenceBonus >= caps.defence;
  // The text about the level alone is for a full level with room left in some bonus; otherwise the
  // general one is used.
  return Localize(atCap && !bonusesFull ? "Lv.はこれ以上あがりません。" : "これ以上強化できません。");
}

}  // namespace Lumo
