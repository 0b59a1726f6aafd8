/*
 * Gathers the leader, passive and active skills of a card from the master data. Initialize must
 * run first, since the other methods read the record and the card it stores. Gear cards take their
 * passive skill from the evolution stage and their active skills from two slots, support cards
 * have one passive skill from their own row, and materials get none of these.
 */
#include "data/entity/card/skill_utility.h"

#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/master/skill_repositories.h"
#include "kits/device/crash_reports.h"

namespace Lumo {

void SkillUtility::Initialize(const Shared<CardMstRecord>& cardMstModel) {
  cardMstRecord = cardMstModel;
  // A type text that matches no CardType is treated as support, which also rules out a leader
  // skill.
  cardType = ParseEnum<CardType>(cardMstRecord->type).value_or(CardType::support);
  // Clears what an earlier card left behind, as the same object may be initialized again and
  // materials return before these are filled.
  first = second = {};
  passiveSkillData = nullptr;
  const bool canLead = cardType == CardType::gear && !IsMaterial();
  leaderSkillData =
      canLead ? LeaderSkillMstModelRepository::Instance()->GetByMstId(cardMstRecord->leaderSkillMstId) : nullptr;
}

void SkillUtility::Initialize(const Shared<CardDetailParamEntity>& card, const Shared<CardMstRecord>& cardMstModel) {
  cardDetailParamEntity = card;
  // Must come before the rest: it sets cardMstRecord and cardType, which the lines below read, and
  // clears the slots they fill.
  Initialize(cardMstModel);
  if (IsMaterial()) return;
  if (cardType == CardType::support) {
    passiveSkillData = PassiveSkillMstModelRepository::Instance()->GetMstById(cardMstRecord->passiveSkillMstId_1);
    return;
  }
  passiveSkillData = PassiveSkillAt(card->evolutionLevel);
  first = LoadActiveSlot(cardMstRecord->skillMstId_1, cardMstRecord->rareBreakSkillMstId_1, card->skillLevel1);
  second = LoadActiveSlot(cardMstRecord->skillMstId_2, cardMstRecord->rareBreakSkillMstId_2, card->skillLevel2);
}

Shared<PassiveSkillMstRecord> SkillUtility::GetNextLevelPassiveSkillData() const {
  // Gives null at the highest stage, where no row for the next one exists. Needs the Initialize
  // that takes a card.
  return PassiveSkillAt(cardDetailParamEntity->evolutionLevel + 1);
}

Shared<PassiveSkillMstRecord> SkillUtility::GetPrevLevelPassiveSkillData() const {
  const int level = cardDetailParamEntity->evolutionLevel;
  return level > 0 ? PassiveSkillAt(level - 1) : nullptr;
}

bool SkillUtility::ComparePassiveSkill(const Shared<PassiveSkillMstRecord>& passiveSkill) const {
  // Compares the note texts, not the ids, so two skills with the same wording count as equal. Null
  // counts as no difference.
  return passiveSkill && passiveSkill->note != GetPassiveSkillNote();
}

SkillInfoData SkillUtility::ActiveSlot::Info() const {
  // An ordinary skill comes first and is shown as level 1. An empty slot returns an empty icon
  // path, which SkillInformation::SetUI takes as no skill.
  if (skill) return {CommonConst::GetSkillImagePath(skill->iconName), 1, skill->name, skill->note};
  if (!rareBreakSkill) return {"", 1, "", ""};
  return {CommonConst::GetSkillImagePath(rareBreakSkill->iconName), rareBreakSkill->rareBreakSkillLevel,
          rareBreakSkill->name, rareBreakSkill->note};
}

bool SkillUtility::ActiveSlot::DiffersFrom(const ActiveSlot& other) const {
  // An empty slot on either side is no difference; only two filled slots are compared, by
  // description.
  return (skill || rareBreakSkill) && (other.skill || other.rareBreakSkill) &&
         Info().Description != other.Info().Description;
}

bool SkillUtility::IsMaterial() const {
  return CardAttributeMstModelRepository::Instance()->GetByCardMstId(cardMstRecord->cardMstId) != nullptr;
}

SkillUtility::ActiveSlot SkillUtility::LoadActiveSlot(int skillMstId, int rareBreakSkillMstId, int level) const {
  ActiveSlot slot;
  if (skillMstId > 0) slot.skill = SkillMstModelRepository::Instance()->GetMstById(skillMstId);
  // The rarity-up skill stands in only when the ordinary id is exactly 0 and the card has been
  // raised in rarity; its row depends on the skill level too.
  if (skillMstId == 0 && cardMstRecord->rareBreakLevel > 0)
    slot.rareBreakSkill = RareBreakSkillMstModelRepository::Instance()->GetDataById(rareBreakSkillMstId, level);
  return slot;
}

Shared<PassiveSkillMstRecord> SkillUtility::PassiveSkillAt(int evolutionLevel) const {
  const auto stage =
      EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevel(cardMstRecord->serial, evolutionLevel);
  // A missing stage or an id of 0 is a normal absence and gives null. An id that is set but has no
  // row is an error, and the call below throws.
  if (!stage || stage->passiveSkillMstId_1 == 0) return nullptr;
  const auto skill = PassiveSkillMstModelRepository::Instance()->GetMstById(stage->passiveSkillMstId_1);
  if (!skill) ReportMissingPassiveSkill(stage->passiveSkillMstId_1);
  return skill;
}

// Reports the gap in the master data with what is needed to find it, and passes the error on.
void SkillUtility::ReportMissingPassiveSkill(int passiveSkillMstId) const {
  const std::out_of_range error("No passive skill " + std::to_string(passiveSkillMstId));
  // The known ids go along as an attachment, so the report shows which rows were loaded.
  const auto known = seq::Select(PassiveSkillMstModelRepository::Instance()->allRecordList(),
                                 [](const auto& row) { return std::to_string(row->passiveSkillMstId); });
  Crashes::TrackError(error,
                      {{"cardMstRecord.cardMstId", std::to_string(cardMstRecord->cardMstId)},
                       {"cardMstRecord.serial", std::to_string(cardMstRecord->serial)},
                       {"cardDetailParamEntity.evolutionLevel", std::to_string(cardDetailParamEntity->evolutionLevel)},
                       {"evolutionCardMstModel.passiveSkillMstId_1", std::to_string(passiveSkillMstId)}},
                      {{"passiveSkillMstRecordList.txt", str::Join(known, ", ")}});
  // The exception leaves through PassiveSkillAt, so it reaches callers of Initialize and of the
  // next and previous level lookups.
  throw error;
}

}  // namespace Lumo
