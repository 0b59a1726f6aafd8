// Where the main thread's time goes in a frame, by phase, in its own processor time, so that a slow frame says what
// made it slow without a profiler. The bench turns it on; while it is off, a phase costs a test of one flag.
#pragma once

#include <array>
#include <string>

namespace Lumo::FramePhases {

// What a frame's time is spent on. Scripts is all that no other phase claims: hooks, routines, animation, and the
// building of scenes and of their trees. Draw is the game's own visit of the scene and the queueing of its quads;
// Present is the window's driver carrying out those draws and showing the frame, which grows with the number of draws.
enum class Phase { Scripts, Layout, Pictures, Upload, Draw, Present };
constexpr int kPhases = 6;
using Tally = std::array<double, kPhases>;  // milliseconds, by phase

const char* NameOf(Phase phase);
void SetMeasuring(bool on);
bool IsMeasuring();
// A frame's tally starts at nothing, in scripts.
void BeginFrame();
// The frame's milliseconds by phase since BeginFrame.
Tally EndFrame();
// "draw 12.10, upload 3.02, ...": the phases that took any time, the longest first.
std::string Describe(const Tally& tally);

// The time while it is in scope counts for `phase`, and that of a phase within it for that one.
class Scope {
 public:
  explicit Scope(Phase phase);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  int outer = -1;  // the phase to go back to, or -1 when nothing is measured
};

}  // namespace Lumo::FramePhases
