// Finds the skills that apply to one card and hands out their texts, icons and levels. A skill that the card does not
// have reads as empty.
#pragma once

#include <string>

#include "data/master/records/card.h"
#include "data/master/records/card_growth.h"
#include "data/master/records/skill.h"

namespace Lumo {

class CardDetailParamEntity;

// One skill entry as the growth screens pass it around.
struct SkillInfoData {
  std::string IconPath;
  int Level = 0;
  std::string Name;
  std::string Description;
};

class SkillUtility {
 public:
  // `cardMstModel` decides which skills apply: the card's `originalParameter`, or the row of a stage to preview.
  void Initialize(const Shared<CardDetailParamEntity>& card, const Shared<CardMstRecord>& cardMstModel);
  // Loads only the leader skill.
  void Initialize(const Shared<CardMstRecord>& cardMstModel);

  // An active skill, or the rarity-up skill that stands in its place.
  std::string GetSkillName1() const { return first.Info().Name; }
  std::string GetSkillNote1() const { return first.Info().Description; }
  std::string GetSkillIconPath1() const { return first.Info().IconPath; }
  int GetSkillLevel1() const { return first.Info().Level; }
  std::string GetSkillName2() const { return second.Info().Name; }
  std::string GetSkillNote2() const { return second.Info().Description; }
  std::string GetSkillIconPath2() const { return second.Info().IconPath; }
  int GetSkillLevel2() const { return second.Info().Level; }

  std::string GetLeaderSkillName() const { return leaderSkillData ? leaderSkillData->name : ""; }
  std::string GetLeaderSkillNote() const { return leaderSkillData ? leaderSkillData->note : ""; }
  std::string GetPassiveSkillName() const { return passiveSkillData ? passiveSkillData->name : ""; }
  std::string GetPassiveSkillNote() const { return passiveSkillData ? passiveSkillData->note : ""; }

  Shared<SkillMstRecord> SkillData1() const { return first.skill; }
  Shared<SkillMstRecord> SkillData2() const { return second.skill; }
  Shared<RareBreakSkillMstRecord> RareBreakSkillData1() const { return first.rareBreakSkill; }
  Shared<RareBreakSkillMstRecord> RareBreakSkillData2() const { return second.rareBreakSkill; }
  Shared<LeaderSkillMstRecord> LeaderSkillData() const { return leaderSkillData; }
  Shared<PassiveSkillMstRecord> PassiveSkillData() const { return passiveSkillData; }
  // The passive skill one awakening level up or down, or null.
  Shared<PassiveSkillMstRecord> GetNextLevelPassiveSkillData() const;
  Shared<PassiveSkillMstRecord> GetPrevLevelPassiveSkillData() const;

  // Whether the descriptions differ. False when the other skill, or either active skill, does not exist.
  bool ComparePassiveSkill(const Shared<PassiveSkillMstRecord>& passiveSkill) const;
  bool CompareSkill1(const SkillUtility& skillUtility) const { return first.DiffersFrom(skillUtility.first); }
  bool CompareSkill2(const SkillUtility& skillUtility) const { return second.DiffersFrom(skillUtility.second); }

 private:
  // At most one of the two is set.
  struct ActiveSlot {
    Shared<SkillMstRecord> skill;
    Shared<RareBreakSkillMstRecord> rareBreakSkill;

    SkillInfoData Info() const;
    bool DiffersFrom(const ActiveSlot& other) const;
  };

  bool IsMaterial() const;
  ActiveSlot LoadActiveSlot(int skillMstId, int rareBreakSkillMstId, int level) const;
  Shared<PassiveSkillMstRecord> PassiveSkillAt(int evolutionLevel) const;
  void ReportMissingPassiveSkill(int passiveSkillMstId) const;

  ActiveSlot first;
  ActiveSlot second;
  Shared<LeaderSkillMstRecord> leaderSkillData;
  Shared<PassiveSkillMstRecord> passiveSkillData;
  Shared<CardDetailParamEntity> cardDetailParamEntity;
  Shared<CardMstRecord> cardMstRecord;
  CardType cardType = CardType::gear;
};

}  // namespace Lumo
