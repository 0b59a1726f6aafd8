// What the screens of each card operation share while the player moves between them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/error.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/master/records/card.h"
#include "data/player/records/card_records.h"
#include "outgame/card/evolution/evolution_card_material_entity.h"
#include "outgame/card/sell/card_sell_share_variable.h"
#include "outgame/music/music_skill_effect_data.h"

namespace Lumo {

// The tabs of the growth hub; a value indexes its tab toggles.
enum class EnhanceCategory : int32_t { None = -1, Training = 0, Awakening = 1, LimitBreak = 2, RarityUp = 3 };

// One training: its base card, the chosen materials and the answer, and the rules that preview it. The server decides
// the real outcome.
struct CardEnhanceShareVariable {
  using Card = Shared<CardDetailParamEntity>;
  using Ids = std::vector<int64_t>;

  static inline Card BaseCardInfo = MakeShared<CardDetailParamEntity>();
  static inline Shared<CardDataRecord> ResultCardInfo = MakeShared<CardDataRecord>();
  static inline int32_t MaterialSpaceIndex = 0;
  static inline bool SelectComplete = false;
  static inline bool IsEnhancing = false;
  static inline std::vector<std::string> MissionTitleList, SubMissionTitleList, AchievementTitleList;
  static inline int32_t IsSufferUserIcon = 0;
  static inline double SkillLevelProbability = 0;
  static inline Ids SelectedCardsIndex;
  static inline Ids TmpSelectedCardsIndex;
  static inline SharedList<CardDetailParamEntity> SelecteCardList;
  static inline bool IsMaterialOnly = false;
  static inline EnhanceCategory LastActivedEnhanceCategory = EnhanceCategory::Training;

  static int32_t MaterialSelectedCardsCount() { return static_cast<int32_t>(SelectedCardsIndex.size()); }
  static int32_t TmpMaterialSelectedCardsCount() { return static_cast<int32_t>(TmpSelectedCardsIndex.size()); }
  static void ClearValue();
  static void ClearAllValue();
  static std::map<int64_t, Card> GetSelectedCardDataList();
  static Card GetCardDetailParamEntityByCardDataId(int64_t cardDataId);
  static std::string GetMaterialType(const Card& material, const Shared<CardAttributeMstRecord>& record);
  static float GetMergeBonus(const Card& material, Attribute baseAttribute);
  // The keys "exp", "upExp", "bonusHp", "bonusAtk" and "bonusDef".
  static std::map<std::string, int32_t> GetEnhanceParam(const Ids& cardsIndex,
                                                        const MusicSkillEffectData& skillEffectData);
  static int32_t EnhancePrice(const Ids& cardsIndex);
  static bool IsPlusDataInSelectedCard(const Ids& cardsIndex);
  static bool IsPlusDataOnlyInSelectedCard(const Ids& cardDataIdList);
  static bool IsLockCard(const Ids& cardsIndex);
  static bool IsBaseCard() { return BaseCardInfo->cardDataId > 0; }
};

// Awakening, rarity-up and limit break. Every growth result hands its refreshed card to these and to training.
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

// A closed growth result makes the grown card the base of training, awakening, limit break and rarity-up, with no
// material; the training's list of cards holds the grown card in place of the one that it was.
inline void HandGrownCardToGrowth(const Shared<CardDetailParamEntity>& card) {
  CardEnhanceShareVariable::ClearValue();
  CardEnhanceShareVariable::BaseCardInfo = card;
  for (Shared<CardDetailParamEntity>& listed : CardEnhanceShareVariable::SelecteCardList) {
    if (listed->cardDataId == card->cardDataId) listed = card;
  }
  CardEvolutionShareVariable::ClearValue();
  CardEvolutionShareVariable::BaseCardInfo = card;
  CardLimitBreakShareVariable::ClearValue();
  CardLimitBreakShareVariable::selecteCardList.clear();
  CardLimitBreakShareVariable::baseCardInfo = card;
  CardRareBreakShareVariable::ClearValue();
  CardRareBreakShareVariable::BaseCardInfo = card;
}

}  // namespace Lumo
