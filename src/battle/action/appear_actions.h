// How a unit enters the field. Its template carries one of the three kinds, or none.
#pragma once

#include <string>

#include "battle/data/unit_list.h"
#include "core/signal.h"
#include "engine/scene/component.h"

namespace Lumo {

class GeneralUnitController;
class UnitManager;

class AppearAction : public Component {
 public:
  // isDuringAction holds until the unit stands in its place.
  void StartAction(const UnitRef& unit, float waitTime);
  // For a battle that resumes without entrances: the unit is simply there.
  virtual void Skip() {}

  // A unit begins its entrance, and stands in its place alive after it. Its status panel on the HUD, where it may hide,
  // hides meanwhile.
  static inline Signal<GeneralUnitController&> OnEntering;
  static inline Signal<GeneralUnitController&> OnEntered;

  bool isDuringAction = false;

 protected:
  virtual Routine Appear() = 0;
  void StopAction();

  UnitRef actionUnit;
  float appearWaitTime = 0;

 private:
  Routine Run();
};

// The unit is invisible from its creation until this has run.
class FadeinAppearAction : public AppearAction {
 public:
  void Skip() override { SetAlpha(baseAlpha); }

  float AappearDuration = 1;

 private:
  void OnCreate() override;
  Routine Appear() override;
  void SetAlpha(float alpha);

  float baseAlpha = 1;
};

// Dashes in from its own edge of the screen.
class HumanoidAppearAction : public AppearAction {
 public:
  static constexpr float DashDistance = 1200;

 private:
  Routine Appear() override;
};

class MotionAppearAction : public AppearAction {
 public:
  std::string appearMotionName;
  float waitSecondsBeforeMotion = 0;
  float waitSecondsAfterMotion = 0;

 private:
  Routine Appear() override;
};

// Starts the entrances of all the units, each enemy a little after the one before; with `staggerAllies`, each ally too.
// It ends shortly after the last one has arrived.
Routine AppearTogether(UnitList units, bool staggerAllies);

// Whether a unit of the side is still entering the field.
bool IsDuringAppearAction(const UnitManager& side);

}  // namespace Lumo
