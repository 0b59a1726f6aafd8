// A card's master row with the curve that turns its level into HP, attack and defence, and the small card records that
// have no rules.
#pragma once

#include "base/enum_names.h"
#include "data/master/records/card.h"

namespace Lumo {

class CardMasterEntity : public CardMstRecord {
 public:
  CardMasterEntity() = default;
  explicit CardMasterEntity(const CardMstRecord& cardMstRecord) : CardMstRecord(cardMstRecord) {}
  explicit CardMasterEntity(const Shared<CardMstRecord>& cardMstRecord) : CardMstRecord(*cardMstRecord) {}

  int GetHpByLevel(int level) const { return StatAt(level, baseHp, maxHp); }
  int GetAttackByLevel(int level) const { return StatAt(level, baseAttack, maxAttack); }
  int GetDefenceByLevel(int level) const { return StatAt(level, baseDefence, maxDefence); }

  // The steps of the stage's band of levels, and the step that a level stands on.
  int getRangeLevel(int minLevel, int lastLevel) const;
  int getUpLevel(int currentLevel, int minLevel) const;

 private:
  int StatAt(int level, int base, int max) const;
};

struct CardUserDataEntity {
  int64_t cardDataId = 0;
  int userId = 0;
  int cardMstId = 0;
  int level = 0;
  int exp = 0;
  int evolutionLevel = 0;
  int expertLevel = 0;
  int expertExp = 0;
  int hpBonus = 0;
  int attackBonus = 0;
  int defenceBonus = 0;
};

// The values of CardMergeExpMstRecord::materialType.
struct CardMergeExpMasterEntity {
  static constexpr const char* MaterialTypeNormal = "normal";
  static constexpr const char* MaterialTypeAttribute = "attribute";
  static constexpr const char* MaterialTypeAllRounder = "all-rounder";
  static constexpr const char* MaterialTypeSpecific = "specific";
  static constexpr const char* MaterialTypeParameter = "parameter";
  static constexpr const char* MaterialTypeSupportMaterial = "support-material";
};

struct RareBreakSkillLevelProbabilityMasterEntity {
  LUMO_NESTED_ENUM(MaterialCardType, character, material);
};

}  // namespace Lumo
