// Which milestones reach the attribution journal.
#include <gtest/gtest.h>

#include "kits/device/journal.h"
#include "platform/native/adjust_tracking_logic.h"
#include "tests/support/local_data.h"

namespace Lumo {
namespace {

std::vector<std::string> Sent(const std::function<void()>& send) {
  const size_t before = device::Journal::ThisRun().size();
  send();
  const auto& lines = device::Journal::ThisRun();
  return {lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()};
}

// The result sends only a scene's first clear, with the parts played: a scene of two parts is reported as one of one.
TEST(Attribution, AFirstClearIsReportedForAListedSceneWhateverItsNumberOfParts) {
  const LocalData data;
  using Lines = std::vector<std::string>;
  EXPECT_EQ(Sent([] { AdjustTrackingLogic::SendOnClearQuest(1, 1100001); }), Lines{"attribution event lzlfsm"});
  EXPECT_EQ(Sent([] { AdjustTrackingLogic::SendOnClearQuest(2, 1100002); }), Lines{"attribution event o7lctx"});
  EXPECT_EQ(Sent([] { AdjustTrackingLogic::SendOnClearQuest(1, 101001); }), Lines{});
}

}  // namespace
}  // namespace Lumo
