// The local server against a stranger: a sale of 100,000 unknown cards in one request of about 900 KB, and another
// player's small call sent while the server reads it. The sale is refused at once and the other call does not wait.
#include <benchmark/benchmark.h>

#include "api/records/card_records.h"
#include "api/records/user_records.h"
#include "bench/stranger.h"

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

}  // namespace
}  // namespace Lumo
