/*
 * Keeps the playbacks in the order they were started and sets the gain of each channel from its
 * category, its own volume and its envelope. Play lists a playback, Begin gives it a clip and
 * opens its channel, and Advance moves it on until it ends. The list holds weak pointers, so a
 * playback lives only as long as others hold it. The list and the categories are shared without a
 * lock, so the calls belong on one thread.
 */
#include "kits/media/mixer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/engine_log.h"
#include "base/error.h"
#include "base/files.h"
#include "base/json.h"

namespace Lumo {
namespace {

constexpr double LevelWindowSeconds = 1.0 / 30;

// References from GetCategory stay valid while categories are added, but not after the settings
// are registered or unregistered, which clears the map.
std::map<std::string, Mixer::Category> categories;

// A category of the sound settings, read through the record tables rather than a JSON library's templates here.
struct CategoryRow {
  std::string name;
  float volume = 1;
  int cueLimit = 0;
};
LUMO_RECORD(CategoryRow, void, name, volume, cueLimit);
LUMO_RECORD_TYPE(CategoryRow);

struct SoundSettings {
  std::vector<CategoryRow> categories;
};
LUMO_RECORD(SoundSettings, void, categories);
LUMO_RECORD_TYPE(SoundSettings);
std::vector<std::weak_ptr<Playback>> playbacks;

// Expired entries must go first, since making a shared pointer from one would throw. The result
// keeps the playbacks alive during the caller's loop, oldest first, which Play relies on.
std::vector<std::shared_ptr<Playback>> LivePlaybacks() {
  std::erase_if(playbacks, [](const auto& playback) { return playback.expired() || playback.lock()->HasEnded(); });
  return {playbacks.begin(), playbacks.end()};
}

}  // namespace

void Playback::Begin(std::shared_ptr<const AudioClip> decoded) {
  // A playback released while its clip was still being decoded has ended, and the late clip must
  // not start it.
  if (ended) return;
  clip = std::move(decoded);
  channel = std::make_unique<AudioChannel>(clip, position, options.loop, paused ? 0 : Gain());
  UpdateChannel();
}

float Playback::Level() const {
  if (!clip || ended || paused || clip->samples.empty()) return 0;
  // The position of a loop keeps growing, so it is wrapped: 23 seconds into a 10-second clip reads
  // from second 3.
  const auto first =
      static_cast<size_t>((options.loop ? std::fmod(position, clip->Seconds()) : position) * clip->sampleRate);
  const auto count = static_cast<size_t>(std::ceil(LevelWindowSeconds * clip->sampleRate));
  float sum = 0;
  for (size_t frame = first; frame < std::min(first + count, clip->Frames()); ++frame) {
    const float sample = clip->samples[frame * static_cast<size_t>(clip->channels)];
    sum += sample * sample;
  }
  // Only the first channel is measured. Dividing by the full window, 1,470 frames at 44,100 Hz,
  // counts what lies past the clip's end as silence.
  return std::sqrt(sum / static_cast<float>(count)) * volume * Envelope();
}

void Playback::SetVolume(float value) {
  volume = value;
  UpdateChannel();
}

void Playback::SetPaused(bool value) {
  paused = value;
  UpdateChannel();
}

void Playback::Advance(float seconds) {
  if (clip && !paused) {
    position += seconds;
    releaseLeft -= seconds;
    ended = (releasing && releaseLeft <= 0) || (!options.loop && position >= clip->Seconds());
  }
  // Runs even when time stands still, so that a changed category volume or mute reaches the
  // channel within a frame.
  UpdateChannel();
}

void Playback::Release() {
  releasing = true;
  releaseLeft = options.releaseSeconds;
  // Without a clip, while paused or with no release time there is nothing to fade, so it ends at
  // once.
  ended = !clip || paused || releaseLeft <= 0;
  UpdateChannel();
}

// With an attack of 0.2 seconds the factor is 0.5 after 0.1 seconds, counted from the start
// position. With 0.25 of 0.5 release seconds left, it is halved again. Neither division meets a
// zero: a zero attack skips the first, and a zero release has already ended.
float Playback::Envelope() const {
  const auto elapsed = static_cast<float>(position - options.startSeconds);
  const float attack = elapsed < options.attackSeconds ? elapsed / options.attackSeconds : 1;
  return ended ? 0 : releasing ? attack * releaseLeft / options.releaseSeconds : attack;
}

float Playback::Gain() const {
  const Mixer::Category& category = Mixer::GetCategory(options.category);
  return category.muted ? 0 : std::clamp(category.volume, 0.0F, 1.0F) * volume * Envelope();
}

void Playback::UpdateChannel() {
  if (ended) channel.reset();
  if (channel) channel->Set(Gain(), paused);
}

void Mixer::RegisterSettings(const std::string& path) {
  categories.clear();
  try {
    for (const CategoryRow& row : Json::Read<SoundSettings>(ReadFile(path).value_or("")).categories) {
      if (row.name.empty()) throw FormatError("a category without its name");
      categories[row.name] = {row.volume, false, row.cueLimit};
    }
  } catch (const std::exception& error) {
    EngineLog::Error("[Mixer] Cannot read the sound settings " + path + ": " + error.what());
  }
}

void Mixer::UnregisterSettings() { categories.clear(); }

Mixer::Category& Mixer::GetCategory(const std::string& name) { return categories[name]; }

std::shared_ptr<Playback> Mixer::Play(Playback::Options options) {
  if (const int limit = GetCategory(options.category).cueLimit; limit > 0) {
    auto rivals = LivePlaybacks();
    std::erase_if(rivals,
                  [&](const auto& rival) { return rival->releasing || rival->options.category != options.category; });
    // Makes room for the new playback: with a limit of 3 and 4 rivals, the two oldest are released
    // and two remain. Those already fading were left out of the count.
    for (size_t i = 0; i + static_cast<size_t>(limit) <= rivals.size(); ++i) rivals[i]->Release();
  }
  auto playback = std::make_shared<Playback>(std::move(options));
  playbacks.push_back(playback);
  return playback;
}

void Mixer::Advance(float seconds) {
  for (const auto& playback : LivePlaybacks()) playback->Advance(seconds);
}

std::vector<std::string> Mixer::Audible() {
  std::vector<std::string> names;
  for (const auto& playback : LivePlaybacks())
    if (playback->clip && !playback->paused && playback->Gain() > 0) names.push_back(playback->options.name);
  return names;
}

}  // namespace Lumo
