// What the screens of each card operation share while the player moves between them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/error.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/master/records/card.h"
#include "data/player/records/card_records.h"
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
  static inline bool isMaterialOnly = false;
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

struct CardEvolutionShareVariable {
  static inline Shared<CardDetailParamEntity> BaseCardInfo = MakeShared<CardDetailParamEntity>();

  static void ClearValue() { Unbuilt(); }
  static void ClearAllValue() { Unbuilt(); }
};

struct CardRareBreakShareVariable {
  static inline Shared<CardDetailParamEntity> baseCardInfo = MakeShared<CardDetailParamEntity>();

  static void ClearValue() { Unbuilt(); }
  static void ClearAllValue() { Unbuilt(); }
};

struct CardLimitBreakShareVariable {
  static inline Shared<CardDetailParamEntity> baseCardInfo = MakeShared<CardDetailParamEntity>();
  static inline SharedList<CardDetailParamEntity> selecteCardList;

  static void ClearValue() { Unbuilt(); }
  static void ClearAllValue() { Unbuilt(); }
};

}  // namespace Lumo
