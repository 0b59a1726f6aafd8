// Steps that print one row of the table of `./check bench`. A missed goal is marked, and never fails a journey.
#include <fmt/core.h>

#include <chrono>
#include <fstream>

#include "base/strings.h"
#include "engine/render/device.h"
#include "engine/render/frame_phases.h"
#include "engine/render/raster_cache.h"
#include "tools/drive/bench_row.h"
#include "tools/drive/client.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {

void PrintRow(Arguments& arguments, double figure, const char* unit, Goal kind, const std::string& where) {
  const double goal = arguments.Number();
  const bool isMet = kind == Goal::AtMost ? figure <= goal : figure >= goal;
  fmt::print("{:<58} {:>9.2f} {:<5} {} {:<5g} {:<6} {}\n", arguments.Rest(), figure, unit,
             kind == Goal::AtMost ? "at most " : "at least", goal, isMet ? "" : "MISSED", where);
  std::fflush(stdout);
}

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// "VmHWM:" is the peak, "VmRSS:" what is held now.
double Megabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != field) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

double PeakMegabytes() { return Megabytes("VmHWM:"); }

// "report frames PERCENTILE GOAL WHAT": the frame below which that share of them took less.
void ReportFrames(Client& client, Arguments& arguments) {
  std::vector<Client::FrameTime> frames = std::exchange(client.frameTimes, std::nullopt).value();
  std::ranges::sort(frames, {}, &Client::FrameTime::milliseconds);
  const int percentile = arguments.Integer();
  PrintRow(arguments, frames.at((frames.size() - 1) * percentile / 100).milliseconds, "ms");
}

// "report slowest frame GOAL WHAT": the slowest frame, the scene it ended in and its milliseconds by phase, the
// longest first. The frames go on being measured.
void ReportSlowestFrame(Client& client, Arguments& arguments) {
  const std::vector<Client::FrameTime>& frames = client.frameTimes.value();
  const auto slowest = std::ranges::max_element(frames, {}, &Client::FrameTime::milliseconds);
  if (slowest == frames.end()) throw Failure("No frame was measured");
  PrintRow(arguments, slowest->milliseconds, "ms", Goal::AtMost,
           "in " + slowest->scene + ": " + FramePhases::Describe(slowest->phases));
}

double notedMegabytes = 0;
int64_t notedDrawings = 0;

const Step<Client> kClientSteps[] = {
    {"measure frames", "from now, times every frame, by phase",
     [](Client& client, Arguments&) {
       client.frameTimes.emplace();
       FramePhases::SetMeasuring(true);
     }},
    {"report slowest frame", "GOAL WHAT: a bench row: the slowest frame, its scene and its milliseconds by phase",
     ReportSlowestFrame},
    {"report frames", "PERCENTILE GOAL WHAT: a bench row: the frame time below which that share of the frames lie",
     ReportFrames},
    {"measure memory", "notes the memory the client holds now",
     [](Client&, Arguments&) { notedMegabytes = Megabytes("VmRSS:"); }},
    {"report memory", "GOAL WHAT: a bench row: the client's peak memory",
     [](Client&, Arguments& arguments) { PrintRow(arguments, PeakMegabytes(), "MB"); }},
    {"measure drawings", "notes how many pictures were drawn from SVG so far",
     [](Client&, Arguments&) { notedDrawings = RasterCache::DrawnCount(); }},
    // Pictures drawn from SVG since "measure drawings", rather than read from the cache.
    {"report drawings", "GOAL WHAT: a bench row: the pictures drawn from SVG since `measure drawings`",
     [](Client&, Arguments& arguments) {
       PrintRow(arguments, static_cast<double>(RasterCache::DrawnCount() - notedDrawings), "pics");
     }},
    // What the device's texture cache holds now.
    {"report textures", "GOAL WHAT: a bench row: what the device's texture cache holds now",
     [](Client&, Arguments& arguments) {
       PrintRow(arguments, static_cast<double>(Device::Get().TextureBytes()) / (1 << 20), "MB");
     }},
    {"report memory growth", "GOAL WHAT: a bench row: how much the memory held grew since `measure memory`",
     [](Client&, Arguments& arguments) { PrintRow(arguments, 100 * (Megabytes("VmRSS:") / notedMegabytes - 1), "%"); }},
};

Clock::time_point machineStart;
DateTime gameStart;

void ReportFirstFrame(Supervisor& supervisor, Arguments& arguments) {
  supervisor.Server();
  machineStart = Clock::now();
  gameStart = supervisor.clientSetup.time;
  supervisor.Ask("wait frames 1");
  PrintRow(arguments, SecondsSince(machineStart), "s");
}

// Game time over machine time, since "report first frame".
void ReportSpeed(Supervisor& supervisor, Arguments& arguments) {
  const double played = (supervisor.clientSetup.time - gameStart).TotalSeconds();
  PrintRow(arguments, played / SecondsSince(machineStart), "times", Goal::AtLeast);
}

const Step<Supervisor> kSupervisorSteps[] = {
    {"report first frame", "GOAL WHAT: a bench row: the time from the client's start to its first frame",
     ReportFirstFrame},
    {"report speed", "GOAL WHAT: a bench row: game time over machine time since `report first frame`", ReportSpeed}};

}  // namespace
}  // namespace Lumo::Drive
