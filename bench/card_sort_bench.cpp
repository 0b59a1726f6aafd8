// Sorting and filtering a full card box must fit into one frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "base/random.h"
#include "data/save/sort_options.h"
#include "outgame/card/list/card_sort_utility.h"
#include "tests/support/local_data.h"

namespace Lumo {
namespace {

constexpr int kFullBox = 900;
constexpr double kFrameSeconds = 0.033;

void SortFullCardBox(benchmark::State& state) {
  const LocalData data;
  Random random(1);
  CardSortUtility::Cards cards;
  for (int id = 1; id <= kFullBox; ++id) {
    CardDetailParamEntity& card = *cards.emplace_back(MakeShared<CardDetailParamEntity>());
    card.cardMstId = id;
    card.hp = random.Range(100, 200);
    card.rarity = random.Range(1, 6);
    card.attribute = static_cast<Attribute>(random.Range(1, 4));
  }
  CardSortOption option;
  option.SetGearCard(true);
  for (int attribute = 1; attribute <= 3; ++attribute) option.SetAttributeIsOn(attribute, true);

  std::chrono::duration<double> slowest{};
  for (auto _ : state) {
    option.sortType = (option.sortType + 1) % 14;
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(CardSortUtility::SortAndMultiFilter(cards, option));
    slowest = std::max<std::chrono::duration<double>>(slowest, std::chrono::steady_clock::now() - start);
  }
  state.counters = {{"slowest_ms", slowest.count() * 1e3}};
  if (slowest.count() > kFrameSeconds) state.SkipWithError("900 cards take longer than a frame to sort");
}
BENCHMARK(SortFullCardBox)->Iterations(140)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Lumo
