// The local server against a stranger: a sale of 100,000 unknown cards in one request of about 900 KB, and another
// player's small call sent while the server reads it. The sale is refused at once and the other call does not wait.
// The same beside the event hub's longest lists of mission ids.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "api/records/card_records.h"
#include "api/records/event_records.h"
#include "api/records/user_records.h"
#include "base/format.h"
#include "bench/stranger.h"
#include "data/master/records/mission.h"

namespace Lumo {
namespace {

constexpr int kIds = 100'000;
constexpr double kMostSaleMilliseconds = 500, kMostWaitMilliseconds = 200;
constexpr double kHeadStartMilliseconds = 5;

void SaleOfAHundredThousandUnknownIds(benchmark::State& state) {
  ServerToMeasure measured;
  const Stranger seller(measured.server, measured.settings), other(measured.server, measured.settings);
  std::vector<int64_t> ids(kIds);
  for (int index = 0; index < kIds; ++index) ids[index] = 900'000'000 + index;

  double sale = 0, wait = 0;
  for (auto _ : state) {
    sale = wait = 0;
    // Sealed beforehand: what the client spends on them is not the server's.
    const auto sale100k = seller.Seal(Endpoints::CardSell.path, CardSellReq{.cardDataId = ids});
    const auto birthday = other.Seal(Endpoints::UserUpdateBirth.path, UserUpdateReq{.month = "04", .day = "01"});
    const Clock::time_point start = Clock::now();
    const auto sold = Stranger::Send(sale100k);
    // Once the long body is on its way, the other player asks for something small.
    for (const Clock::time_point sent = Clock::now(); MillisecondsSince(sent) < kHeadStartMilliseconds;)
      net::WaitForTransfers(1);
    const Clock::time_point asked = Clock::now();
    const auto small = Stranger::Send(birthday);
    while (!sold->IsDone() || !small->IsDone()) {
      net::WaitForTransfers(1);
      if (sold->IsDone() && sale == 0) sale = MillisecondsSince(start);
      if (small->IsDone() && wait == 0) wait = MillisecondsSince(asked);
    }
    if (sale == 0) sale = MillisecondsSince(start);
    if (wait == 0) wait = MillisecondsSince(asked);
    if (!sold->Error().empty() || !small->Error().empty()) state.SkipWithError("A call failed on its way");
  }
  state.counters = {{"sale_ms", sale}, {"other_call_wait_ms", wait}};
  if (sale > kMostSaleMilliseconds || wait > kMostWaitMilliseconds)
    state.SkipWithError(
        ("The sale took " + std::to_string(sale) + " ms, the other call waited " + std::to_string(wait) + " ms")
            .c_str());
}
BENCHMARK(SaleOfAHundredThousandUnknownIds)->Iterations(1)->Unit(benchmark::kMillisecond);

// Another player's small call, alone and then each time beside an event hub request from a stranger: 1,000 mission ids
// (refused, since the game has fewer missions) or every mission id there is (the longest list that is answered). No
// valid request holds the lock for more than kMostHoldMilliseconds, so the other call waits no longer than that more.
constexpr int kRounds = 40;
constexpr double kMostHoldMilliseconds = 20;

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void OtherCallBesideTheEventHub(benchmark::State& state) {
  ServerToMeasure measured(Server::AccountKind::Veteran);
  const Stranger hubber(measured.server, measured.settings), other(measured.server, measured.settings);
  std::vector<int> missions;
  measured.server.Transact([&](Server::Call& call) {
    for (const auto& mission : call.Data().Table<MissionMstRecord>()) missions.push_back(mission->missionMstId);
  });
  // Each mission there is, named again and again.
  for (size_t index = missions.size(); state.range(0) == 0 && index < 1000; ++index)
    missions.push_back(missions[index % missions.size()]);
  double hubTime = 0;
  std::vector<double> hubTimes;
  // The other call goes out at once or up to a few milliseconds after the hub's, so that it meets each of its stages.
  const auto wait = [&](bool isBeside, double headStart) {
    hubTime = 0;
    const auto hub = hubber.Seal(Endpoints::EventTopData.path, UserEventMenuDataReq{.missionMstIdList = missions});
    const auto birthday = other.Seal(Endpoints::UserUpdateBirth.path, UserUpdateReq{.month = "04", .day = "01"});
    const Clock::time_point start = Clock::now();
    const Shared<WebRequest> sent = isBeside ? Stranger::Send(hub) : nullptr;
    while (isBeside && MillisecondsSince(start) < headStart) net::WaitForTransfers(1);
    const Clock::time_point asked = Clock::now();
    const auto small = Stranger::Send(birthday);
    double waited = 0;
    while (!small->IsDone() || (sent && !sent->IsDone())) {
      net::WaitForTransfers(1);
      if (small->IsDone() && waited == 0) waited = MillisecondsSince(asked);
      if (sent && sent->IsDone() && hubTime == 0) hubTime = MillisecondsSince(start);
    }
    return waited == 0 ? MillisecondsSince(asked) : waited;
  };
  std::vector<double> alone, beside;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      alone.push_back(wait(false, 0));
      beside.push_back(wait(true, round % 6));
      hubTimes.push_back(hubTime);
    }
  }
  state.counters = {{"ids", static_cast<double>(missions.size())}, {"alone_median_ms", Median(alone)},
                    {"alone_worst_ms", std::ranges::max(alone)},   {"beside_median_ms", Median(beside)},
                    {"beside_worst_ms", std::ranges::max(beside)}, {"hub_median_ms", Median(hubTimes)}};
  if (std::ranges::max(beside) > std::ranges::max(alone) + kMostHoldMilliseconds)
    state.SkipWithError(Format("The other call waited up to {0} ms beside the event hub, and up to {1} ms alone",
                               std::ranges::max(beside), std::ranges::max(alone))
                            .c_str());
}
BENCHMARK(OtherCallBesideTheEventHub)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Lumo
