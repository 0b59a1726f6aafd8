// One side's skill slots, and the recast: the wait that they share at the start and after each of the side's skills.
#pragma once

#include "battle/skill/skill_slot.h"
#include "battle/skill/skill_turn_state.h"

namespace Lumo {

class SkillGroupController : public Component {
 public:
  static constexpr float FIRST_RECAST_TIME = 1;
  static constexpr float BATTLE_RECAST_TIME = 7;

  virtual void Init() = 0;
  bool IsRecast() const { return IsRecasting; }
  void RecastStart(bool isFirst);
  // Gives the slot's controllers the unit and its skills, in order.
  static void setSkillData(const SkillSlot& slot, const UnitRef& unit);

  std::vector<Ref<SkillUseController>> AllControllers() const;
  // What this frame counts for cool-downs and the recast.
  float ChargeSeconds() const;

  Shared<const SkillTurnState> turn;    // the battle's, bound by BattleHud
  SharedList<SkillSlot> skillSlotList;  // by unit position
  float RecastTime = 0;
  float RecastPassTime = 0;
  bool IsRecastStop = false;
  bool IsRecasting = false;  // the side's recast runs, and its skills wait

 protected:
  virtual void recastWork();
  virtual void startRecast();
  virtual void endRecast() = 0;
  static void startRecastWork(SkillUseController& slot);

 private:
  void OnFrame() override { recastWork(); }
};

}  // namespace Lumo
