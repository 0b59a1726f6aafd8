/*
 * Drives four displays that share no state with one another. The balloon takes a new text on each
 * Open and restarts the countdown that closes it. The name banner keeps one tween sequence, which
 * every opening or closing kills and builds anew. The equaliser waits in a routine until the sound
 * manager has levels, places and colours its bars once, and from then on sets their heights each
 * frame.
 */
#include "battle/hud/skill_displays.h"

#include <cmath>

#include "base/format.h"
#include "base/seq.h"
#include "battle/data/game_speed_container.h"
#include "battle/skill/special_attack.h"
#include "engine/animation/animated.h"
#include "engine/render/graphic.h"
#include "engine/scene/host.h"
#include "engine/ui/ui_text.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {
namespace {

constexpr float kNameSeconds = 0.25f;
constexpr float kBackFadeSeconds = 0.1f;
constexpr int kGradationSteps = 256;

// Empty while there is no sound manager, which InitEqualizer takes as a reason to wait and OnFrame
// as silence.
std::vector<float> MusicLevels() {
  return MdwSoundMng::IsInstanced() ? MdwSoundMng::Instance()->GetEqualizerData() : std::vector<float>();
}

}  // namespace

void SkillPanelPopupController::Open(const SceneObject& panelNode, const std::string& message) {
  // A countdown left from the previous message would close this one too early.
  autoCloseCoroutine.Stop();
  messageText->SetText(message);
  Object()->SetWorldPosition(panelNode.WorldPosition() + Vec3{1, 0, 0});
  SetActive(true);
  // Must follow the placing above, since the shift is worked out from where the balloon stands
  // now.
  KeepOnScreen();
  canvasGroup->alpha = 1;
  autoCloseCoroutine = StartRoutine(AutoClose());
}

void SkillPanelPopupController::KeepOnScreen() {
  const Rect bounds = Object()->WorldRect();
  const float edge = Screen::SizeInUnits().x / 2;
  // With an edge of 640, a left side at -700 gives a shift of 60, a right side at 660 gives -20,
  // and a balloon inside gives 0. One that is too wide for both sides is aligned to the left edge.
  const float shift = bounds.Min().x < -edge ? -edge - bounds.Min().x : std::min(0.f, edge - bounds.Max().x);
  Object()->SetWorldPosition(Object()->WorldPosition() + Vec3{shift, 0, 0});
}

Routine SkillPanelPopupController::AutoClose() {
  co_await Seconds(AutoCloseSeconds);
  Close();
}

void SkillPanelPopupController::Close() {
  autoCloseCoroutine.Stop();
  canvasGroup->alpha = 0;
  SetActive(false);
}

void SkillNameController::Init() {
  // Flat in height but of full width, so that Animate(1) unfolds the plate from a line.
  frameObject->SetLocalScale({1, 0, 0});
  nameText->SetAlpha(0);
  SetShown(false);
}

void SkillNameController::SetShown(bool isShown) {
  frameObject->SetActive(isShown);
  nameText->SetActive(isShown);
}

std::optional<Rect> SkillNameController::ShownPlate() const {
  // While the banner is closing the plate still counts as shown, because the frame is switched off
  // at the end of that animation.
  if (!frameObject->IsActiveInHierarchy()) return std::nullopt;
  return frameObject->WorldRect();
}

void SkillNameController::Open(const SpecialAttack& specialAttack) {
  nameText->SetText(specialAttack.skillName);
  skillLvValue->SetText(ToText(std::max(specialAttack.skillLevel, 1)));
  // The position in the list must equal the value of the damage type; a type with no entry leaves
  // all backgrounds off.
  for (int type = 0; type < seq::Size(damageTypeBackgrounds); ++type)
    damageTypeBackgrounds[type]->SetActive(type == static_cast<int>(specialAttack.CheckSkillDmgType()));
  // Back to flat and transparent, so a banner that is still open unfolds again from the start.
  Init();
  SetShown(true);
  Animate(1, Ease::OutCubic);
}

void SkillNameController::Close() {
  Animate(0, Ease::InCubic);
  // The hiding is part of the sequence and so comes after the folding. An Open in the meantime
  // kills the sequence in Animate before it starts its own.
  skillNameWindowAnimeSequence.AppendCallback(Guard([this] { SetShown(false); }));
}

void SkillNameController::Animate(float share, Ease ease) {
  skillNameWindowAnimeSequence.Kill();
  skillNameWindowAnimeSequence =
      Tweens::Sequence(this)
          .Append(Tweens::Fade(nameText->Object(), share, BattleSeconds(kNameSeconds)).SetEase(ease))
          .Join(Tweens::Scale(frameObject, {1, share, 0}, BattleSeconds(kNameSeconds)).SetEase(ease));
}

// The runs of colour between neighbouring stops, joined into one list. The rainbow's 7 stops make
// 6 runs of 256, so 1536 colours; three stops of its own make 2 runs of 128, so 256.
std::vector<Color> SkillMusicEqualizer::Gradation() const {
  const bool isRainbow = enumGradationType == EnumGradationType::Rainbow;
  std::vector<Color> stops = colorGradation;
  if (isRainbow) stops = {{1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  // A run needs two ends: a single stop is doubled into a flat colour, and an empty list becomes
  // two default colours.
  if (stops.size() < 2) stops.assign(2, seq::FirstOrDefault(stops));
  const int steps = isRainbow ? kGradationSteps : std::max(2, kGradationSteps / (seq::Size(stops) - 1));
  std::vector<Color> colors;
  for (size_t run = 0; run + 1 < stops.size(); ++run) {
    for (int step = 0; step < steps; ++step) {
      // Goes from 0 to 1 inclusive, hence the minimum of 2 steps above, without which this could
      // divide by zero.
      const float share = static_cast<float>(step) / static_cast<float>(steps - 1);
      colors.push_back(Lerp(stops[run], stops[run + 1], share).WithAlpha(fOnAlpha));
    }
  }
  return colors;
}

void SkillMusicEqualizer::PlaceBar(SceneObject& bar, int index) const {
  bar.SetSize({fWidth, bar.Size().y});
  bar.SetAnchoredPosition({(fWidth + fSpan) * static_cast<float>(index), 0});
}

Routine SkillMusicEqualizer::InitEqualizer() {
  // The number of levels is needed below to spread the colours, so nothing is placed before there
  // are some.
  co_await While([] { return MusicLevels().empty(); });
  const std::vector<Color> colors = Gradation();
  // With 1536 colours and 64 levels, of which the first 5 are skipped, the stride is 1536 / 59 =
  // 26, and bar 10 gets colour 260. Bars past the end of the list take the last colour.
  const int stride = seq::Size(colors) / std::max(1, seq::Size(MusicLevels()) - iDataDisplace);
  for (int grid = 0; grid < seq::Size(transGridOn); ++grid) {
    for (int bar = 0; bar < transGridOn[grid]->ChildCount(); ++bar) {
      PlaceBar(*transGridOn[grid]->Child(bar), bar);
      // Each lit container needs a dark one at the same index, with at least as many bars.
      PlaceBar(*transGridOff.at(grid)->Child(bar), bar);
      ColorOf(*transGridOn[grid]->Child(bar)) = colors[std::min(stride * bar, seq::Size(colors) - 1)];
    }
    SetUIOffVerAlpha(true, grid);
  }
  isInitEqualizer = true;
}

// With the default fields a level of 0.1 gives 1 / 2 * 20 = 10. The cut at 0.02 also keeps zero
// away from the logarithm.
float SkillMusicEqualizer::BarHeight(float level) const {
  return level < 0.02f ? 0 : std::abs(std::log10(level)) / std::max(fPerse, 1.f) * fEqHeight;
}

void SkillMusicEqualizer::OnFrame() {
  if (!isInitEqualizer) return;
  const std::vector<float> levels = MusicLevels();
  // Only one container is animated: the first whose first bar is visible, or container 0 when none
  // is.
  const int shown = seq::FindIndex(transGridOn, [](const auto& grid) { return grid->Child(0)->IsActiveInHierarchy(); });
  int index = iDataDisplace;
  for (const auto& bar : transGridOn.at(std::max(shown, 0))->Children()) {
    // Bars beyond the last level fall to zero height.
    const Vec2 size = {fWidth, index < seq::Size(levels) ? BarHeight(levels[index]) : 0};
    if (size != bar->Size()) bar->SetSize(size);
    ++index;
  }
}

void SkillMusicEqualizer::SetUIOffVerAlpha(bool isActive, int iNo) {
  if (iNo < 0 || iNo >= seq::Size(transGridOff)) return;
  for (const auto& back : transGridOff[iNo]->Children())
    Tweens::Fade(back, isActive ? fOffAlphaNormal : fOffAlphaDeath, kBackFadeSeconds);
}

void SkillViewButtonHandler::OnPointerDown(const PointerEvent&) {
  tipBox->GetComponentInChildren<UiText>(true)->SetText(skillText);
  tipBox->SetActive(true);
}

}  // namespace Lumo
