// Chooses and plays the characters' voices outside battle.
#pragma once

#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {

struct VoiceCallLogic {
  // False when no such voice has been downloaded.
  static bool StartCompanyNameVoice() {
    Unbuilt();
    return false;
  }
  static void StartCompanyNameVoiceNoMasterFixVoice() {
    Unbuilt();
    MdwSoundMng::Instance()->PlayVoiceStreamingAssets("Title/TitleAldric2", "vo_001002_03");
  }
};

}  // namespace Lumo
