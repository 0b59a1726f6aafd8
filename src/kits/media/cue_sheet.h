// A named bank of sounds. Its cue data (.acb) is a ZIP with the table "sheet.json"; the waves are members of that ZIP
// or of the optional wave bank (.awb).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Lumo {

struct Cue {
  std::string name;
  std::string category;
  bool loop = false;
  int lengthMs = 0;
  std::shared_ptr<const std::string> wave;  // still encoded; none when its file is missing
  std::weak_ptr<const AudioClip> decoded;   // shared by the plays that overlap
};

struct CueSheet {
  // A missing wave bank is no fault. Missing or damaged cue data is logged and gives a sheet without cues.
  static CueSheet Load(const std::string& name, const std::string& acbFile, const std::string& awbFile);

  Cue* Find(const std::string& cueName);

  std::string name;
  std::vector<Cue> cues;
};

}  // namespace Lumo
