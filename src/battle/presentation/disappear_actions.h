// How a beaten unit leaves the field, once it announces that it leaves (unit/unit_signals.h): a look that the modes
// wait for, as they wait for a beaten enemy that stays to end its last words. Each kind ends with the unit's object
// inactive and its figure as it was, so that it can be summoned again.
#pragma once

#include <string>

#include "battle/data/unit_list.h"
#include "engine/ui/node.h"

namespace Lumo {

class UnitManager;

class DisappearAction : public Component {
 public:
  void StartAction(const UnitRef& unit);
  // Stops an exit that is under way, for a unit that comes back before it has gone.
  void Cancel();

  bool isDuringAction = false;

 protected:
  virtual Routine Disappear() = 0;
  // Undoes what Disappear did to the figure.
  virtual void Restore() {}
  Routine WaitForVoice() const;

  UnitRef actionUnit;

 private:
  Routine Run();
  void disappearEnd();

  RoutineHandle running;
};

class FadeoutDisappearAction : public DisappearAction {
 public:
  float DisappearDuration = 1;
  Color deadColor = Color::White();

 private:
  Routine Disappear() override;
  void Restore() override;
};

struct DissolveEffectParameter {
  float DeadEffectAppearPt = 0.4f;  // how much of the figure is left when the dust rises
  ui::Node DeadEffect;              // none: the common dust
  float DisappearSpeed = 1;
};

class DissolveDisappearAction : public DisappearAction {
 public:
  DissolveEffectParameter GetEffectParameter() const { return parameter; }
  void SetEffectParameter(DissolveEffectParameter value) { parameter = std::move(value); }

 protected:
  virtual void OnStartDustEffect() {}

 private:
  Routine Disappear() override;
  void Restore() override;
  void RaiseDust();

  DissolveEffectParameter parameter;
};

class NoiseDisappearAction : public DissolveDisappearAction {};

// A raid boss takes its followers with it.
class SpecialDisappearAction : public DissolveDisappearAction {
 public:
  UnitList followerUnitList;

 private:
  void OnStartDustEffect() override;
};

// Runs away.
class HumanoidDisappearAction : public DisappearAction {
 public:
  static constexpr float BackDistance = 1200;

 private:
  Routine Disappear() override;
  void Restore() override;
};

class MotionDisappearAction : public DisappearAction {
 public:
  std::string disappearMotionName;
  float waitSecondsBeforeMotion = 0;
  float waitSecondsAfterMotion = 0;

 private:
  Routine Disappear() override;
};

// Whether a unit of the side is still leaving the field, or is a beaten enemy that stays on it and still speaks.
bool IsDuringDisappearAction(const UnitManager& side);

}  // namespace Lumo
