/*
 * Shows two small battle counters, a damage score that can count up and a row with the best
 * treasure box and how many were won. The score's displayed value lives in displayScore, which is
 * updated together with the text, so a new count can start from whatever is on screen. The
 * treasure indicator keeps one icon per grade stacked in one place and switches between them.
 */
#include "battle/hud/battle_counters.h"

#include "base/format.h"
#include "base/seq.h"
#include "engine/scene/host.h"
#include "engine/ui/ui_text.h"
#include "theme/theme.h"

namespace Lumo {

ui::Node ScorePanelController::Layout() {
  using namespace ui;
  return Well(Row({Caption("SCORE"), Number("0").FontSize(TypeSize::Large).As(DamageScore).Grow()}).Gap(12))
      .Size(300, 52);
}

void ScorePanelController::ReflectImmediately(int score) {
  displayScore = score;
  DamageScore->SetText(Format(DamageScoreDisplayFormat, score));
}

void ScorePanelController::CountUpDamageScore(int score) {
  // Two running counts would both write displayScore, so the earlier one is stopped first. The new
  // one then goes on from the value it had reached.
  countUpDamageScoreCoroutine.Stop();
  countUpDamageScoreCoroutine = StartRoutine(CountUp(score));
}

Routine ScorePanelController::CountUp(int score) {
  // At 0.04 s a frame this gives floor(12.5) = 12 steps. A delta of zero gives none, which avoids
  // the division and leaves only the final jump to the score.
  const int frames = Time::Delta() > 0 ? FloorToInt(DamageScoreMoveSeconds / Time::Delta()) : 0;
  const double start = displayScore;
  // From 100 to 200 in 12 frames, the first step shows floor(108.33) = 108. A target at or below
  // the shown score skips the loop, so the number never counts down but is set at once.
  for (int frame = 1; frame <= frames && displayScore < score; ++frame) {
    ReflectImmediately(FloorToInt(start + (score - start) * frame / frames));
    co_await NextFrame();
  }
  ReflectImmediately(score);
}

ui::Node TreasureIndicatorController::Layout() {
  using namespace ui;
  // The order in which the boxes are listed is the grade that SetBoxType compares with.
  const auto box = [this](Color color) { return Icon(Glyph::Chest, 36, color).As(boxObjects); };
  return Well(Row({Stack({box(Palette::Muted), box(Palette::White).Hidden(), box(Palette::Gold).Hidden(),
                          box(Palette::White).GradientRight(Palette::Pink, Palette::Blue).Hidden()})
                       .Size(36, 36),
                   Small("×"), Number("0").As(countText).Grow()})
                  .Gap(6))
      .Size(140, 52);
}

void TreasureIndicatorController::SetBoxType(int gotBoxType) {
  // A value outside the grades, such as -1, hides every box.
  for (int grade = 0; grade < seq::Size(boxObjects); ++grade) boxObjects[grade]->SetActive(grade == gotBoxType);
}

void TreasureIndicatorController::SetCountText(int count) { countText->SetText(ToText(count)); }

}  // namespace Lumo
