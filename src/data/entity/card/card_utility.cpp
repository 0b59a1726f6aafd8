/*
 * Builds display names for cards and characters, and works out how far experience carries a card.
 * GetNextLevel spends the experience level by level at the prices that GetLevelupExp reads from
 * the master data.
 */
#include "data/entity/card/card_utility.h"

#include <algorithm>
#include <array>

#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/master/card_growth_repositories.h"

namespace Lumo {

namespace {

// By character id from 1. Ids 17 and 20 are not in use.
constexpr std::array<const char*, 24> CharacterNames = {
    "ルカ",   "ガレック", "ミナ",     "フウカ", "セレネ", "ルミ",       "アカネ", "ココ",
    "ノエル", "イリス",   "ブラム",   "シオン", "ティア", "オルロ",     "ユキ",   "ラシャ",
    nullptr,  "ピコ",     "ヘイゼル", nullptr,  "ソラ",   "ヴェスパー", "ナギ",   "エルダ"};

}  // namespace

std::string CardUtility::GetCardFullName(const std::string& cardName, const std::string& cardSkillName) {
  return cardSkillName.empty() ? cardName : "【" + cardSkillName + "】" + cardName;
}

std::string CardUtility::GetCardFullName(const Shared<CardMstRecord>& cardMst) {
  return GetCardFullName(cardMst->cardName, cardMst->cardSkillName);
}

std::string CardUtility::GetCardFullName(const Shared<CardDetailParamEntity>& cardEntity) {
  return GetCardFullName(cardEntity->cardName, cardEntity->cardSkillName);
}

std::string CardUtility::GetCharaTypeName(CharcterType type) {
  // Id 1 maps to index 0. Id 0 wraps round to the largest size_t, so the single bound check below
  // rejects it as well as ids past the end.
  const size_t index = static_cast<size_t>(type) - 1;
  const char* name = index < CharacterNames.size() ? CharacterNames.at(index) : nullptr;
  return name ? Localize(name) : "---";
}

int CardUtility::GetLevelupExp(const std::string& type, int level, int rarity, int rareBreakLevel) {
  const auto row =
      CardLevelMstModelRepository::Instance()->GetByTypeAndLevelAndRarity(type, level, rarity, rareBreakLevel);
  return row ? row->exp : -1;
}

int CardUtility::GetNextLevel(const std::string& type, int level, int rarity, int currentExp, int getExp,
                              int limitBreakMaxLevel, int rareBreakLevel) {
  // The sum is widened to 64 bits before adding, so two large int values cannot overflow. With 30
  // + 200 experience at level 5 and prices of 100 and 120, 230 falls to 130 and then 10, which
  // ends at level 7.
  for (int64_t exp = int64_t{currentExp} + getExp; level < limitBreakMaxLevel; ++level) {
    const int needed = GetLevelupExp(type, level, rarity, rareBreakLevel);
    // Stops at a cap (0) and at a missing row (-1); otherwise the level would rise for free or
    // even add experience.
    if (needed < 1 || exp < needed) break;
    exp -= needed;
  }
  // A level that starts above the limit skips the loop and is brought down to it.
  return std::min(level, limitBreakMaxLevel);
}

}  // namespace Lumo
