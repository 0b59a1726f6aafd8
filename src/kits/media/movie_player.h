// Plays movie files on the game's unscaled clock and shows them in the UiImage of the same object.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/node.h"
#include "kits/media/media_decoder.h"

namespace Lumo {

class Playback;

class MoviePlayer : public Component {
 public:
  enum class Status { Stop, Prep, Ready, Playing, PlayEnd, Error };
  // New replaces whatever was given before; Append plays the file after it.
  enum class SetMode { New, Append };

  // A picture that fills its parent as far as the movie's shape allows: ui::View<MoviePlayer>().
  ui::Node Layout();

  // What Play plays when no file was set.
  std::string moviePath;
  // Where it draws; disable it to prepare unseen.
  Ref<UiImage> display;
  // Off for a caller that mends a file which fails itself: the failure is then only kept in lastError.
  bool isFailureLogged = true;
  std::string lastError;

  void SetFile(const std::string& localPath, SetMode mode = SetMode::New);
  // Opens the file and shows its first picture without playing.
  void Prepare();
  // The status has left Stop when this returns. A missing or damaged file is logged and ends in Error.
  void Play();
  void Pause(bool paused);
  void Stop();

  Status GetStatus() const { return status; }
  // Stopped, played to its end or failed.
  bool IsEnd() const { return status == Status::Stop || status == Status::PlayEnd || status == Status::Error; }
  // Known once the file has been opened.
  const std::optional<MovieInfo>& Info() const { return info; }

 protected:
  void OnDestroy() override { Stop(); }

 private:
  struct Opened;

  void OnFrame() override;
  void OpenNextFile();
  void OnOpened();
  void BeginPlaying();
  void Advance(float seconds);
  void ShowFrame();
  void Fail(const std::string& reason);

  std::deque<std::string> files;
  std::shared_ptr<Opened> movie;
  std::shared_ptr<Playback> sound;
  std::optional<MovieInfo> info;
  Shared<Texture> texture;
  Status status = Status::Stop;
  double position = 0;
  int64_t shownFrame = 0;
  bool isPlayRequested = false;
  bool isPaused = false;
};

}  // namespace Lumo
