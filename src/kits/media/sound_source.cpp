#include "kits/media/sound_source.h"

#include "base/engine_log.h"
#include "base/seq.h"
#include "engine/routine/workers.h"
#include "kits/media/media_decoder.h"
#include "kits/media/mixer.h"

namespace Lumo {

namespace {

SharedList<CueSheet> registeredSheets;

// A codec works in blocks, so the table's length is the true one, and the one at which a loop is seamless.
AudioClip DecodeWave(const std::string& wave, int lengthMs) {
  AudioClip clip = DecodeSound(wave);
  if (clip.samples.empty()) throw std::runtime_error("the wave has no sound");
  const size_t frames = std::min<size_t>(clip.Frames(), static_cast<int64_t>(lengthMs) * clip.sampleRate / 1000);
  if (frames > 0) clip.samples.resize(frames * clip.channels);
  return clip;
}

}  // namespace

void MdwAudioRoot::AddCueSheet(const std::string& name, const std::string& acbFile, const std::string& awbFile) {
  RemoveCueSheet(name);
  registeredSheets.push_back(MakeShared<CueSheet>(CueSheet::Load(name, acbFile, awbFile)));
}

void MdwAudioRoot::RemoveCueSheet(const std::string& name) { seq::Remove(registeredSheets, GetCueSheet(name)); }

Shared<CueSheet> MdwAudioRoot::GetCueSheet(const std::string& name) {
  return seq::Find(registeredSheets, [&](const auto& sheet) { return sheet->name == name; });
}

SharedList<CueSheet> MdwAudioRoot::CueSheets() { return registeredSheets; }

void MdwAudioRoot::OnDestroy() { registeredSheets.clear(); }

void MdwSoundSource::Play(const std::string& cueName) {
  Stop();
  const Shared<CueSheet> sheet = MdwAudioRoot::GetCueSheet(cueSheet);
  const Cue* cue = sheet ? sheet->Find(cueName) : nullptr;
  if (!cue || !cue->wave) return Fail(cueName, cue ? "its wave is missing" : "no such cue");

  playback = Mixer::Play(
      {cueName, cue->category, cue->loop, std::max(startTime, 0) / 1000.0, attackTime / 1000, releaseTime / 1000});
  playback->SetVolume(volume);
  playback->SetPaused(isPaused);
  if (const auto clip = cue->decoded.lock()) {
    playback->Begin(clip);
  } else {
    Decode(sheet, *cue);
  }
}

void MdwSoundSource::Decode(const Shared<CueSheet>& sheet, const Cue& cue) {
  const auto clip = std::make_shared<AudioClip>();
  const auto error = std::make_shared<std::string>();
  Workers::Run(
      [clip, error, wave = cue.wave, lengthMs = cue.lengthMs] {
        try {
          *clip = DecodeWave(*wave, lengthMs);
        } catch (const std::exception& failure) {
          *error = failure.what();
        }
      },
      Guard([this, clip, error, sheet, cueName = cue.name, waiting = std::weak_ptr(playback)] {
        if (waiting.expired()) return;
        if (!error->empty()) return Fail(cueName, *error);
        sheet->Find(cueName)->decoded = clip;
        playback->Begin(clip);
      }));
}

void MdwSoundSource::Fail(const std::string& cueName, const std::string& reason) {
  EngineLog::Error("[MdwSoundSource] Cannot play " + cueName + " of " + cueSheet + ": " + reason);
  playback.reset();
  hasFailed = true;
}

void MdwSoundSource::Stop() {
  playback.reset();
  hasFailed = false;
}

void MdwSoundSource::Pause(bool paused) {
  isPaused = paused;
  if (playback) playback->SetPaused(paused);
}

void MdwSoundSource::SetVolume(float value) {
  volume = value;
  if (playback) playback->SetVolume(value);
}

MdwSoundSource::Status MdwSoundSource::GetStatus() const {
  if (!playback) return hasFailed ? Status::Error : Status::Stop;
  if (playback->HasEnded()) return Status::PlayEnd;
  return playback->HasBegun() ? Status::Playing : Status::Prep;
}

int64_t MdwSoundSource::TimeMs() const { return playback ? static_cast<int64_t>(playback->Seconds() * 1000) : 0; }

float MdwSoundSource::Level() const { return playback ? playback->Level() : 0; }

}  // namespace Lumo
