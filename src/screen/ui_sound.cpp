#include "screen/ui_sound.h"

#include "core/lumo_shell.h"
#include "engine/scene/host.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo::UiSound {

void Play(Cue cue) {
  static int64_t lastFrame = -1;
  if (cue == Cue::None || !LumoShell::Instance()->IsReadySoundSystem()) return;
  if (std::exchange(lastFrame, Time::FrameCount()) == Time::FrameCount()) return;
  // The packaged sheet is there before anything has been downloaded.
  MdwSoundMng::Instance()->PlaySeStreamingAssets("common", cue == Cue::Confirm ? "se_confirm" : "se_cancel");
}

}  // namespace Lumo::UiSound
