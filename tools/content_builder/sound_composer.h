// Turns one line of a sound script into samples. content/sounds/README.md describes the notation.
#pragma once

#include "sound_script.h"
#include "sound_synth.h"

namespace Lumo::Synth {

// Notes on instruments, from the word at `firstWord` to the line's end.
Samples ComposeEffect(const ScriptLine& line, size_t firstWord);

// A looping piece over the line's key, tempo and chords.
Samples ComposeMusic(const ScriptLine& line);

// One blip for each character of `words`, around the speaker's note.
Samples ComposeVoice(const ScriptLine& line, const std::string& words, const std::string& speakerNote);

}  // namespace Lumo::Synth
