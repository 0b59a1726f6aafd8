/*
 * Moves a master record to the limit-break stage that fits a level, and sums up a card's total
 * stats for a preview. The conversion overwrites the record in place, while the preview builds a
 * temporary card from ids and levels and reads its totals.
 */
#include "data/entity/card/card_parameter.h"

#include "data/entity/card/card_detail_param_entity.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"

namespace Lumo {

void CardParameter::GetConvertData(int level) {
  // The stage is taken from the row of the next level. If level 40 closes stage 1 and level 41
  // opens stage 2, a card at level 40 moves to stage 2 only once its limitBreakLevel is 2. At the
  // last level there is no next row and the record stays unchanged.
  const auto next =
      CardLevelMstModelRepository::Instance()->GetByTypeAndLevelAndRarity(type, level + 1, rarity, rareBreakLevel);
  if (!next || limitBreakLevel < next->limitBreakLevel) return;
  const auto stage = CardMstModelRepository::Instance()->GetBySerial(serial, next->limitBreakLevel, rareBreakLevel);
  if (!stage) return;

  using Row = CardMstRecord;
  // Fields not listed here or below keep their old values. limitBreakLevel is itself replaced, so
  // a later call compares against the converted stage; start from a fresh record to convert for a
  // higher level.
  for (int Row::* field : {&Row::cardMstId,
                           &Row::limitBreakLevel,
                           &Row::baseHp,
                           &Row::maxHp,
                           &Row::baseAttack,
                           &Row::maxAttack,
                           &Row::baseDefence,
                           &Row::maxDefence,
                           &Row::speed,
                           &Row::skillMstId_1,
                           &Row::skillMstId_2,
                           &Row::rareBreakSkillMstId_1,
                           &Row::rareBreakSkillMstId_2,
                           &Row::leaderSkillMstId,
                           &Row::passiveSkillMstId_1,
                           &Row::passiveSkillMstId_2,
                           &Row::passiveSkillMstId_3,
                           &Row::passiveSkillMstId_4,
                           &Row::passiveSkillMstId_5,
                           &Row::cost}) {
    this->*field = (*stage).*field;
  }
  criticalRate = stage->criticalRate;
  criticalRateDamage = stage->criticalRateDamage;
}

Shared<ParameterData> ParameterData::CreateParameter(const Shared<CardMstRecord>& cardMst, int level, int evoLevel,
                                                     int superEvoLevel) {
  if (!cardMst) return nullptr;
  const auto card = CardDetailParamEntity::CreateUnowned(cardMst->cardMstId, level, evoLevel, superEvoLevel);
  return MakeShared<ParameterData>(level, card->TotalHp(), card->TotalAttack(), card->TotalDefence(),
                                   card->TotalSpeed());
}

}  // namespace Lumo
