/*
 * Finds the skills that the acting side could use now and leaves one of them in
 * battleManager->CurrentUseSet. OnEnter walks the living units' skill slots and keeps in UseList
 * those whose effects pass the subclass's Accepts. Choose then draws from that list and sends the
 * event that moves the graph on; with an empty list the refusal is sent instead and Choose is not
 * reached. AttackSkillSelector replaces the plain draw with two, first a number of targets by
 * weight and then a skill with that number.
 */
#include "battle/ai/skill_selectors.h"

#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/effect/damage_effects.h"
#include "battle/effect/immediate_effects.h"
#include "battle/effect/state_skill_effect.h"
#include "battle/skill/player_skill_group_controller.h"
#include "battle/skill/skill_enemy_group_controller.h"
#include "battle/skill/special_attack.h"
#include "battle/state/random_tool.h"
#include "battle/unit/unit_manager.h"

namespace Lumo {

template <class Cure>
bool MemberHasCureSkill<Cure>::Accepts(const Effects& effects) const {
  return Cures(effects, Cure::kClass);
}

// The body of Accepts is visible in this file alone, so each cure that the header declares extern
// has to be instantiated here, or its users do not link.
template class MemberHasCureSkill<CureBurnSkillEffect>;
template class MemberHasCureSkill<CureCharmSkillEffect>;
template class MemberHasCureSkill<CureDarknessSkillEffect>;
template class MemberHasCureSkill<CureDeepDarknessSkillEffect>;
template class MemberHasCureSkill<CureMadnessSkillEffect>;
template class MemberHasCureSkill<CureParalysisSkillEffect>;
template class MemberHasCureSkill<CurePoisonSkillEffect>;
template class MemberHasCureSkill<CureProvokeSkillEffect>;
template class MemberHasCureSkill<CureSilenceSkillEffect>;
template class MemberHasCureSkill<CureSleepSkillEffect>;
template class MemberHasCureSkill<CureStunSkillEffect>;
template class MemberHasCureSkill<CureSuddenDeathSkillEffect>;

MemberHasXXSkill::MemberHasXXSkill() = default;
MemberHasXXSkill::~MemberHasXXSkill() = default;

namespace {

using Effect = Shared<SkillEffect>;
using Effects = MemberHasXXSkill::Effects;

template <class Kind>
bool Is(const Effect& effect) {
  return effect && effect->Is<Kind>();
}

// Looks at the state that an effect would put on a unit, not at the effect's own class. A state
// effect must carry its unitState, as it is read unchecked.
template <class State>
bool Gives(const Effect& effect) {
  const auto giver = effect.As<StateSkillEffect>();
  return giver && giver->unitState->Is<State>();
}

bool Helps(const Effect& effect) {
  return Gives<PositiveUnitState>(effect) || Is<ImmediateBuffSkillEffect>(effect) || Is<CureSkillEffect>(effect);
}

bool Hinders(const Effect& effect) {
  return Gives<NegativeUnitState>(effect) || Is<ImmediateDebuffSkillEffect>(effect);
}

const Effects& EffectsOf(const SkillUseController& skill) { return skill.GetSpecialAttack()->SkillEffectList; }

}  // namespace

void MemberHasXXSkill::OnEnter() {
  init();
  UseList.clear();
  for (const UnitRef& unit : LivingUnits()) {
    if (unit->Hp() == 0 || !unit->condition.CanAction || !unit->condition.CanUseSkill) continue;
    // The index serves twice: as the place in the unit's specialAttacks and as the place in the
    // SlotList of its panel group. The two have to stay in the same order.
    for (int index = 0; index < seq::Size(unit->unitData->specialAttacks); ++index) {
      const auto skill = SearchSPAttack(unit, index);
      if (skill && !skill->isCooling) setList(unit, skill);
    }
  }
  if (UseList.empty()) return SendEvent(DoesNothaveSkillForThisPurpose);
  Choose();
}

void MemberHasXXSkill::setList(const UnitRef& unit, const Ref<SkillUseController>& sp) {
  if (Accepts(EffectsOf(*sp))) UseList.push_back(MakeShared<SkillUseSet>(unit, sp));
}

void MemberHasXXSkill::Choose() {
  battleManager->CurrentUseSet = RandomTool::PickupAtRandom(UseList);
  SendEvent(HasSkillForThisPurpose);
}

// Finds the group whose slot at slot_num belongs to the unit. A group with fewer slots is passed
// over, and null comes back when no group fits, which OnEnter takes as no skill.
Ref<SkillUseController> MemberHasXXSkill::SearchSPAttack(const UnitRef& unit, int slot_num) const {
  const BattleSkillManager& skills = *battleManager->skillManager;
  const auto& slots = CheckTarget->IsEnemySide ? skills.skillEnemyGroupController->skillSlotList
                                               : skills.skillPanelContainerController->skillSlotList;
  for (const auto& slot : slots) {
    if (slot_num < seq::Size(slot->SlotList) && slot->SlotList[slot_num]->trgUnitCtr == unit)
      return slot->SlotList[slot_num];
  }
  return nullptr;
}

// Cures may accompany a buff but may not make up the whole skill. An empty list needs no test of
// its own: both All calls answer alike for it, and the second is negated.
bool MemberHasBuffSkill::Accepts(const Effects& effects) const {
  return seq::All(effects, Helps) && !seq::All(effects, Is<CureSkillEffect>);
}

bool MemberHasDebuffSkill::Accepts(const Effects& effects) const {
  return !effects.empty() && seq::All(effects, Hinders);
}

// Takes mixtures that the two selectors above refuse, such as a skill that strengthens its own
// side and weakens the other.
bool MemberHasBuffDebuffSkill::Accepts(const Effects& effects) const {
  return !effects.empty() && seq::All(effects, [](const Effect& effect) {
    return Is<StateSkillEffect>(effect) || Is<ImmediateBuffSkillEffect>(effect) ||
           Is<ImmediateDebuffSkillEffect>(effect);
  });
}

// A skill that also deals damage is left out, even though it cures.
bool MemberHasCureAllDebuffSkill::Accepts(const Effects& effects) const {
  return seq::Any(effects, Is<CureAllDebuffSkillEffect>) && !seq::Any(effects, Is<DamageSkillEffect>);
}

bool MemberHasHPRecover::Accepts(const Effects& effects) const {
  return seq::Any(effects, Is<RecoverySkillEffect>) || seq::Any(effects, Gives<ContinueRecoveryUnitState>);
}

bool MemberHasImmSuddenDeath::Accepts(const Effects& effects) const {
  return seq::Any(effects, Is<ImmSuddenDeathSkillEffect>);
}

bool MemberHasResuscitationSkill::Accepts(const Effects& effects) const {
  return seq::Any(effects, Is<RevivalSkillEffect>);
}

// Without a dead unit nothing is accepted. The one-position summon is tested first and needs a
// dead unit at exactly its targetPosition; another summon is content with any dead unit.
bool MemberHasSummonSkill::Accepts(const Effects& effects) const {
  return seq::Any(DeadUnits(), [&](const UnitRef& unit) {
    return seq::Any(effects, [&](const Effect& effect) {
      const auto one = effect.As<SummonOneSkillEffect>();
      return one ? one->targetPosition == unit->unitData->position : Is<SummonSkillEffect>(effect);
    });
  });
}

bool Cures(const Effects& effects, const EffectClass& cure) {
  return seq::Any(effects, [&](const Effect& effect) {
    return Is<CureAllStateSkillEffect>(effect) || (effect && effect->Is(cure));
  });
}

// The pointer leads into ProbabilityList, so a later ListSet may leave it dangling.
SkillProbabily* SkillProbabilyList::GetbyTargetNum(int target_num) {
  const auto found = std::ranges::find(ProbabilityList, target_num, &SkillProbabily::TargetNum);
  return found == ProbabilityList.end() ? nullptr : &*found;
}

// A count that is not listed is left out and answered with false. The weight tables below rely on
// this, as they are written without asking which counts exist.
bool SkillProbabilyList::SettoTargetNum(int target_num, float value) {
  SkillProbabily* entry = GetbyTargetNum(target_num);
  if (entry) entry->Probability = value;
  return entry != nullptr;
}

void SkillProbabilyList::SetProbability() {
  if (IsFullset()) {
    int targetNum = 0;
    for (const float weight : {40, 20, 15, 15, 10}) SettoTargetNum(++targetNum, weight);
  } else if (GetbyTargetNum(1)) {
    whenHasSingleTargetSkill();
  } else {
    whenHasNoSingleTargetSkill();
  }
}

// Single targets get 70 and the other counts share 30. With the counts 1, 3 and 5 the weights are
// 70, 15 and 15. With count 1 alone it gets 100, and the division by zero others is not reached,
// because the loop skips that entry.
void SkillProbabilyList::whenHasSingleTargetSkill() {
  const int others = seq::Size(ProbabilityList) - 1;
  for (SkillProbabily& entry : ProbabilityList) {
    if (entry.TargetNum > 1) entry.Probability = 30 / static_cast<float>(others);
  }
  SettoTargetNum(1, others == 0 ? 100 : 70);
}

// The weights belong to the counts 2 to 5 and need not add up to 100 once some are missing. With
// the counts 3 and 5 they are 25 and 20, so 3 comes up in 25 of 45 draws.
void SkillProbabilyList::whenHasNoSingleTargetSkill() {
  int targetNum = 1;
  for (const float weight : {35, 25, 20, 20}) SettoTargetNum(++targetNum, weight);
}

// Judges each weight against the sum of those not yet passed over. Weights of 25 and 20 are tried
// as 25 out of 45, then 20 out of 20.
int SkillProbabilyList::Draw() const {
  float remaining = seq::Sum(ProbabilityList, [](const SkillProbabily& entry) { return entry.Probability; });
  for (const SkillProbabily& entry : ProbabilityList) {
    if (RandomTool::JudgeInPercentVariousRange(entry.Probability, 0, remaining)) return entry.TargetNum;
    remaining -= entry.Probability;
  }
  // Reached when rounding lets the last entry slip through, and for the empty list, whose default
  // entry gives 0.
  return seq::LastOrDefault(ProbabilityList).TargetNum;
}

bool AttackSkillSelector::Accepts(const Effects& effects) const { return seq::Any(effects, Is<DamageSkillEffect>); }

// The damage effect that Find returns decides the count for the whole skill. It can be used
// unchecked because Accepts lets only skills with a damage effect into UseList.
SharedList<SkillUseSet> AttackSkillSelector::Bucket(int targetNum) const {
  return seq::Where(UseList, [&](const auto& set) {
    return seq::Find(EffectsOf(*set->skillUse), Is<DamageSkillEffect>)->targetNum == targetNum;
  });
}

void AttackSkillSelector::Choose() {
  SkillProbabilyList weights;
  // Lists only the counts for which there is a skill, so that the draw cannot land on an empty
  // bucket. The weight of 0 is a placeholder until SetProbability.
  for (int targetNum = 1; targetNum <= seq::Size(kEvents); ++targetNum) {
    if (!Bucket(targetNum).empty()) weights.ListSet(targetNum, 0);
  }
  weights.SetProbability();
  const int targetNum = weights.Draw();
  // Possible although UseList is not empty: a skill whose targetNum lies outside 1 to 5 falls into
  // no bucket.
  if (targetNum == 0) return SendEvent(DoesNothaveSkillForThisPurpose);
  battleManager->CurrentUseSet = RandomTool::PickupAtRandom(Bucket(targetNum));
  SendEvent(kEvents[targetNum - 1]);
}

}  // namespace Lumo
