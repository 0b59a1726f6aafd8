// A recycling list must cost the same per frame however long it is.
#include <benchmark/benchmark.h>
#include <chrono>

#include "base/format.h"
#include "engine/scene/host.h"
#include "screen/scroll/scroll_loop_logic.h"
#include "screen/widgets.h"

namespace Lumo {
namespace {

constexpr double kAllowedRatio = 1.2;

// Seconds for 600 frames of scrolling back and forth over the first eighty rows.
double Scroll(int rows) {
  using namespace ui;
  const Ref<SceneObject> canvas = Instantiate(Stack({LoopList().Size(900, 600)}).OnScreen(0));
  const Ref<ListScrollViewLoop> list = canvas->GetComponentInChildren<ListScrollViewLoop>();
  ScrollLoopLogic<int> logic;
  logic.Show<UiText>(
      list, std::vector<int>(rows, 1), [](UiText& text, const int& number) { text.SetText(ToText(number)); },
      Cell(Row({Label().Grow(), Gauge().Width(200), Button("OK")})).Height(100));
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 600; ++frame) {
    list->rectGrid->SetAnchoredPosition({0, static_cast<float>(std::abs(frame % 200 - 100) * 80)});
    Host::RunFrame();
  }
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  canvas->DestroyNow();
  return taken.count();
}

void ScrollLongList(benchmark::State& state) {
  double few = 1e9, many = 1e9;
  for (auto _ : state) {
    few = std::min(few, Scroll(90));
    many = std::min(many, Scroll(900));
  }
  state.counters = {{"frame_us", many / 600 * 1e6}, {"ratio", many / few}};
  if (many > kAllowedRatio * few) state.SkipWithError("900 rows cost over 1.2 times as much as 90");
}
BENCHMARK(ScrollLongList)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace Lumo
