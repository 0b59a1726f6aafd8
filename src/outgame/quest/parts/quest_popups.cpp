/*
 * Fills the side quest popup and keeps its action until OK is tapped, and advances the shared
 * plant wave once per frame.
 */
#include "outgame/quest/parts/quest_popups.h"

#include <cmath>

#include "core/localize/localize_manager.h"
#include "engine/scene/host.h"
#include "screen/show_picture.h"

namespace Lumo {

void PopupSideQuest::SetUI(const std::string& imagePath, const std::string& name, bool isRemain, Callback<> action) {
  actionOk = std::move(action);
  textSceneName->SetText(name);
  textDescription->SetText(Localize(isRemain ? "このクエスト(回想)に移動しますか？" : "このクエストに移動しますか？"));
  ShowPicture(imageScene, imagePath);
}

void PlantGlobalProperty::OnFrame() {
  const auto sway = [](float& phase, float speed) {
    phase += speed * Time::Delta();
    // Two full periods are taken off, so the sine doesn't jump: 6.3 becomes about -6.266. This
    // keeps the phase small.
    if (std::abs(phase) > RepeatThreshold) phase -= std::copysign(2 * RepeatThreshold, phase);
    return std::sin(phase);
  };
  PlantWave = Vec2{sway(currentWave.x, waveSpeed.x), sway(currentWave.y, waveSpeed.y)} * waveStrength;
}

}  // namespace Lumo
