// A seeded sample of what `./check soak` sends every endpoint for long.
#include "tests/fuzz/requests.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "tests/support/temporary_folder.h"

namespace Lumo::Server {
namespace {

// Joins the faults into one text instead of stopping at the first, so a single failure lists them
// together. The requests share one fuzzer, so what an earlier one changed is still there for a
// later one.
std::string FaultsOf(RequestFuzzer& fuzzer, const std::vector<FuzzedRequest>& requests) {
  std::string faults;
  for (const FuzzedRequest& request : requests) {
    if (const std::string fault = fuzzer.FaultOf(request); !fault.empty())
      faults += Describe(request) + ": " + fault + "\n";
  }
  return faults;
}

TEST(Requests, EachFieldOfEveryEndpointAtItsEdgesIsAnsweredOrRefusedWithAReasonThatChangesNothing) {
  const TemporaryFolder folder;
  RequestFuzzer fuzzer(folder.path);
  // The edge requests are built from the known ids of this fuzzer's own world, so the fuzzer has
  // to exist first.
  EXPECT_EQ(FaultsOf(fuzzer, EveryEdgeRequest(fuzzer.World())), "");
}

TEST(Requests, SeveralFieldsOfEveryEndpointAtOnceAreAnsweredOrRefusedWithAReasonThatChangesNothing) {
  const TemporaryFolder folder;
  RequestFuzzer fuzzer(folder.path);
  Random random(1);
  std::vector<FuzzedRequest> requests;
  for (int round = 0; round < 1000; ++round) {
    // Two bytes and then a multiple of six, so a draw of 2 gives 14 bytes.
    std::string bytes(2 + 6 * random.Range(1, 5), '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.Next());
    requests.push_back(RequestOfBytes(bytes));
  }
  EXPECT_EQ(FaultsOf(fuzzer, requests), "");
}

}  // namespace
}  // namespace Lumo::Server
