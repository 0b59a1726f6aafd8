/*
 * Builds the option page: the controller's layout sets the background, title and preview sounds
 * and hosts the view, whose own layout makes four tabs with a page each. Building a control also
 * stores it in a field of the view, through which later code reaches it. What the player does runs
 * from the control through a small lambda to a handler, mostly the controller's, and those lambdas
 * stay silent until isInteractive is true. The tabs and pages must be listed in the same order,
 * since they are gathered into parallel lists.
 */
#include "engine/ui/controls.h"
#include "outgame/menu/option_controller.h"
#include "platform/purchase/purchase_alert.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

constexpr float kRow = 52;
// Two cells of 560 with a gap of 16 make 1136, the same width as the four-column grid further
// down: 4 × 272 + 3 × 16. Change the two together to keep the edges aligned.
constexpr Vec2 kCell = {560, kRow};

// A setting's switch with its name, which takes taps too.
Node Setting(const char* name, Ref<UiToggle>& toggle, Callback<void(bool)> onChange) {
  // The toggle comes by reference because As stores the built control in it, so it has to be a
  // field that lives on, not a local.
  return Cell(CheckBox(name).As(toggle).OnToggle(std::move(onChange)).Padding(16, 0)).Height(kRow);
}

Node Panel2(std::vector<Node> rows) { return Grid(2, kCell, std::move(rows)).Gap(16, 10); }

}  // namespace

Node OptionController::Layout() {
  UseBackground("bg_town");
  headeName = "オプション";
  // Both lists are assigned whole, so running the layout again replaces the entries and does not
  // add to them. Each entry is a cue sheet followed by a cue in it.
  playbackPreviewSeList = {{"common", "se_confirm"}, {"common", "se_cancel"}};
  playbackPreviewVoiceList = {{"Title/TitleAldric2", "vo_001002_01"}, {"Title/TitleAldric2", "vo_001002_03"}};
  // The link waits for Then because As(view) has to fill the field first. Without it the view's
  // handlers would have no controller to call.
  return Page(ui::View<OptionView>().As(view).Padding(30, 10)).Then(Guard([this](SceneObject&) {
    view->controller = Ref(this);
  }));
}

Node OptionView::Layout() {
  // Each control forwards to the controller, but not while the view fills it.
  const auto forward = [this](void (OptionController::*handler)(bool)) {
    // The handler is captured by value, since the lambda outlives this call of Layout.
    // isInteractive is read at each event, not when the page is built, so switching it needs no
    // rebuilding.
    return Guard([this, handler](bool isOn) {
      // The outer parentheses are required: a call binds tighter than the member-pointer operator.
      if (isInteractive) (*controller.Get().*handler)(isOn);
    });
  };
  // One row with a slider, its number and its mute switch. The references are the view's fields to
  // fill; mixing up two of the same type between rows would still compile, so check them by name.
  const auto volume = [this](const char* name, Ref<UiSlider>& slider, Ref<UiText>& number, Ref<UiToggle>& mute,
                             void (OptionController::*onSlide)(float), void (OptionController::*onMute)(bool),
                             void (OptionController::*onRelease)()) {
    return Cell(Row({Label(name).Width(150),
                     Slider()
                         .Grow()
                         .As(slider)
                         .With<OptionSliderRelease>([this, onRelease](OptionSliderRelease& release) {
                           // Needs its own nested lambda because the release comes from the added
                           // component and not from the slider's change event.
                           release.onRelease = Guard([this, onRelease] {
                             if (isInteractive) (*controller.Get().*onRelease)();
                           });
                         })
                         .Set<UiSlider>([](UiSlider& control) {
                           // Together with whole numbers this gives eleven positions, 0 to 10,
                           // where 7 means a volume of 0.7.
                           control.SetRange(0, 10);
                           // Without this a drag could report values between two steps, such as
                           // 6.4.
                           control.wholeNumbers = true;
                         })
                         .OnSlide(Guard([this, onSlide](float value) {
                           // The step is passed on unscaled; turning it into a volume is left to
                           // the controller.
                           if (isInteractive) (*controller.Get().*onSlide)(value);
                         })),
                     Number().Width(60).As(number),
                     CheckBox("ミュート").Width(170).As(mute).OnToggle(Guard([this, onMute](bool isOn) {
                       if (isInteractive) (*controller.Get().*onMute)(isOn);
                     }))})
                    .Gap(20)
                    .Padding(20, 0))
        .Height(64);
  };
  const auto tab = [this](const char* name) {
    // The first As collects the tab's toggle, the second the OptionTabView just attached to it, so
    // both lists grow in step.
    return Tab(name).As(categoryTabs).With<OptionTabView>().As(tabViews).OnToggle(Guard([this](bool isOn) {
      // A change of tabs also reports the tab that turns off; that report is ignored.
      if (isOn) ChanegCategoryTab();
    }));
  };
  using C = OptionController;
  Node sound =
      Column({volume("BGM", sliderBgmVolume, textBgmVolume, toggleBgmMute, &C::OnValueChangedBgmVolume,
                     &C::OnValueChangedBgmIsMuted, &C::OnPointerUpBgmVolume),
              volume("SE", sliderSeVolume, textSeVolume, toggleSeMute, &C::OnValueChangedSeVolume,
                     &C::OnValueChangedSeIsMuted, &C::OnPointerUpSeVolume),
              volume("ボイス", sliderVoiceVolume, textVoiceVolume, toggleVoiceMute, &C::OnValueChangedVoiceVolume,
                     &C::OnValueChangedVoiceIsMuted, &C::OnPointerUpVoiceVolume),
              Panel2({Setting("会話パートのボイスをミュート", toggleAdvMuteSetting,
                              forward(&C::OnValueChangedAdvMuteSetting)),
                      Stack({Setting("外部音楽プレイヤーのサウンドを優先", toggleOtherAudioSetting,
                                     forward(&C::OnValueChangedOtherAudioSetting))})
                          .As(objOtherAudioSetting)}),
              Row({Spacer().Grow(), Button(Glyph::Refresh, "サウンドをリセット", Hue::Violet)
                                        .Named("SoundReset")
                                        .Width(320)
                                        .OnTap(Guard([this] {
                                          // Checks isInteractive itself, because forward only
                                          // suits handlers that take a bool.
                                          if (isInteractive) controller->OnClickSoundReset();
                                        }))})})
          .Gap(12);
  // Seven rows in two columns, so the last line is half empty. The vibration switch shares this
  // page although it is not a notification.
  Node notice = Panel2({
      Setting("冒険ポイント全回復", toggleNotifyApIsFull, forward(&C::OnValueChangedNotifyApIsFull)),
      Setting("EP全回復", toggleNotifyEpIsFull, forward(&C::OnValueChangedNotifyEpIsFull)),
      Setting("闘技場ポイント全回復", toggleNotifyBpIsFull, forward(&C::OnValueChangedNotifyBpIsFull)),
      Setting("討伐ポイント全回復", toggleNotifyCpIsFull, forward(&C::OnValueChangedNotifyCpIsFull)),
      Setting("挑戦ポイント全回復", toggleNotifyFpIsFull, forward(&C::OnValueChangedNotifyFpIsFull)),
      Setting("イベント情報", toggleNotifyInformation, forward(&C::OnValueChangedNotifyInformation)),
      Setting("バトル終了時のバイブレーション", toggleVibrationBattleIsOver,
              forward(&C::OnValueChangeVibrationBattleIsOver)),
  });
  // The layout does not tie these switches to each other: once a day and skip all can both be
  // marked here, so any rule between them belongs in the handlers.
  Node battle = Panel2({
      Setting("奥義演出を1日1回だけ再生", toggleShowedCutinSkillSkip, forward(&C::OnValueChangedShowedCutinSkillSkip)),
      Setting("全ての奥義演出をスキップ", toggleAllCutinSkillSkip, forward(&C::OnValueChangedAllCutinSkillSkip)),
      Setting("闘技場の奥義演出をスキップ", toggleArenaSkillSkip, forward(&C::OnValueChangedArenaSkillSkip)),
      Setting("迷宮探索の奥義演出をスキップ", toggleAdventBattleSkillSkip,
              forward(&C::OnValueChangedAdventBattleSkillSkip)),
  });
  // The resolution and spending switches call the view's own methods and skip the isInteractive
  // check that forward makes, so they also report while the view is being filled.
  // togglePurchaseAlert is read through this when the event comes, because the field is not filled
  // yet while this expression is put together.
  Node other =
      Column({Panel2({Setting("低画質", toggleResolutionSetting,
                              Guard([this](bool isLow) { OnValueChangedResolution(isLow); })),
                      Stack({Setting("つかい過ぎ確認", togglePurchaseAlert,
                                     Guard([this](bool) { OnValueChangedSaveMoneyMessage(togglePurchaseAlert); }))})
                          .As(objPurchaseAlertLimirBox)}),
              Heading("お気に入り自動設定"),
              Grid(4, {272, kRow},
                   {Setting("キャラ ★3", toggleThreeStarredVeltrane, forward(&C::OnValueChangedThreeStarredVeltrane)),
                    Setting("キャラ ★4", toggleFourStarredVeltrane, forward(&C::OnValueChangedFourStarredVeltrane)),
                    Setting("キャラ ★5", toggleFiveStarredVeltrane, forward(&C::OnValueChangedFiveStarredVeltrane)),
                    Setting("キャラ ★6", toggleSixStarredVeltrane, forward(&C::OnValueChangedSixStarredVeltrane)),
                    Setting("魔道具 ★3", toggleThreeStarredZederir, forward(&C::OnValueChangedThreeStarredZederir)),
                    Setting("魔道具 ★4", toggleFourStarredZederir, forward(&C::OnValueChangedFourStarredZederir)),
                    Setting("魔道具 ★5", toggleFiveStarredZederir, forward(&C::OnValueChangedFiveStarredZederir)),
                    Setting("素材をふくむ", toggleMaterialInclusive, forward(&C::OnValueChangedMaterialInclusive))})
                  .Gap(16, 10),
              Row({Spacer().Grow(), Button(Glyph::Close, "キャッシュ削除", Hue::Red)
                                        .Named("CacheClear")
                                        .Width(320)
                                        .OnTap(this, &OptionView::OnClickCacheDelete)})})
          .Gap(12);
  // The first tab starts on and its page is the only one not hidden; change both together to open
  // on another tab. The pages must follow the order of the tabs. The alert stands outside the
  // pages, so hiding a page does not hide it.
  return Column({Tabs({tab("サウンド").On(), tab("通知"), tab("バトル"), tab("その他")}),
                 Stack({sound.As(categoryObjects), notice.As(categoryObjects).Hidden(),
                        battle.As(categoryObjects).Hidden(), other.As(categoryObjects).Hidden()})
                     .Padding(10, 16)
                     .Grow(),
                 ui::View<PurchasePlayKitAlert>().As(purchasePlayKitAlert)})
      .Gap(12);
}

}  // namespace Lumo
