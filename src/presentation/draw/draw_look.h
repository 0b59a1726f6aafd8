// What the presentations of draws and acquisitions have in common.
#pragma once

#include "theme/theme.h"

namespace Lumo::DrawLook {

// Over the header and under the popups. A presentation uses orders up to 300 above it.
inline constexpr int kOrder = ui::DrawOrder::kPopup - 1000;

Color RarityColor(int rarity);
Shared<Sprite> CardBack();
// The dark sky, which takes every tap.
ui::Node NightSky();
ui::Node TurningRays(Color color, float size);
// Sparks that fly out each time it is activated.
ui::Node Burst(Color color, float reach);
ui::Node TouchPrompt(const std::string& text = "タップして進む");
ui::Node MessageWindow(Ref<UiText>& text);

}  // namespace Lumo::DrawLook
