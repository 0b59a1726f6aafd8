// Decides whether a call that met a recoverable error is sent again, and when.
#pragma once

#include "base/callback.h"

namespace Lumo {

struct DelayCalculator {
  // Doubles from half a second up to the limit, less up to a tenth at random.
  static float ExponentialDelay(int failedAttempts, float maxDelayInSeconds);
};

class ExponentialDelayRetryStrategy {
 public:
  ExponentialDelayRetryStrategy(int attemptLimit, float delayLimit)
      : maxAttempts(attemptLimit), maxDelayInSeconds(delayLimit) {}

  // Counts an attempt. When it is granted, `goAhead` runs after the delay.
  bool MakeChance(const Callback<>& goAhead);
  void Reset() { attempts = 0; }
  int Attempts() const { return attempts; }

 private:
  int attempts = 0;
  int maxAttempts;
  float maxDelayInSeconds;
};

// Runs `action` after real seconds, whatever the scene and the time scale do.
void RunAfter(float seconds, const Callback<>& action);

}  // namespace Lumo
