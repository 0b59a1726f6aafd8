/*
 * Spaces out repeated sends with growing, slightly random delays and refuses once the attempts are
 * used up.
 */
#include "api/transport/retry_strategy.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "core/telmo_coroutine.h"

namespace Lumo {
namespace {

Routine Pause(float seconds) { co_await RealSeconds(seconds); }

}  // namespace

float DelayCalculator::ExponentialDelay(int failedAttempts, float maxDelayInSeconds) {
  const double delay = std::min<double>((std::pow(2.0, failedAttempts) - 1) * 0.5, maxDelayInSeconds);
  // Failures 1, 2 and 3 give 0.5, 1.5 and 3.5 seconds before the limit; the random cut comes after
  // it, so capped delays vary too.
  return static_cast<float>(delay + delay * -0.1 * Random::Host().NextDouble());
}

bool ExponentialDelayRetryStrategy::MakeChance(const Callback<>& goAhead) {
  // The count rises before the test: a limit of 3 grants two retries and refuses the third until
  // Reset.
  if (++attempts >= maxAttempts) return false;
  RunAfter(DelayCalculator::ExponentialDelay(attempts, maxDelayInSeconds), goAhead);
  return true;
}

void RunAfter(float seconds, const Callback<>& action) { TelmoCoroutine::Process(Pause(seconds), action); }

}  // namespace Lumo
