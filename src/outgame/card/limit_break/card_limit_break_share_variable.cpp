/*
 * Decides whether the player's stack of limit break items can serve as the material, and returns
 * its data id, or 0 if it can't.
 */
#include "core/constants/common_const.h"
#include "data/entity/card/card_logic.h"
#include "data/master/card_repositories.h"
#include "data/player/item_repositories.h"
#include "outgame/card/card_share_variables.h"

namespace Lumo {

int64_t CardLimitBreakShareVariable::GetMaterialItemDataId() {
  const auto stack = ItemDataModelRepository::Instance()->GetByItemMstId(CommonConst::LIMIT_BREAK_ITEM_ID);
  if (!stack || stack->num == 0) return 0;
  const CardDetailParamEntity& base = *baseCardInfo;
  // Rarity 2 and below never qualifies. If a rarity needs 5 items, a stack of 4 gives 0 and one of
  // 5 passes.
  if (base.rarity <= 2 || stack->num < CardLogic::GetNeedLimitBreakItemCount(base.rarity)) return 0;
  // Without a material card chosen, the level isn't looked at; with one, a base at its master's
  // maximum level gives 0.
  if (materialCardInfo->cardDataId <= 0) return stack->itemDataId;
  const auto master = CardMstModelRepository::Instance()->GetByCardId(base.cardMstId);
  if (master && base.currentLevel == master->maxLevel) return 0;
  return stack->itemDataId;
}

}  // namespace Lumo
