// The pieces that a quest's scene and the tutorial's are dressed with.
#pragma once

#include <string>

#include "battle/data/stage_data.h"
#include "engine/ui/node.h"

namespace Lumo {

class BattleManager;

// Sorting orders of the modes' canvases, between those of the HUD.
namespace StageOrder {
inline constexpr int kWaveCutin = 900, kBanner = 1000, kTutorial = 1100, kLoading = 1900;
}

namespace ui {

// Binds the battle's LoadingScreen and LoadingTips.
Node LoadingCover(BattleManager& battle);
// An Animator that covers the field, with the states NAME_in and NAME_out.
Node WaveCutin(const std::string& name, Node title, Color accent);
// An Animator with a TouchLoadingEvent, which plays when it is activated.
Node ResultBanner(bool isVictory, Callback<> onTap);
// An Animator: the box falls, glitters and flies off.
Node TreasureBox(QuestDropRewardData::BoxType type);
// A plate of the HUD's top left corner.
Node CounterPlate(std::string name, Node value);

}  // namespace ui
}  // namespace Lumo
