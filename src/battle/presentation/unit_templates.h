// The factories of the battle's bundled templates. A bundle names one and gives its parameters.
#pragma once

#include "engine/scene/catalogue.h"

namespace Lumo {

// Parameters: skeleton (a rig of the bundle), height, element (fire, water...) and attack (direct, wide or shoot).
// Optional: appear (dash, fade or a motion's name), disappear (dissolve, noise, fade, run or a motion's name), and
// appeal (the motion for a tap in the menus).
ui::Node AllyUnitTemplate(const TemplateArgs& args);
ui::Node EnemyUnitTemplate(const TemplateArgs& args);

// The bundle's sprite "picture", hung behind the field with its horizon just above the units' feet.
ui::Node BattleBackgroundTemplate(const TemplateArgs& args);
// The bundle's sprite that is named like the template, with "_icon" added.
ui::Node StateIconTemplate(const TemplateArgs& args);

}  // namespace Lumo
