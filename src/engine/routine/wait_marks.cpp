#include "engine/routine/wait_marks.h"

#include <algorithm>
#include <vector>

namespace Lumo::WaitMarks {

namespace {

struct Marks {
  std::vector<const char*> work;      // under way, in the order begun: the last is the frames' work
  std::vector<const char*> purposes;  // under way
  const char* ended = nullptr;        // the first that ended since the last frame was taken
};

Marks& TheMarks() {
  static auto* marks = new Marks;
  return *marks;
}

void Forget(std::vector<const char*>& marks, const char* mark) {
  if (const auto found = std::ranges::find(marks, mark); found != marks.end()) marks.erase(found);
}

}  // namespace

// Routines run side by side, so work that ends hands the frames to the latest begun that is still under way.
Working::Working(const char* what) : what(what) { TheMarks().work.push_back(what); }

Working::~Working() { Forget(TheMarks().work, what); }

OnPurpose::OnPurpose(const char* why) : why(why) { TheMarks().purposes.push_back(why); }

OnPurpose::~OnPurpose() {
  Marks& marks = TheMarks();
  Forget(marks.purposes, why);
  if (!marks.ended) marks.ended = why;
}

Routine Pause(const char* why, float seconds, bool scaled) {
  const OnPurpose pause(why);
  co_await Seconds(seconds, scaled);
}

Routine Hold(const char* why, Callback<bool()> done) {
  const OnPurpose hold(why);
  co_await Until([&] { return done(); });
}

Frame TakeFrame() {
  Marks& marks = TheMarks();
  const char* ended = std::exchange(marks.ended, nullptr);
  return {marks.purposes.empty() ? ended : marks.purposes.front(), marks.work.empty() ? nullptr : marks.work.back()};
}

}  // namespace Lumo::WaitMarks
