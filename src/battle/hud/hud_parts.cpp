#include "battle/hud/hud_parts.h"

#include "resource/sound/mdw_sound_mng.h"
#include "screen/widgets.h"

namespace Lumo {

void PlayBattleButtonSound() { MdwSoundMng::Instance()->PlaySe("battle_common", "battle_tap02"); }

ui::Node BattleButton(std::string text, Hue hue) {
  using namespace ui;
  const Node look =
      Stack({Label(std::move(text)).Bold().Align(Anchor::Center)}).Padding(18, 0).Background(Art::Button(hue));
  return Pressable(look, UiSound::Cue::None).Size(240, 60);
}

}  // namespace Lumo
