#include "outgame/card/enhance/card_enhance_info_parts.h"

#include "base/enum_names.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/card/card_master_entity.h"
#include "data/entity/card/card_parameter.h"
#include "data/entity/card/card_utility.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "outgame/card/card_share_variables.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo::CardEnhanceInfoParts {

void Toast(const std::string& message) { AlertMessageManager::Instance()->Show(message); }
void MiniLoading(bool isActive) { PopupManager::Instance()->SetActiveMiniLoading(isActive); }

float ExpFraction(int exp, int needed) { return needed > 0 ? static_cast<float>(exp) / static_cast<float>(needed) : 1; }

int NeededExp(const CardDetailParamEntity& card, int level) {
  return CardUtility::GetLevelupExp(EnumName(card.type), level, card.rarity, card.rareBreakLevel);
}

std::array<int, 3> StatsAt(const CardDetailParamEntity& card, int level) {
  const auto master = CardMstModelRepository::Instance()->GetByCardId(card.cardMstId);
  if (!master) return {0, 0, 0};
  CardParameter converter(master);
  converter.GetConvertData(level);
  const CardMasterEntity stats(converter.GetMstRecord());
  const auto evolution =
      EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevel(card.serial, card.evolutionLevel);
  const auto super = card.superEvolutionLevel >= 1
                         ? SuperEvolutionCardMstModelRepository::Instance()->GetMstBySerialId(card.serial)
                         : nullptr;
  const auto share = [&](int evo, int sup) { return (evolution ? evo : 0) + (super ? sup : 0); };
  return {stats.GetHpByLevel(level) + share(evolution ? evolution->hp : 0, super ? super->hp : 0),
          stats.GetAttackByLevel(level) + share(evolution ? evolution->attack : 0, super ? super->attack : 0),
          stats.GetDefenceByLevel(level) + share(evolution ? evolution->defence : 0, super ? super->defence : 0)};
}

SharedList<CardDetailParamEntity> CachedCards(const SharedList<CardDetailParamEntity>& owned) {
  if (CardEnhanceShareVariable::SelecteCardList.empty()) CardEnhanceShareVariable::SelecteCardList = owned;
  return CardEnhanceShareVariable::SelecteCardList;
}

}  // namespace Lumo::CardEnhanceInfoParts
