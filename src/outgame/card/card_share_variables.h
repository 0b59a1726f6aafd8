// What the screens of each card operation share while the player moves between them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/error.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/player/records/card_records.h"
#include "outgame/card/evolution/evolution_card_material_entity.h"

namespace Lumo {

struct CardEnhanceShareVariable {
  static inline bool isMaterialOnly = false;

  static void ClearValue() { Unbuilt(); }
  static void ClearAllValue() { Unbuilt(); }
};

// Awakening, rarity-up and limit break. Every growth result hands its refreshed card to all three.
struct CardEvolutionShareVariable {
  using Card = Shared<CardDetailParamEntity>;

  static inline Card BaseCardInfo = MakeShared<CardDetailParamEntity>();
  static inline std::vector<EvolutionCardMaterialEntity> MaterialItemList;  // the next step's, set by the panel
  static inline Shared<CardDataRecord> ResultCardInfo = MakeShared<CardDataRecord>();
  static inline SharedList<CardDetailParamEntity> SelecteCardList;  // the base list's cache
  static inline std::map<int, int> EvolutionMaxLevelList;           // serial to its top awakening level
  static inline std::map<int64_t, bool> CanEvolutionList;           // by cardDataId
  static inline std::vector<std::string> MissionTitleList;
  static inline std::vector<std::string> AchievementTitleList;

  static void ClearValue() {
    BaseCardInfo = MakeShared<CardDetailParamEntity>();
    ResultCardInfo = MakeShared<CardDataRecord>();
    MaterialItemList.clear();
  }
  static void ClearAllValue() {
    ClearValue();
    SelecteCardList.clear();
    EvolutionMaxLevelList.clear();
    CanEvolutionList.clear();
    MissionTitleList.clear();
    AchievementTitleList.clear();
  }
  static bool IsBaseCard() { return BaseCardInfo->cardDataId > 0; }
};

struct CardRareBreakShareVariable {
  using Card = Shared<CardDetailParamEntity>;

  static inline Card BaseCardInfo = MakeShared<CardDetailParamEntity>();
  static inline Card AfterCardInfo = MakeShared<CardDetailParamEntity>();   // as the server answered
  static inline std::vector<EvolutionCardMaterialEntity> MaterialItemList;  // kept for its writers; nothing fills it
  static inline std::vector<std::string> MissionTitleList;
  static inline std::map<int64_t, bool> CanLRareBreakList;  // by cardDataId, set by the base list

  static void ClearValue() {
    BaseCardInfo = MakeShared<CardDetailParamEntity>();
    MaterialItemList.clear();
    CanLRareBreakList.clear();
  }
  static void ClearAllValue() {
    ClearValue();
    MissionTitleList.clear();
  }
};

struct CardLimitBreakShareVariable {
  using Card = Shared<CardDetailParamEntity>;

  static inline Card baseCardInfo = MakeShared<CardDetailParamEntity>();
  static inline Card materialCardInfo = MakeShared<CardDetailParamEntity>();
  static inline Shared<CardDataRecord> resultCardInfo = MakeShared<CardDataRecord>();
  static inline int materialSpaceIndex = 0;
  // Every owned card, built by the first list that needs it; the base and the material list share it.
  static inline SharedList<CardDetailParamEntity> selecteCardList;
  static inline std::map<int, int> limitBreakMaxLevelList;  // serial to its highest stage
  static inline std::map<int64_t, bool> canLimitBreakList;  // by cardDataId, the base list's marks
  static inline std::vector<std::string> missionTitleList;
  // The screen that opened the material list, to which a picked material returns: the growth hub unless another says.
  static inline std::string materialListCaller = "CardEnhanceInfo";

  static Card& MaterailCardInfo() { return materialCardInfo; }
  static void ClearValue() {
    baseCardInfo = MakeShared<CardDetailParamEntity>();
    materialCardInfo = MakeShared<CardDetailParamEntity>();
    resultCardInfo = MakeShared<CardDataRecord>();
  }
  static void ClearAllValue() {
    ClearValue();
    selecteCardList.clear();
    limitBreakMaxLevelList.clear();
    canLimitBreakList.clear();
    missionTitleList.clear();
  }
  static bool IsBaseCard() { return baseCardInfo->cardDataId > 0; }
  static bool IsMaterialCard() { return materialCardInfo->cardDataId > 0; }
  static bool IsLockMaterialCard() { return materialCardInfo->lockFlg; }
  // The stack of limit-break items that a request would use, or 0.
  static int64_t GetMaterialItemDataId();
};

// A closed growth result makes the grown card the base of awakening, limit break and rarity-up, with no material.
inline void HandGrownCardToGrowth(const Shared<CardDetailParamEntity>& card) {
  CardEvolutionShareVariable::ClearValue();
  CardEvolutionShareVariable::BaseCardInfo = card;
  CardLimitBreakShareVariable::ClearValue();
  CardLimitBreakShareVariable::selecteCardList.clear();
  CardLimitBreakShareVariable::baseCardInfo = card;
  CardRareBreakShareVariable::ClearValue();
  CardRareBreakShareVariable::BaseCardInfo = card;
}

struct CardSellShareVariable {
  static void ClearAllValue() { Unbuilt(); }
};

}  // namespace Lumo
