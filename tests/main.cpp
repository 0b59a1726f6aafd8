// ctest runs every test in a process of its own, so singletons start fresh.
#include <gtest/gtest.h>

#include "base/date_time.h"

int main(int argc, char** argv) {
  Lumo::WallClock::SettleMachineZone();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
