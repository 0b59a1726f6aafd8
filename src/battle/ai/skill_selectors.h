// The actions that choose a skill. Each looks through the acting side's charged skills for its kind, and leaves its
// pick in BattleManager::CurrentUseSet.
#pragma once

#include <string>
#include <vector>

#include "battle/ai/checker_base.h"
#include "battle/effect/cure_effects.h"

namespace Lumo {

class SkillUseController;

class MemberHasXXSkill : public CheckerBase {
 public:
  using Effects = SharedList<SkillEffect>;

  MemberHasXXSkill();
  ~MemberHasXXSkill() override;
  void OnEnter() override;

  std::string HasSkillForThisPurpose = "HasSkillForThisPurpose";
  std::string DoesNothaveSkillForThisPurpose = "DoesNothaveSkillForThisPurpose";

 protected:
  virtual bool Accepts(const Effects& effects) const = 0;
  virtual void setList(const UnitRef& unit, const Ref<SkillUseController>& sp);
  // Picks from UseList, which is not empty, and sends the answer.
  virtual void Choose();
  Ref<SkillUseController> SearchSPAttack(const UnitRef& unit, int slot_num) const;
};

#define SELECTOR(Name)                                   \
  class Name : public MemberHasXXSkill {                 \
    bool Accepts(const Effects& effects) const override; \
  }
SELECTOR(MemberHasBuffSkill);
SELECTOR(MemberHasDebuffSkill);
SELECTOR(MemberHasBuffDebuffSkill);
SELECTOR(MemberHasCureAllDebuffSkill);
SELECTOR(MemberHasHPRecover);
SELECTOR(MemberHasImmSuddenDeath);
SELECTOR(MemberHasResuscitationSkill);
SELECTOR(MemberHasSummonSkill);
#undef SELECTOR

// Whether the effects hold that cure, or the cure of every ailment.
bool Cures(const MemberHasXXSkill::Effects& effects, const EffectClass& cure);

// Compiled once, for the cures below, in skill_selectors.cpp.
template <class Cure>
class MemberHasCureSkill : public MemberHasXXSkill {
  bool Accepts(const Effects& effects) const override;
};

using MemberHasCureBurnSkill = MemberHasCureSkill<CureBurnSkillEffect>;
using MemberHasCureCharmSkill = MemberHasCureSkill<CureCharmSkillEffect>;
using MemberHasCureDarknessSkill = MemberHasCureSkill<CureDarknessSkillEffect>;
using MemberHasCureDeepDarknessSkill = MemberHasCureSkill<CureDeepDarknessSkillEffect>;
using MemberHasCureMadnessSkill = MemberHasCureSkill<CureMadnessSkillEffect>;
using MemberHasCureParalysisSkill = MemberHasCureSkill<CureParalysisSkillEffect>;
using MemberHasCurePoisonSkill = MemberHasCureSkill<CurePoisonSkillEffect>;
using MemberHasCureProvokeSkill = MemberHasCureSkill<CureProvokeSkillEffect>;
using MemberHasCureSilenceSkill = MemberHasCureSkill<CureSilenceSkillEffect>;
using MemberHasCureSleepSkill = MemberHasCureSkill<CureSleepSkillEffect>;
using MemberHasCureStunSkill = MemberHasCureSkill<CureStunSkillEffect>;
using MemberHasCureSuddenDeathSkill = MemberHasCureSkill<CureSuddenDeathSkillEffect>;

extern template class MemberHasCureSkill<CureBurnSkillEffect>;
extern template class MemberHasCureSkill<CureCharmSkillEffect>;
extern template class MemberHasCureSkill<CureDarknessSkillEffect>;
extern template class MemberHasCureSkill<CureDeepDarknessSkillEffect>;
extern template class MemberHasCureSkill<CureMadnessSkillEffect>;
extern template class MemberHasCureSkill<CureParalysisSkillEffect>;
extern template class MemberHasCureSkill<CurePoisonSkillEffect>;
extern template class MemberHasCureSkill<CureProvokeSkillEffect>;
extern template class MemberHasCureSkill<CureSilenceSkillEffect>;
extern template class MemberHasCureSkill<CureSleepSkillEffect>;
extern template class MemberHasCureSkill<CureStunSkillEffect>;
extern template class MemberHasCureSkill<CureSuddenDeathSkillEffect>;

struct SkillProbabily {
  int TargetNum = 0;
  float Probability = 0;  // a weight
};

// The weights of the target counts for which a side has an attack ready.
struct SkillProbabilyList {
  void ListSet(int target_num, float probability) { ProbabilityList.push_back({target_num, probability}); }
  SkillProbabily* GetbyTargetNum(int target_num);
  bool SettoTargetNum(int target_num, float value);
  bool IsFullset() const { return ProbabilityList.size() > 4; }
  void SetProbability();
  // A target count, or 0 for the empty list.
  int Draw() const;

  std::vector<SkillProbabily> ProbabilityList;

 private:
  void whenHasSingleTargetSkill();
  void whenHasNoSingleTargetSkill();
};

// Draws a number of targets first, and then one of the attacks with that many.
class AttackSkillSelector : public MemberHasXXSkill {
 public:
  // By target count, from 1.
  static constexpr const char* kEvents[] = {"SingleTarget", "TwoTarget", "ThreeTarget", "FourTarget", "AllTarget"};

 private:
  bool Accepts(const Effects& effects) const override;
  void Choose() override;
  SharedList<SkillUseSet> Bucket(int targetNum) const;
};

}  // namespace Lumo
