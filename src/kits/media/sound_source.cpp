#include "kits/media/sound_source.h"

#include <algorithm>
#include <deque>

#include "base/engine_log.h"
#include "base/seq.h"
#include "engine/routine/workers.h"
#include "kits/media/media_decoder.h"
#include "kits/media/mixer.h"

namespace Lumo {

namespace {

SharedList<CueSheet> registeredSheets;

// The clips played lately, by the bytes they were decoded from, so that a sound heard again soon (a button's, on every
// tap, or the music of a screen that comes back) is not decoded again, even from a sheet that was registered again.
class RecentClips {
 public:
  explicit RecentClips(size_t mostBytes) : mostBytes(mostBytes) {}

  // Null unless a clip was decoded lately from the same bytes, for the same length.
  std::shared_ptr<const AudioClip> Find(const std::string& wave, int lengthMs) {
    const auto found = std::ranges::find_if(
        entries, [&](const Entry& entry) { return entry.lengthMs == lengthMs && *entry.wave == wave; });
    if (found == entries.end()) return nullptr;
    std::rotate(found, found + 1, entries.end());
    return entries.back().clip;
  }

  void Keep(const std::shared_ptr<const std::string>& wave, int lengthMs, std::shared_ptr<const AudioClip> clip) {
    if (Find(*wave, lengthMs)) return;
    entries.push_back({wave, lengthMs, std::move(clip)});
    for (bytes += Bytes(entries.back()); bytes > mostBytes; entries.pop_front()) bytes -= Bytes(entries.front());
  }

 private:
  struct Entry {
    std::shared_ptr<const std::string> wave;
    int lengthMs = 0;
    std::shared_ptr<const AudioClip> clip;
  };

  static size_t Bytes(const Entry& entry) {
    return entry.wave->size() + (entry.clip->samples.capacity() * sizeof(float));
  }

  size_t mostBytes;
  std::deque<Entry> entries;  // the newest last
  size_t bytes = 0;
};

// Music is kept apart, so that a piece or two does not take the room of all the short sounds.
constexpr size_t kLongestShortClip = size_t{1} << 20;
RecentClips shortClips(size_t{8} << 20);
RecentClips longClips(size_t{16} << 20);

std::shared_ptr<const AudioClip> FindRecent(const std::string& wave, int lengthMs) {
  std::shared_ptr<const AudioClip> clip = shortClips.Find(wave, lengthMs);
  return clip ? clip : longClips.Find(wave, lengthMs);
}

void KeepRecent(const std::shared_ptr<const std::string>& wave, int lengthMs, std::shared_ptr<const AudioClip> clip) {
  const bool isShort = clip->samples.capacity() * sizeof(float) <= kLongestShortClip;
  (isShort ? shortClips : longClips).Keep(wave, lengthMs, std::move(clip));
}

// A codec works in blocks, so the table's length is the true one, and the one at which a loop is seamless.
AudioClip DecodeWave(const std::string& wave, int lengthMs) {
  AudioClip clip = DecodeSound(wave);
  if (clip.samples.empty()) throw std::runtime_error("the wave has no sound");
  const size_t frames = std::min<size_t>(clip.Frames(), static_cast<int64_t>(lengthMs) * clip.sampleRate / 1000);
  if (frames > 0) clip.samples.resize(frames * clip.channels);
  clip.samples.shrink_to_fit();  // it may be kept among the recent clips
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
  Cue* cue = sheet ? sheet->Find(cueName) : nullptr;
  if (!cue || !cue->wave) return Fail(cueName, cue ? "its wave is missing" : "no such cue");

  playback = Mixer::Play(
      {cueName, cue->category, cue->loop, std::max(startTime, 0) / 1000.0, attackTime / 1000, releaseTime / 1000});
  playback->SetVolume(volume);
  playback->SetPaused(isPaused);
  std::shared_ptr<const AudioClip> clip = cue->decoded.lock();
  if (!clip) clip = FindRecent(*cue->wave, cue->lengthMs);
  if (clip) {
    cue->decoded = clip;
    KeepRecent(cue->wave, cue->lengthMs, clip);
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
      Guard([this, clip, error, sheet, cueName = cue.name, wave = cue.wave, lengthMs = cue.lengthMs,
             waiting = std::weak_ptr(playback)] {
        if (waiting.expired()) return;
        if (!error->empty()) return Fail(cueName, *error);
        sheet->Find(cueName)->decoded = clip;
        KeepRecent(wave, lengthMs, clip);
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
