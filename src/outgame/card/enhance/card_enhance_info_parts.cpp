/*
 * Helpers that the training screens call for messages, level-up experience, stats at a level and
 * the shared card cache. They keep no state of their own: the cache lives in
 * CardEnhanceShareVariable.
 */
#include "outgame/card/enhance/card_enhance_info_parts.h"

#include "base/enum_names.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/card/card_parameter.h"
#include "data/entity/card/card_utility.h"
#include "data/master/card_repositories.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/list/card_base_list_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo::CardEnhanceInfoParts {

void Toast(const std::string& message) { AlertMessageManager::Instance()->Show(message); }
void MiniLoading(bool isActive) { PopupManager::Instance()->SetActiveMiniLoading(isActive); }

// Both numbers are cast before the division, so 150 of 600 gives 0.25 and not the 0 of a
// whole-number division.
float ExpFraction(int exp, int needed) { return needed > 0 ? static_cast<float>(exp) / static_cast<float>(needed) : 1; }

int NeededExp(const CardDetailParamEntity& card, int level) {
  return CardUtility::GetLevelupExp(EnumName(card.type), level, card.rarity, card.rareBreakLevel);
}

std::array<int, 3> StatsAt(const CardDetailParamEntity& card, int level) {
  const auto stats = ParameterData::CreateParameter(CardMstModelRepository::Instance()->GetByCardId(card.cardMstId),
                                                    level, card.evolutionLevel, card.superEvolutionLevel);
  // Without stats for the card and level the caller gets three zeros, so it needs no null test.
  if (!stats) return {0, 0, 0};
  return {stats->Hp, stats->Atk, stats->Def};
}

SharedList<CardDetailParamEntity> CachedCards(const SharedList<CardDetailParamEntity>& owned) {
  SharedList<CardDetailParamEntity>& kept = CardEnhanceShareVariable::SelecteCardList;
  // kept refers to the shared list itself, so this assignment replaces the cache for its other
  // readers too.
  if (kept.empty() || !CardBaseListController::ShowsAsStored(kept, owned)) kept = owned;
  return CardEnhanceShareVariable::SelecteCardList;
}

}  // namespace Lumo::CardEnhanceInfoParts
