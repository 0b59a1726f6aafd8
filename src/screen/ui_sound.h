// The confirm and cancel sounds. A frame plays only the first one asked for, so a button and its handler may both ask.
#pragma once

namespace Lumo::UiSound {

enum class Cue { None, Confirm, Cancel };

void Play(Cue cue);
inline void PlayConfirm() { Play(Cue::Confirm); }
inline void PlayCancel() { Play(Cue::Cancel); }

}  // namespace Lumo::UiSound
