// The factories of the skills' bundled templates. Each takes the parameter element (fire, water...).
#pragma once

#include "engine/scene/catalogue.h"

namespace Lumo {

// The user's own figure gathers power, the bundle's sprite "portrait" sweeps in with the skill's name, and the blow
// falls on the targets. With side=enemy it plays from right to left.
ui::Node CutinTemplate(const TemplateArgs& args);
// The same, with a clip that raises every event there is. Its parameters movie and jingle name what two of them play.
ui::Node ShowcaseCutinTemplate(const TemplateArgs& args);
ui::Node MultiTargetTemplate(const TemplateArgs& args);

}  // namespace Lumo
