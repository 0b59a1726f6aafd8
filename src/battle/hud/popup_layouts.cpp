// The looks of the pause popup and the continue panel.
#include "battle/hud/battle_hud.h"
#include "battle/hud/continue_panel_controller.h"
#include "battle/hud/hud_parts.h"
#include "battle/hud/pause_panel_controller.h"
#include "core/debug_utilities/developer_switch.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// The frame of the continue panel and its confirmation. The veil fills the space behind the window
// and blocks touches on what lies beneath.
Node Dialog(Node content, float width) {
  return Stack({Solid(Palette::Veil).Blocking(),
                content.Gap(22).Padding(44, 36).Background(Art::Window()).Width(width).At(Anchor::Center)});
}

Node Choice(Node no, Node yes) { return Row({std::move(no), std::move(yes)}).Gap(32).Align(Anchor::Center); }

}  // namespace

// Binds the controls to this category's entry in volumes, through which the handlers and
// applySoundConfigToUI reach them. The category must be below kCategoryCount, or at() throws.
Node PausePanelController::VolumeLayout(Category category, std::string name) {
  VolumeRow& row = volumes.at(category);
  const Callback<> changed = Guard([this, category] { OnVolumeChanged(category); });
  const Callback<> released = Guard([this, category] { OnVolumeReleased(category); });
  Node slider = Slider()
                    .As(row.slider)
                    .Set<UiSlider>([](UiSlider& bar) {
                      // Whole steps from 0 to 10 make each step a tenth of the full volume. The
                      // handlers divide by MaxValue, so another range needs no change there.
                      bar.SetRange(0, 10);
                      bar.wholeNumbers = true;
                    })
                    .OnSlide(Guard([changed] { changed(); }))
                    .With<PointerRelay>([changed, released](PointerRelay& relay) {
                      // The end of a drag stores the value once more. The sample waits for the
                      // release, so that a slide across several steps does not play one at each.
                      relay.onEndDrag.Add(changed);
                      relay.onRelease.Add(released);
                    });
  return Well(Row({Caption(name).Width(84), slider.Named("Volume").Grow(), Number().As(row.number).Width(36),
                   CheckBox("ミュート").Named("Mute").As(row.mute).OnToggle(Guard([this, category](bool isOn) {
                     OnMuteChanged(category, isOn);
                   }))})
                  .Gap(16))
      .Named(name)
      .Height(72);
}

// Fills the references that the rest of the controller uses, so it must run before Init and Show.
Node PausePanelController::Layout() {
  using Self = PausePanelController;
  // Both tabs share one handler, which asks the group which of them is on.
  const auto tab = [this](const char* text) { return Tab(text).OnToggle(this, &Self::OnValueChangedTabButton); };
  Node sound = Column({VolumeLayout(kBgm, "BGM"), VolumeLayout(kSe, "SE"), VolumeLayout(kVoice, "ボイス")}).Gap(8);
  // The message shares the column with the two options; switchCutinSkillSkipDisplay shows either
  // the options or the message.
  Node cutins = Well(
      Column({Heading("奥義演出"),
              CheckBox("1日1回だけ再生する")
                  .As(toggleShowedCutinSkillSkip)
                  .OnToggle(this, &Self::OnShowedCutinSkipChanged),
              CheckBox("全てスキップする").As(toggleAllCutinSkillSkip).OnToggle(this, &Self::OnAllCutinSkipChanged),
              Message().As(textCutinSkillSkipAltMsg)})
          .Gap(14)
          .Padding(18, 6));
  // Each As on categoryContents adds a page: sound is 0 and cut-ins 1, as the tabs stand. The
  // second starts hidden because the first tab starts on. The fixed height fits the three volume
  // rows, 3 × 72 plus two gaps of 8 making 232, and keeps the popup from changing size between
  // tabs.
  Node body = Column({Tabs({tab("サウンド").On(), tab("演出")}).As(categoryTabGroup),
                      Stack({sound.As(categoryContents), cutins.As(categoryContents).Hidden()}).Height(232)})
                  .Gap(10);
  // Read once, as the layout is built: turning the switch later does not add or remove the row.
  // The row must be added before body is moved into the popup below.
  if (DeveloperSwitch::IsOn()) {
    body.Add(Row({SmallButton("デバッグ", Hue::Dark).Named("Debug").OnTap(this, &Self::OnClickedDebugButton),
                  SmallButton("デバッグを閉じる", Hue::Dark)
                      .Named("DebugClose")
                      .OnTap(this, &Self::OnClickedDebugCloseButton)})
                 .Gap(12)
                 .Align(Anchor::Right));
  }
  // Both popups' contents sit under one hidden parent, which Init hands to PopupManager; OpenPopup
  // then takes either by its own reference. The retreat button only opens the second, where Yes
  // goes on with the retreat.
  return Stack({
                   PopupBody(820, 0, std::move(body),
                             {BattleButton("撤退する", Hue::Red).OnTap(this, &Self::OnClickedRetireButton),
                              BattleButton("バトルに戻る", Hue::Gold).OnTap(this, &Self::OnClickedBattleButton)})
                       .Named("Pause")
                       .As(objPopupPause),
                   PopupBody(680, 250, Message("バトルから撤退しますか？\n消費したポイントは戻りません。"),
                             {BattleButton("いいえ", Hue::Dark).OnTap(this, &Self::OnClickedNoButton),
                              BattleButton("はい", Hue::Red).OnTap(this, &Self::OnClickedYesButton)})
                       .Named("Retreat")
                       .As(PopupConfirmation),
               })
      .As(objPopupInner)
      .Hidden();
}

Node PauseButtonController::Layout() {
  // The press has no cue of its own because SetPause plays the button sound. A press that Show
  // turns down therefore stays silent.
  return Pressable(Stack({Icon(Glyph::Pause, 34)}).Background(Art::RoundButton(Hue::Blue)), UiSound::Cue::None)
      .Size(64, 64)
      .OnTap(Guard([this] { pausePanel->Show(); }));
}

// The text and both buttons are only bound here, with no tap handlers, so whoever opens the view
// must supply the wording and the actions.
Node ContinuePopupView::Layout() {
  return Dialog(Column({Message().As(popUpText).Height(130), Choice(BattleButton("いいえ", Hue::Dark).As(noButton),
                                                                    BattleButton("はい", Hue::Gold).As(okButton))}),
                680)
      .Hidden();
}

Node ContinuePanelController::Layout() {
  using Self = ContinuePanelController;
  // The confirmation is added after the window, so that its own veil lies over this panel's
  // buttons while it is shown. Both start hidden. The retreat button here calls this controller's
  // handler, not the pause panel's method of the same name.
  return Dialog(Column({
                    Ribbon("パーティが全滅しました"),
                    Well(Row({Picture(Art::Gem(), 72, 72), Message().As(informationText).Grow()}).Gap(12)).Height(130),
                    Hint("コンティニューすると、全員がHP最大で復活します。").Align(Anchor::Center),
                    Choice(BattleButton("撤退する", Hue::Red).OnTap(this, &Self::OnClickedRetireButton),
                           BattleButton("コンティニュー", Hue::Gold)
                               .OnTap(this, &Self::OnClickedContinueButton)
                               .As(continueButton)),
                    Centered(BattleButton("特定商取引法に基づく表示", Hue::Dark)
                                 .FontSize(TypeSize::Small)
                                 .Size(320, 46)
                                 .OnTap(this, &Self::OnClickedLawButton)),
                }),
                780)
      .Add(View<ContinuePopupView>().As(PopupConfirmation))
      .OnScreen(HudOrder::kContinue)
      .Hidden();
}

}  // namespace Lumo
