/*
 * Lays out the round auto-play and speed buttons and the menu that slides them in from above the
 * screen. A tap first changes the setting in the BattleManager, then displaySwitch reads it back
 * and activates the matching button, so the switches hold no setting of their own. The menu is a
 * column moved by a tween between a closed and an open position, the latter computed from its
 * active entries.
 */
#include "battle/hud/battle_switches.h"

#include "base/format.h"
#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/hud/hud_parts.h"
#include "core/constants/common_const.h"
#include "engine/animation/tweener.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "screen/widgets.h"

namespace Lumo {
namespace {

using namespace ui;

constexpr float kSwitchSize = 64;
constexpr float kSwitchGap = 8;
constexpr float kTopMargin = kSwitchGap;  // so that a closed menu hides its switches whole

Node RoundSwitch(std::string name, Node face, Hue hue) {
  return Pressable(Stack({std::move(face)}).Background(Art::RoundButton(hue)), UiSound::Cue::None)
      .Named(std::move(name))
      .Size(kSwitchSize, kSwitchSize);
}

// Kept clear of the round rim, which leaves less room across than a square would.
Node Word(std::string text) { return Small(std::move(text)).Bold().Align(Anchor::Center).Inset(11, 8, 11, 8); }

}  // namespace

Node AutoPlaySwitchController::Layout() {
  const Callback<> flip = Method(this, &AutoPlaySwitchController::autoSwitch);
  return Stack(
             {RoundSwitch("AutoOn", Word("AUTO"), Hue::Gold).OnTap(flip).As(AutoOnButton),
              RoundSwitch("AutoOff", Word("AUTO").TextColor(Palette::Muted), Hue::Dark).OnTap(flip).As(AutoOffButton)})
      .Size(kSwitchSize, kSwitchSize);
}

void AutoPlaySwitchController::autoSwitch() {
  battleManager->AutoSwitch();
  // The battle has already flipped its mode, so this shows the new state.
  displaySwitch(true);
}

void AutoPlaySwitchController::displaySwitch(bool doPlaySe) {
  if (doPlaySe) PlayBattleButtonSound();
  // The two buttons share one place and are given opposite states, so one of them is shown at a
  // time.
  AutoOnButton->SetActive(battleManager->IsAutoMode());
  AutoOffButton->SetActive(!battleManager->IsAutoMode());
}

Node SpeedUpSwitchController::Layout() {
  const auto button = [this](int rank) {
    // The rank is the index into SpeedUpRate and, through the order of building, into
    // speedButtons, which displaySwitch compares with the battle's SpeedUpRank.
    return RoundSwitch(Format("Speed{0}", rank), Word(Format("×{0}", CommonConst::SpeedUpRate.at(rank))),
                       rank == 0 ? Hue::Dark : Hue::Green)
        .OnTap(this, &SpeedUpSwitchController::speedChange)
        .As(speedButtons);
  };
  return Stack(Repeat(seq::Size(CommonConst::SpeedUpRate), button)).Size(kSwitchSize, kSwitchSize);
}

void SpeedUpSwitchController::speedChange() {
  battleManager->SpeedChange();
  displaySwitch(true);
}

void SpeedUpSwitchController::displaySwitch(bool doPlaySe) {
  if (doPlaySe) PlayBattleButtonSound();
  for (int rank = 0; rank < seq::Size(speedButtons); ++rank)
    speedButtons[rank]->SetActive(rank == battleManager->SpeedUpRank);
}

// It starts open.
Node PullDownMenuController::Layout() {
  // Closed, the column is 2 * (64 + 8) - 8 = 136 higher. The first two entries and their gap
  // measure 64 + 8 + 64 = 136, so they end at the screen's edge and the last button hangs 8 below
  // it. The tween gets this position for both ends until CalculateTweenPosition sets the open one.
  const Vec2 closed = {-10, 2 * (kSwitchSize + kSwitchGap) - kTopMargin};
  return Column({View<AutoPlaySwitchController>(), View<SpeedUpSwitchController>(),
                 RoundSwitch("OpenMenu", Icon(Glyph::Down), Hue::Blue)
                     .OnTap(this, &PullDownMenuController::Open)
                     .As(openButton)
                     .Hidden(),
                 RoundSwitch("CloseMenu", Icon(Glyph::Up), Hue::Dark)
                     .OnTap(this, &PullDownMenuController::Close)
                     .As(closeButton)})
      .Gap(kSwitchGap)
      .At(Anchor::TopRight)
      .Do(Moving(closed, closed, 0.2f, {.manual = true, .ignoreTimeScale = true}))
      .As(tweenPosition)
      .As(verticalLayoutGroup);
}

void PullDownMenuController::OnCreate() {
  // The height must be set before the calculation that uses it. Factor 1 then puts the menu at its
  // open end, which agrees with the close button being the visible one.
  childHeight = kSwitchSize;
  CalculateTweenPosition();
  tweenPosition->SetTweenFactor(1);
}

void PullDownMenuController::CalculateTweenPosition() {
  // Only one of the open and close buttons is active, so they count as one entry. With both
  // switches that makes 3, and the open position is 136 - 72 * 2 = -8, a margin of 8 from the top.
  const int entries = seq::Count(Object()->Children(), [](const auto& entry) { return entry->IsActiveSelf(); });
  tweenPosition->to.y =
      tweenPosition->from.y - (childHeight + verticalLayoutGroup->spacing.y) * static_cast<float>(entries - 1);
}

void PullDownMenuController::Slide(bool open) {
  openButton->SetActive(!open);
  closeButton->SetActive(open);
  tweenPosition->Play(open);
}

}  // namespace Lumo
