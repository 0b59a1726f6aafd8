// The templates of the character renderer.
#pragma once

#include "engine/scene/catalogue.h"

namespace Lumo::CharacterLayout {

// The texture pool and the render spots. One must exist before the first character.
ui::Node Stage();

ui::Node OffScreenRenderer();
ui::Node MeshRenderer();
ui::Node CanvasRenderer();
ui::Node Container(const TemplateArgs& args);

}  // namespace Lumo::CharacterLayout
