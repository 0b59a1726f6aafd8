// Steps that print one row of the table of `./check bench`. A missed goal is marked, and never fails a journey.
#include <fmt/core.h>

#include <chrono>
#include <fstream>

#include "base/strings.h"
#include "tools/drive/client.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

using Clock = std::chrono::steady_clock;

enum class Goal { AtMost, AtLeast };

// The arguments are "GOAL WHAT...".
void PrintRow(Arguments& arguments, double figure, const char* unit, Goal kind = Goal::AtMost) {
  const double goal = arguments.Number();
  const bool isMet = kind == Goal::AtMost ? figure <= goal : figure >= goal;
  fmt::print("{:<58} {:>9.2f} {:<5} {} {:<5g} {}\n", arguments.Rest(), figure, unit,
             kind == Goal::AtMost ? "at most " : "at least", goal, isMet ? "" : "MISSED");
  std::fflush(stdout);
}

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

void ReportFrames(Client& client, Arguments& arguments) {
  std::vector<double> frames = std::exchange(client.frameMilliseconds, std::nullopt).value();
  std::ranges::sort(frames);
  const int percentile = arguments.Integer();
  PrintRow(arguments, frames.at((frames.size() - 1) * percentile / 100), "ms");
}

double notedMegabytes = 0;

const Step<Client> kClientSteps[] = {
    {"measure frames", [](Client& client, Arguments&) { client.frameMilliseconds.emplace(); }},
    {"report frames", ReportFrames},
    {"measure memory", [](Client&, Arguments&) { notedMegabytes = Megabytes("VmRSS:"); }},
    {"report memory", [](Client&, Arguments& arguments) { PrintRow(arguments, PeakMegabytes(), "MB"); }},
    {"report memory growth",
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

const Step<Supervisor> kSupervisorSteps[] = {{"report first frame", ReportFirstFrame}, {"report speed", ReportSpeed}};

}  // namespace
}  // namespace Lumo::Drive
