// The stateless rules of cards: growth constants, party membership, presets of the stored card filter, and the colours
// of value texts.
#pragma once

#include <vector>

#include "base/lifetime.h"
#include "base/math.h"
#include "data/master/records/card.h"

namespace Lumo {

class CardDetailParamEntity;
class UiImage;
class UiText;
struct DeckCardDataRecord;
struct WorldBossSupportData;

struct CardLogic {
  // The extra share of a training material's experience for the same attribute and the same character. They add up.
  static constexpr float ExpBonusSameAttr = 0.5f;
  static constexpr float ExpBonusSameChar = 0.2f;
  // The caps of the training bonuses. A fully grown card of level MaxLevel has each raised by AddPlusValue.
  static constexpr int MaxLevel = 70;
  static constexpr int PlusHpMaxValue = 500;
  static constexpr int PlusAttackMaxValue = 99;
  static constexpr int PlusDefenceMaxValue = 99;
  static constexpr int AddPlusValue = 200;
  static constexpr int SkillLevel1Max = 10;
  static constexpr int SkillLevel2Max = 10;
  static constexpr int CheckMaterialRarity = 3;  // from here a material counts as rare
  static constexpr int SelectMaterialMaxCount = 10;
  static constexpr int SelectBulkMaterialMaxCount = 10;
  static constexpr int SelectStockMaxCount = 20;
  static constexpr int GoldCardSellMaxCount = 50;
  static constexpr int CardEnhanceLvMaxEffectType = 4;
  static constexpr int NotUseLimitBreakItemRarity = 2;

  // The ids of the characters that filters offer, and of all others.
  static std::vector<int> GetShowCharacter();
  static std::vector<int> GetHiddenCharacter();

  // The stored card filter. A reset keeps the sort type and order.
  static void ResetCardFilter();
  static void SetCardFilterCardType(CardType type, bool isMaterial);
  static void SetMaterialCard(bool isActive);
  static bool IsGearTypeFilterOn();
  static bool IsSupportTypeFilterOn();

  static bool IsDeckPartyCardFromDataList(int64_t cardDataId, const SharedList<DeckCardDataRecord>& deckCardList);
  static bool IsChallengeCupPartyCard(int64_t cardDataId);
  static bool IsLimitedArenaPartyCard(int64_t cardDataId);
  static bool IsWorldBossPartyCard(int64_t cardDataId);
  static bool IsExPartyCard(int64_t cardDataId);

  // The unlocked magic items that exist to be sold.
  static std::vector<int64_t> GetGoldCardDataIdList(const SharedList<CardDetailParamEntity>& cards);
  static Shared<WorldBossSupportData> GetAssistCardClassData(const std::vector<int64_t>& cardDataIds);
  // A preview of the card at its highest rarity, awakening and skill levels.
  static Shared<CardDetailParamEntity> GetRareBreakMaxLevelData(const Shared<CardDetailParamEntity>& card);
  static int GetNeedLimitBreakItemCount(int rarity);
  static bool IsOverPossessionCardNum();

  template <class T>
  static void createCacheList(std::vector<T>& target, const std::vector<T>& source) {
    target.insert(target.end(), source.begin(), source.end());
  }

  static void UpdateMoneyLabel(int totalMoney, const Ref<UiText>& text);
  static void UpdateUpParamColor(const Ref<UiText>& text, double baseParam, double targetParam);
  static void UpdateUpBonusParamColor(const Ref<UiText>& text, double baseParam, double targetParam);
  static void UpdateTextColor(const Ref<UiText>& text, double targetValue, double baseValue, Color colorLess,
                              Color colorGreater, Color colorEqual);
  static void UpdateTextColorFromFlg(const Ref<UiText>& text, bool changed);
  static void UpdateTextColorNg(const Ref<UiText>& text, bool isNg);
  static void UpdateTextResultColor(const Ref<UiText>& text, bool result);
  // Also writes the sum.
  static void SetColorTotalParameter(const Ref<UiText>& text, int baseParam, int bonusParam);
  static void SetColorBonusParameter(const Ref<UiText>& text, bool isBonus);
  static void SetColorMaxParameter(const Ref<UiText>& text, bool isMax);
  // Grey a button's picture or caption out, or restore it.
  static void updateButtonAlpha(const Ref<UiImage>& buttonImage, bool apply, float alpha = 1);
  static void updateButtonTextAlpha(const Ref<UiText>& buttonText, bool apply);
};

}  // namespace Lumo
