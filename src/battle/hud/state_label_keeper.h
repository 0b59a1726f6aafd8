// A state's label: the name of a state that a unit receives, which rises over the unit above its damage and healing
// figures as the rules announce it (EffectSignals::OnStateReceived), and keeps clear of the HUD.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class Camera;
class GeneralUnitController;

// Keeps a state's label clear of the HUD, as the damage figures are kept clear of the skill's name. The label rises
// over its unit in the battle's world, where the camera zooming in for a skill may carry it under a name plate, a
// counter or the skill's name: there it stops, just below what it would cover, and goes on rising once that has gone.
// A label that no drop can clear, or that its unit's figures stand on, is left undrawn in that frame. Labels of units
// side by side are kept apart as their figures are: a label steps aside from those of other units drawn before it.
class StateLabelKeeper : public Component {
 public:
  // The label that names a state as a unit receives it, rising over the unit, for the key of each state that has an
  // icon; null for any other key.
  static ui::Node Label(const std::string& key);
  // Shows the label of a state that the unit received; the HUD's figures listen for it.
  static void Show(const GeneralUnitController& unit, const std::string& effectType);

 private:
  static constexpr int kMaxTries = 4;  // each drop clears one row of the HUD

  void OnLateFrame() override;
  bool FindBattleParts();
  std::optional<Rect> OnScreen();  // in the HUD's units
  // How far down the label must go, in its own units, to clear the HUD it covers now; none when it covers nothing.
  std::optional<float> DropClearOfHud();
  bool CoversOwnFigures();
  // Steps aside, at a smaller size where it must, from the other units' labels placed in this frame; false where it
  // finds no place.
  bool StepAsideFromOtherLabels();

  Ref<Camera> camera;         // the battle's
  Ref<SceneObject> hudParts;  // the HUD's panels, plates and buttons
  Ref<SceneObject> figures;   // its unit's damage and healing figures
  Ref<SceneObject> unit;      // the unit it rises over
  float drop = 0;             // how far the label stands below its rise, which only grows
  float aside = 0;            // how far it stepped sideways in the last frame
  Vec3 placed;                // where it was left in the last frame
};

}  // namespace Lumo
