/*
 * Splits a frame's processor time among phases with one running mark: at each switch, the time
 * since the mark is charged to the phase that is ending. BeginFrame sets the mark, nested Scopes
 * move it, and EndFrame charges the remainder. The state is shared without a lock and the clock is
 * the calling thread's own, so these calls belong on one thread.
 */
#include "engine/render/frame_phases.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <numeric>

namespace Lumo::FramePhases {
namespace {

struct State {
  bool measuring = false;
  int current = 0;
  double mark = 0;  // when the current phase last took over
  Tally tally{};
};

State& Now() {
  static State state;
  return state;
}

// Time spent asleep or blocked does not count.
double ThreadMilliseconds() {
  timespec time;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return (static_cast<double>(time.tv_sec) * 1e3) + (static_cast<double>(time.tv_nsec) / 1e6);
}

// The time since the last mark goes to the current phase, and `next` takes over.
void SwitchTo(int next) {
  State& state = Now();
  const double now = ThreadMilliseconds();
  state.tally.at(state.current) += now - state.mark;
  state.mark = now;
  state.current = next;
}

}  // namespace

const char* NameOf(Phase phase) {
  constexpr const char* kNames[kPhases] = {"scripts", "layout", "pictures", "upload", "draw", "present"};
  return kNames[std::clamp(static_cast<int>(phase), 0, kPhases - 1)];
}

void SetMeasuring(bool on) { Now().measuring = on; }
bool IsMeasuring() { return Now().measuring; }

void BeginFrame() {
  State& state = Now();
  state.tally = {};
  state.current = static_cast<int>(Phase::Scripts);
  state.mark = ThreadMilliseconds();
}

Tally EndFrame() {
  // Switching to the phase already current charges it the time up to now.
  SwitchTo(Now().current);
  return Now().tally;
}

std::string Describe(const Tally& tally) {
  std::array<int, kPhases> order{};
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, [&](int a, int b) { return tally.at(a) > tally.at(b); });
  std::string text;
  for (const int phase : order) {
    // Anything less would print as 0.00.
    if (tally.at(phase) < 0.005) continue;
    text += fmt::format("{}{} {:.2f}", text.empty() ? "" : ", ", NameOf(static_cast<Phase>(phase)), tally.at(phase));
  }
  return text;
}

Scope::Scope(Phase phase) {
  // `outer` stays -1, so the destructor switches nothing, even if measuring starts meanwhile.
  if (!Now().measuring) return;
  outer = Now().current;
  SwitchTo(static_cast<int>(phase));
}

Scope::~Scope() {
  if (outer >= 0) SwitchTo(outer);
}

}  // namespace Lumo::FramePhases
