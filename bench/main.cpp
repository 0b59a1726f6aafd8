// A benchmark that misses its target says so with SkipWithError, which fails the run.
#include <benchmark/benchmark.h>

#include "base/date_time.h"

namespace {

struct Reporter : benchmark::ConsoleReporter {
  Reporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) failed = failed || run.error_occurred;
    ConsoleReporter::ReportRuns(runs);
  }

  bool failed = false;
};

}  // namespace

int main(int argc, char** argv) {
  Lumo::WallClock::SettleMachineZone();
  benchmark::Initialize(&argc, argv);
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.failed ? 1 : 0;
}
