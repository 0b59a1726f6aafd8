// Measures how long things take, in the machine's own time.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/event.h"

namespace Lumo {

// Reports to the debug log when it goes out of scope.
class DisposableStopWatch {
 public:
  explicit DisposableStopWatch(std::string name = "") : name(std::move(name)) {}
  ~DisposableStopWatch() { PrintRapTimeToConsole(); }

  TimeSpan GetRapTime() const;
  void PrintRapTimeToConsole() const;

 private:
  std::string name;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// A scene counts as loaded from the first frame of a long enough run of frames that keep to their time.
struct LoadSceneElapseTime {
  static inline int targetStableMSec = 40;
  static inline int targetStableFrameCount = 40;

  static Event<const std::string&, int64_t>& OnReport();  // the scene and the milliseconds
  static void SetTargetStableFPS(int fps);
  static void Start(const std::string& sceneName, std::optional<int> targetStableFPS = {},
                    std::optional<int> frameCount = {});
};

}  // namespace Lumo
