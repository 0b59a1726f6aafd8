// The pieces that a quest's scene and the tutorial's are dressed with.
#pragma once

#include <string>

#include "battle/data/stage_data.h"
#include "engine/ui/node.h"

namespace Lumo {

class Animator;
class BattleManager;
class WaveNumber;

// Sorting orders of the modes' canvases, between those of the HUD.
namespace StageOrder {
inline constexpr int kWaveCutin = 900, kBanner = 1000, kTutorial = 1100, kLoading = 1900;
}

namespace ui {

// Binds the battle's LoadingScreen and LoadingTips.
Node LoadingCover(BattleManager& battle);
// Gives the scene the two state graphs that choose skills: auto mode's and the enemies' conditions.
Node WithSkillGraphs(Node scene, BattleManager& battle);
// Large outlined letters of a cut-in.
Node Lettering(std::string text, Color color);
// The numbered cut-in of a wave ("WAVE n/m", the states normal_in and normal_out) and that of the last wave, whose
// title is `finalTitle` (final_in and final_out), on a canvas of their own.
Node WaveCutins(Ref<Animator>& normal, Ref<Animator>& final, Ref<WaveNumber>& current, Ref<WaveNumber>& max,
                const std::string& finalTitle);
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
