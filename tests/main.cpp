// ctest runs every test in a process of its own, so singletons start fresh. Run together in one process, each test
// still starts on the device that a new process finds.
#include <gtest/gtest.h>

#include "base/date_time.h"
#include "engine/net/network.h"
#include "engine/scene/host.h"
#include "engine/scene/lifecycle.h"

namespace {

struct FreshDevice : testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    using namespace Lumo;
    Lifecycle::UnloadEverything();
    Lifecycle::RunDestruction();
    Clocks::Get() = {};
    EngineLog::Take();
    Screen::SetSize(static_cast<int>(Screen::kReferenceSize.x), static_cast<int>(Screen::kReferenceSize.y));
    Screen::SetRefreshRate(60);
    Host::SetTargetFrameRate(30);
    Host::SetPaused(false);
    Time::SetScale(1);
    net::SetReachable(true);
  }
};

}  // namespace

int main(int argc, char** argv) {
  Lumo::WallClock::SettleMachineZone();
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshDevice);
  return RUN_ALL_TESTS();
}
