/*
 * Plays a queue of movie files, with a worker opening each one and the main thread showing it.
 * OpenNextFile starts the worker, OnOpened takes over the result and shows the first picture, and
 * BeginPlaying starts the clock and the sound. From then on OnFrame decodes up to the picture that
 * is due and moves to the next file when one runs out. Failures meet in Fail, which stops playback
 * and leaves the status at Error.
 */
#include "kits/media/movie_player.h"

#include "base/files.h"
#include "engine/routine/workers.h"
#include "engine/scene/host.h"
#include "kits/media/mixer.h"

namespace Lumo {

namespace {

constexpr const char* SoundCategory = "se_04";

}  // namespace

// Filled by a worker, and the main thread's alone from then on.
struct MoviePlayer::Opened {
  std::string path;
  std::unique_ptr<MovieDecoder> pictures;
  std::shared_ptr<const AudioClip> soundTrack;
  std::string error;

  void Open() {
    try {
      const std::optional<std::string> bytes = ReadFile(path);
      if (!bytes) throw std::runtime_error("no such file");
      soundTrack = std::make_shared<AudioClip>(DecodeSound(*bytes));
      pictures = std::make_unique<MovieDecoder>(*bytes);
      // The first picture is decoded here, so OnOpened can show it at once and count it as frame
      // 0.
      if (!pictures->NextFrame()) throw std::runtime_error("it has no pictures");
    } catch (const std::exception& failure) {
      error = failure.what();
    }
  }
};

ui::Node MoviePlayer::Layout() { return ui::Image().As(display); }

void MoviePlayer::SetFile(const std::string& localPath, SetMode mode) {
  if (mode == SetMode::New) {
    Stop();
    files.clear();
  }
  files.push_back(localPath);
}

void MoviePlayer::Prepare() {
  // A file that is being opened, is ready or is playing is left alone, so Play can call this each
  // time.
  if (IsEnd()) OpenNextFile();
}

void MoviePlayer::Play() {
  Prepare();
  // While the worker is still busy this only notes the wish, and OnOpened then starts playing.
  isPlayRequested = true;
  if (status == Status::Ready) BeginPlaying();
}

void MoviePlayer::Pause(bool paused) {
  isPaused = paused;
  if (sound) sound->SetPaused(paused);
}

void MoviePlayer::Stop() {
  // Letting go of `movie` also makes a result that is still on its way count as stale. The queued
  // files stay.
  movie.reset();
  sound.reset();
  status = Status::Stop;
  isPlayRequested = isPaused = false;
}

void MoviePlayer::OpenNextFile() {
  movie = std::make_shared<Opened>();
  movie->path = files.empty() ? moviePath : files.front();
  // A file leaves the queue as it is opened, so playing again with an empty queue opens moviePath.
  if (!files.empty()) files.pop_front();
  info.reset();
  status = Status::Prep;
  // The worker's share keeps the data alive even after Stop, and the comparison drops a result
  // that Stop or a newer file has overtaken.
  Workers::Run([opening = movie] { opening->Open(); }, Guard([this, opening = movie] {
                 if (movie == opening) OnOpened();
               }));
}

void MoviePlayer::OnOpened() {
  if (!movie->error.empty()) return Fail(movie->error);
  info = movie->pictures->Info();
  position = 0;
  shownFrame = 0;
  status = Status::Ready;
  ShowFrame();
  // The status is checked again because ShowFrame may have failed and set Error.
  if (isPlayRequested && status == Status::Ready) BeginPlaying();
}

void MoviePlayer::BeginPlaying() {
  status = Status::Playing;
  sound = Mixer::Play({.name = movie->path, .category = SoundCategory});
  // Comes before Begin, so that a paused movie's channel opens silent.
  sound->SetPaused(isPaused);
  sound->Begin(movie->soundTrack);
}

void MoviePlayer::OnFrame() {
  if (status != Status::Playing || isPaused) return;
  try {
    Advance(Time::UnscaledDelta());
  } catch (const std::runtime_error& failure) {
    Fail(failure.what());
  }
}

void MoviePlayer::Advance(float seconds) {
  position += seconds;
  // At 30000/1001 frames a second, 0.1 seconds gives 2.997, so frame 2 is due. After a slow frame
  // the loop decodes the pictures in between without showing them, as each builds on the decoder's
  // state.
  const auto dueFrame = static_cast<int64_t>(position * info->framerateN / info->framerateD);
  if (dueFrame == shownFrame) return;
  for (; shownFrame < dueFrame; ++shownFrame) {
    if (movie->pictures->NextFrame()) continue;
    if (!files.empty()) return OpenNextFile();
    Stop();
    // Set after Stop, which would overwrite it.
    status = Status::PlayEnd;
    return;
  }
  ShowFrame();
}

void MoviePlayer::ShowFrame() {
  if (!display) display = GetComponent<UiImage>();
  if (!display) return;
  try {
    Bitmap picture{info->width, info->height, movie->pictures->Rgba()};
    // The sprite keeps showing the same texture, so later pictures only replace its content.
    if (texture) return texture->Update(std::move(picture));
    texture = Texture::FromBitmap(std::move(picture));
    display->SetSprite(Sprite::Of(texture));
  } catch (const std::runtime_error& failure) {
    Fail(failure.what());
  }
}

void MoviePlayer::Fail(const std::string& reason) {
  // The text is put together before Stop, which drops `movie`, and `reason` may be a string inside
  // it.
  lastError = "[MoviePlayer] Cannot play " + movie->path + ": " + reason;
  if (isFailureLogged) EngineLog::Error(lastError);
  Stop();
  status = Status::Error;
}

}  // namespace Lumo
