/*
 * Builds small pieces for the battle's controls; the callers place them, keep hold of them and
 * show them.
 */
#include "battle/hud/hud_parts.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/widgets.h"

namespace Lumo {

void PlayBattleButtonSound() { MdwSoundMng::Instance()->PlaySe("battle_common", "battle_tap02"); }

ui::Node BattleButton(std::string text, Hue hue) {
  using namespace ui;
  const Node look =
      Stack({Label(std::move(text)).Bold().Align(Anchor::Center)}).Padding(18, 0).Background(Art::Button(hue));
  // The press makes no sound of its own, so that the handler's PlayBattleButtonSound is not
  // doubled.
  return Pressable(look, UiSound::Cue::None).Size(240, 60);
}

ui::Node Pulsing(ui::Node part, float seconds) {
  return part.Do(Fading(1, 0.35f, seconds, {.style = TweenStyle::PingPong}));
}

ui::Node Blink(ui::Node part, float seconds) {
  // Alpha reaches 0 just as the scale reaches 1.35, so nothing is left to see at the end.
  return part
      .Do(Animating(AnimatorGraph().State("Play", AnimationClip(seconds)
                                                      .Alpha("", {{0, 1}, {seconds, 0}})
                                                      .Scale("", {{0, 1}, {seconds, 1.35f, Ease::OutQuad}}))))
      .Hidden();
}

// The negative inset carries the glow 8 units past each edge.
ui::Node Rim(Color color) { return ui::Image(Art::Highlight()).Tint(color).Inset(-8); }

}  // namespace Lumo
