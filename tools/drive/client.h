// The playing process: the whole client on a fixed step, with a clock that waits for transfers and worker jobs.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "base/engine_log.h"
#include "base/lifetime.h"
#include "base/math.h"
#include "engine/render/frame_phases.h"
#include "tools/drive/channel.h"
#include "tools/drive/script.h"

namespace Lumo {
class Window;
}

namespace Lumo::Drive {

// When a wait gives up: after its seconds of game time and, in a window, where a frame may take longer than its step
// of the clock, also once as many seconds of the clock have passed, but never before the patience of a wait.
class Deadline {
 public:
  Deadline(float seconds, bool isInWindow);
  bool HasPassed() const;

 private:
  float gameTime;
  std::optional<std::chrono::steady_clock::time_point> clockTime;
};

class Client : public Lifetime {
 public:
  static constexpr float kPatience = 120;
  static constexpr const char* kHasQuit = "The game has quit";

  // Plays the supervisor's steps until it hangs up.
  static void Serve(int socket);

  void Frame();
  void RunFor(float seconds);
  // Runs frames until `holds`; once the deadline of `seconds` has passed, it fails with `complaint`.
  void RunUntil(const std::function<bool()>& holds, const std::string& complaint, float seconds = kPatience);
  // The same with the complaint made as the wait gives up, for a condition that can say what it still waits on.
  void RunUntil(const std::function<bool()>& holds, const std::function<std::string()>& complaint,
                float seconds = kPatience);
  // The deadline of a wait of `seconds` that starts now, for the steps that run their frames themselves.
  Deadline After(float seconds) const { return Deadline(seconds, window != nullptr); }
  // Waits until the target can be reached and has stopped moving.
  Vec2 Find(const std::string& target);
  void Press(Vec2 point, float seconds);
  void MoveClock(TimeSpan by);
  // The size that the game draws at; in a window, that of the window itself.
  void Resize(int width, int height);
  std::string State() const;

  // Logged errors that no step has claimed, and pieces of errors that are not counted.
  std::vector<std::string> errors;
  std::vector<std::string> allowedErrors;
  LogLevel leastCountedLevel = LogLevel::Error;
  // The workers' jobs that a frame starts begin once it has ended, rather than beside it: set by random play, so that
  // no frame sees a job end early on a quiet machine and late on a busy one, and a seed plays the same at any load.
  bool holdsWorkers = false;
  // Every warning logged, such as those of a file that was mended.
  std::vector<std::string> warnings;
  // What the step under way tells the supervisor when it is done.
  std::string answer;
  // The processor time of one frame, with its draw list but not its pixels, the scene that was active after it, and
  // the time by phase.
  struct FrameTime {
    double milliseconds;
    std::string scene;
    FramePhases::Tally phases;
  };
  // While this is set, it gets each frame's time.
  std::optional<std::vector<FrameTime>> frameTimes;
  // What a frame cost in machine seconds, for the waits that tools/drive/wait_steps.cpp times.
  struct FrameCost {
    double transfers = 0;  // waiting for the server's answers
    double workers = 0;    // waiting for the workers' jobs alone: files read, pictures decoded and drawn
    double main = 0;       // the frame itself on the main thread, drawing and showing it included
    double whole = 0;      // as a player meets it: at least a step of the clock, which a window keeps
    FramePhases::Tally phases{};
  };
  // While this is set, it hears of each frame's cost, and a wait for a condition looks at every frame.
  std::function<void(const FrameCost&)> costHeard;
  // While this is set, the client asks to be killed at the first frame that begins with a network error's dialog shown.
  bool killsAtDialog = false;
  // While this is set, the client asks to be killed at the first frame that begins after a battle's outcome was
  // decided, before the finish that a mode sends a moment later.
  bool killsAtBattleEnd = false;
  // While this is set, the client asks to be killed at the first frame that begins after the last rival has fallen and
  // its death was treated, before anything that a mode does a moment later.
  bool killsWhenRivalsFall = false;
  // While this is 0 or more, the client asks to be killed at the first frame that begins that many frames after the
  // one in which a side of the running battle went down (see DownFrame).
  int64_t killsAfterHit = -1;
  // The frame in which a side of the running battle went down, as the drive sees it, whatever the game made of it:
  // tracked while a step asks for it.
  std::optional<int64_t> DownFrame() const { return downFrame; }
  void TrackDownSides() { tracksDownSides = true; }
  // While this names a path, the client asks to be killed at the first frame that begins after a call to it had its
  // answer taken: the unfinished mark made as the call was sent has gone.
  std::string killsAtAnswerOf;
  // Thrown out of the step under way when the supervisor gives it up (see Supervisor::leaveAtRequest). It is no
  // std::exception, so that no step that catches those can take it for a failure of its own.
  struct LeftStep {};

 private:
  Client(const Channel& channel, const ClientSetup& setup);
  ~Client();
  // Gives the machine seconds that it waited with transfers in flight and with worker jobs alone.
  std::pair<double, double> AwaitOutsideWork();
  void ShareClock();
  bool HasAnswerComeToKillAt();
  void SeedBattles(uint64_t seed);

  const Channel& channel;
  bool hasSentCallToKillAt = false;
  std::unique_ptr<Window> window;
  DateTime startTime;
  int64_t killAtFrame;
  bool tracksDownSides = false;
  std::optional<int64_t> downFrame;
  int64_t stalledRequests = 0;
  uint64_t battlesSeeded = 0;
  // In a window, when the last frame began: a frame lasts a step of the clock at least, as on a player's screen.
  std::chrono::steady_clock::time_point lastFrameStart;
};

}  // namespace Lumo::Drive
