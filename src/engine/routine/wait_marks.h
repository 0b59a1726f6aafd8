// What the frames of a wait that a player sees are spent on, for the rows of `./check bench` that time such waits:
// a piece of work (a battle's bundles, its allies) or a pause on purpose (a banner's length, a delay that the game's
// rules fix). The game marks them as it goes; only the bench reads them, and a mark costs a pointer's store.
//
//   WaitMarks::Working working("the battle's bundles");   // until it ends or another piece of work is marked
//   co_await WaitMarks::Pause("the enemies' entrance", 1);  // as `co_await Seconds(1)`, on purpose
//   const WaitMarks::OnPurpose hold("the versus presentation");  // every frame while it lives is on purpose
#pragma once

#include "engine/routine/routine.h"

namespace Lumo::WaitMarks {

// Names are string literals: the marks keep only their pointers.
class Working {
 public:
  explicit Working(const char* what);
  ~Working();
  Working(const Working&) = delete;
  Working& operator=(const Working&) = delete;

 private:
  const char* what;
};

class OnPurpose {
 public:
  explicit OnPurpose(const char* why);
  ~OnPurpose();
  OnPurpose(const OnPurpose&) = delete;
  OnPurpose& operator=(const OnPurpose&) = delete;

 private:
  const char* why;
};

// A wait of `seconds` of the game's clock (or the real one), on purpose.
Routine Pause(const char* why, float seconds, bool scaled = true);
// Until `done`, on purpose.
Routine Hold(const char* why, Callback<bool()> done);

// What the frame just run went to: the first pause on purpose that was under way in it (or null), and the work
// marked last (or null). Forgets the pauses that ended in it.
struct Frame {
  const char* purpose = nullptr;
  const char* work = nullptr;
};
Frame TakeFrame();

}  // namespace Lumo::WaitMarks
