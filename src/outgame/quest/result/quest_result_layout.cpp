/*
 * Builds the node trees for the result page and its parts, while the classes' other methods supply
 * the data and the motion. As(...) ties a member to the node it is called on, and where that
 * member is a vector it adds an entry, so the order of nodes sets the indices that later code
 * uses. Tweens marked manual stay still until code starts them, and their onFinished callbacks
 * hand control back to the owning class. The page nests from QuestResultController2 through
 * QuestResultView down to the status view, and Then(...) fills the pointers back up once those
 * members are bound.
 */
#include "core/constants/common_const.h"
#include "engine/render/graphic.h"
#include "outgame/quest/auto_lap/quest_result_auto_lap_total_reward_popup.h"
#include "outgame/quest/friend/quest_friend_list_prefab.h"
#include "outgame/quest/parts/quest_info_rows.h"
#include "outgame/quest/quest_background_setter.h"
#include "outgame/quest/result/quest_result_controller.h"
#include "outgame/quest/result/quest_result_item_list_prefab.h"
#include "outgame/quest/result/quest_result_kiwami_level_element.h"
#include "outgame/quest/result/quest_result_kiwami_view.h"
#include "outgame/quest/result/quest_result_point_fade_anime.h"
#include "outgame/quest/result/quest_result_status_view.h"
#include "outgame/quest/result/quest_result_view.h"
#include "screen/background/show_character_view.h"
#include "screen/card/card_parts.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Each card gets this many level elements, added to kiwamiLevelElements in row order.
constexpr int kBondPips = 5;
// The mission window builds this many rows ahead of its data, while the stars are created to match
// the count given to Setup.
constexpr int kMissionRows = 5;

// The plus sign is a text of its own and only the number is bound, so whoever fills `amount`
// writes the digits alone. A sign in that text would appear twice.
Node Gain(Ref<UiText>& amount) {
  return Row({Number("+").TextColor(Palette::Green), Number().TextColor(Palette::Green).Named("Amount").As(amount)})
      .Align(Anchor::Right);
}

// The mark of how the battle ended, at the window's top left beside the stamp.
Node Outcome(Glyph glyph, std::string word, Hue hue) {
  return Row({Icon(glyph, 22), Label(std::move(word)).Bold()})
      .Gap(6)
      .Padding(14, 4)
      .Background(Art::Tag(hue))
      .Height(36)
      .At(Anchor::TopLeft, 300, -44);
}

// The fade has no manual flag, so no code has to start it. It swings between opacity 1 and 0.4 in
// 0.7 seconds each way, which makes a full pulse 1.4 seconds.
Node TapHint() {
  return Label("タップして次へ").TextColor(Palette::Gold).Do(Fading(1, 0.4f, 0.7f, {.style = TweenStyle::PingPong}));
}

}  // namespace

// Both stacks are empty and draw nothing. Their opacity serves as a shared clock that the badge
// rows read each frame, which keeps separate rows blinking in step. One tween runs from 0 to 1,
// for badges that vanish between pulses, the other from 1 to 0.5, for badges that stay readable.
Node QuestResultFadeAnimEntity::Layout() {
  const TweenOptions blink{.style = TweenStyle::PingPong, .manual = true};
  return Stack(
      {Stack().Do(Fading(0, 1, 1, blink)).As(tweenAlphaAdd), Stack().Do(Fading(1, 0.5f, 1, blink)).As(tweenAlphaStay)});
}

// QuestResultPointFadeAnime::SetUI fills the badges by index, in the order music skill, passive
// skill, bonus, campaign. The list of badges below has to keep that order, or an amount would
// appear under the wrong icon. The row starts at opacity 0, and SetUI shows only the badges whose
// amount is above zero.
Node QuestResultPointFadeAnime::Layout() {
  // One call adds one entry to amountTexts and one to badges, so a badge and its text share an
  // index.
  const auto badge = [this](Glyph glyph, Hue hue) {
    return Row({Icon(glyph, 16), Small().FontSize(TypeSize::Tiny).As(amountTexts)})
        .Gap(2)
        .Padding(8, 0)
        .Align(Anchor::Center)
        .Background(Art::Tag(hue))
        .As(badges)
        .Hidden();
  };
  return Row({badge(Glyph::Note, Hue::Violet), badge(Glyph::Cards, Hue::Blue), badge(Glyph::Sparkle, Hue::Gold),
              badge(Glyph::Flag, Hue::Red)})
      .Gap(2)
      .Height(24)
      .Opacity(0)
      .As(canvasGroup);
}

// The grade's integer value picks the chest, so the order of the array must follow EnumDeedBox. A
// value outside the three entries makes at() throw.
Shared<Sprite> QuestResultItemListPrefab::BoxSprite(EnumDeedBox grade) {
  // The chests differ only in the two gradient colours. The gradient's name must stay equal to the
  // one in url(#body). The first raw string needs its own svg delimiter because url(#body) is
  // followed by a quote, and that pair would end a plain raw string early.
  const auto chest = [](std::string_view light, std::string_view dark) {
    return Art::Draw(
        100, 100,
        Art::Gradient("body", light, dark) +
            R"svg(<g stroke="#1C1226" stroke-width="3" stroke-linejoin="round" fill="url(#body)">)svg"
            R"(<path d="M10 48V38Q10 16 32 16H68Q90 16 90 38V48Z"/><rect x="10" y="48" width="80" height="38" rx="4"/>)"
            R"(<path d="M24 17V86H33V16ZM67 16V86H76V17Z" fill="#7A4A22"/><rect x="42" y="39" width="16" height="21" rx="4" fill="#FFE9A0"/>)"
            R"(<path d="M50 47V54"/></g>)");
  };
  // Being static, the three sprites are drawn on the first call and shared by all item cells
  // afterwards.
  static const std::array chests = {chest("#F4F7FF", "#8792AC"), chest("#FFEE9A", "#D08A1A"),
                                    chest("#8CF5FF", "#E85CE0")};
  return chests.at(static_cast<int>(grade));
}

Node QuestResultItemListPrefab::Layout() {
  // The curve rises to 1, drops to -1 and returns to 0, so the box swings to 16 degrees, across to
  // -16 and back upright. With 0.25 seconds in all, the two extremes fall at about 0.06 and 0.19
  // seconds. Ending on 0 leaves the box straight when EndAnimRotate is called.
  const TweenOptions shake{.curve = AnimationCurve({{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}}),
                           .manual = true,
                           .onFinished = Method(this, &QuestResultItemListPrefab::EndAnimRotate)};
  // Later entries lie above earlier ones: box, icon, burst of rays, then badges. The rays grow for
  // 0.5 seconds and begin to fade at 0.4, so they are still spreading as they start to vanish and
  // are gone at 0.7.
  return Stack({Image().Inset(6).Do(Turning(0, 16, 0.25f, shake)).As(imageDeedBox).As(tweenRotate),
                LongTappable(IconSlot()).As(objCover).As(longtap),
                Picture(Art::Rays(), 200, 200)
                    .Additive()
                    .Do(Scaling(0.2f, 1, 0.5f))
                    .Do(Fading(1, 0, 0.3f, {.delay = 0.4f}))
                    .As(objParticle)
                    .Hidden(),
                View<QuestResultPointFadeAnime>().Scale(0.85f).At(Anchor::Top).As(fadeAnime)})
      .Size(kIconSize, kIconSize);
}

Node QuestResultCardListPrefab::Layout() {
  // Both marks are placed on the same spot, so they have to be shown one at a time. Each reports
  // its end through its own method, and EndAnimNewVoice does so by setting isMarkEnded.
  const auto mark = [this](std::string text, void (QuestResultCardListPrefab::*onEnded)()) {
    return Tag(std::move(text), Hue::Red)
        .Do(Scaling(0, 1, 0.5f, {.curve = Ease::OutBack, .onFinished = Method(this, onEnded)}))
        .Hidden();
  };
  // The whole super awakening row is bound as objSuperEvoGauge, so its label, gauge and amount can
  // be switched off together. kiwamiPulse dims the bond gauge to 0.6 and back, and each way takes
  // fAnimDuration, the constant shared with the class's other code.
  Node bond =
      Column({Row({Caption("Lv.").FontSize(16), Small().As(unitLevelText).Width(40), Caption("絆").FontSize(16)})
                  .Add(Repeat(kBondPips,
                              [this](int) { return View<QuestResultKiwamiLevelElement>().As(kiwamiLevelElements); }))
                  .Add({Small("UP!").TextColor(Palette::Gold).As(objMusicLvUp).Hidden(), Spacer(),
                        Number().FontSize(20).TextColor(Palette::Green).As(textExpAdd)})
                  .Gap(4)
                  .Align(Anchor::Left),
              Gauge(Hue::Violet)
                  .As(rectKiwamiGuage)
                  .Do(Fading(1, 0.6f, fAnimDuration, {.style = TweenStyle::PingPong, .manual = true}))
                  .As(kiwamiPulse),
              Row({Caption("真覚醒").FontSize(14), Small().FontSize(14).As(textSuperEvolutionLevel),
                   Gauge(Hue::Gold).Height(12).As(rectSuperEvoGuage).Grow(),
                   Small("UP!").FontSize(14).TextColor(Palette::Gold).As(objSuperEvoLvUp).Hidden(),
                   Small("0").FontSize(14).As(textExpAddSuperEvo)})
                  .Gap(4)
                  .Align(Anchor::Left)
                  .As(objSuperEvoGauge)})
          .Gap(4);
  // The portrait is 160 high and shifted at the top, and Clip() cuts it to the cell. The bond
  // column has width 0 plus Grow(), so its width comes from the space left over and not from its
  // texts.
  return Cell(Row({Stack({View<CardClipBaseView>().Height(160).Dock(Edge::Top, -14).As(objCover)}).Clip().Width(80),
                   bond.Width(0).Grow(), View<QuestResultPointFadeAnime>().At(Anchor::BottomRight).As(pointFadeAnime),
                   mark("ボイス開放", &QuestResultCardListPrefab::EndAnimNewVoice)
                       .At(Anchor::Bottom, -30, -4)
                       .As(objBounusVoice),
                   mark("絆ボーナス", &QuestResultCardListPrefab::EndAnimKiwamiBounus)
                       .At(Anchor::Bottom, -30, -4)
                       .As(objBounusKiwami)})
                  .Gap(10))
      .Padding(10, 8);
}

// The grid starts empty and receives its cards at run time. Three cells of 372 with two gaps of 8
// take 1132, which fits the 1140 left inside the 1200 wide window after its side padding of 30
// each. Wider cells would need a wider window.
Node QuestResultKiwamiView::Layout() {
  return Column({Grid(3, {372, 92}).Gap(8).Align(Anchor::Top).As(transGrid),
                 Message("固定パーティでの挑戦では、絆は深まりません。").Height(60).As(objFixedDeckText).Hidden()});
}

// The rows made by Gain all hold a number named Amount, so the name ExpGain tells this one from
// the others. The hint before the remaining experience is bound apart from its number, so each can
// be changed alone.
Node QuestResultStatusView::ExpLayout() {
  return Well(Column({Row({Caption("PLAYER Lv."), Number().FontSize(TypeSize::Title).As(textLv), Spacer(),
                           Caption("獲得経験値"), Gain(textExpAdd).Named("ExpGain")})
                          .Gap(10)
                          .Align(Anchor::Left),
                      Gauge().As(sliderExp),
                      Row({View<QuestResultPointFadeAnime>().As(expFadeAnime), Spacer(),
                           Hint("次のレベルまで").As(objNextLevel), Small().Named("NextExp").As(textNextExp)})
                          .Gap(10)
                          .Align(Anchor::Left)})
                  .Gap(4));
}

// objEvent covers the complete event point row, so one switch removes it for quests without an
// event. Neither that row nor the limit tag starts hidden here.
Node QuestResultStatusView::GoldLayout() {
  return Well(
      Column({Row({Picture(Art::Coin(), 36, 36), Caption("魔力"), Spacer(),
                   Number().FontSize(TypeSize::Title).As(textGold)})
                  .Gap(10)
                  .Align(Anchor::Left),
              Row({View<QuestResultPointFadeAnime>().As(goldFadeAnime), Tag("所持上限", Hue::Red).As(objGoldLimit),
                   Spacer(), Gain(textGoldAdd)})
                  .Gap(8)
                  .Align(Anchor::Left),
              Row({Caption("イベントP"), Spacer(), Small().As(textEvent), Gain(textEventAdd)}).Gap(10).As(objEvent)})
          .Gap(6));
}

Node QuestResultStatusView::ButtonsLayout() {
  // The ON and OFF buttons share one handler that is not told which was tapped, so the current
  // state has to come from elsewhere. OFF starts hidden, and the two are meant to replace each
  // other.
  const auto autoLap = [this](std::string text, Hue hue) {
    return SmallButton(std::move(text), hue).OnTap(this, &QuestResultStatusView::OnClickAutoLap);
  };
  return Row({Row({autoLap("オート周回 ON", Hue::Green).As(objAutoLapOn),
                   autoLap("オート周回 OFF", Hue::Dark).As(objAutoLapOff).Hidden(), Label().As(textRemainSeconds)})
                  .Gap(12)
                  .Align(Anchor::Left)
                  .As(objAutoLap),
              Spacer(), TapHint().As(objTouchBlock).Hidden(),
              SmallButton("スキップ").OnTap(this, &QuestResultStatusView::OnClickAnimSkip).As(objSkipButton).Hidden()})
      .Align(Anchor::Left)
      .Height(44);
}

// The two wells have width 0 and share the row by their grow factors, so long numbers do not shift
// the border between them. Items are added to transItemGrid at run time, and a long list scrolls
// sideways. The strip is 20 higher than an icon to leave a margin.
Node QuestResultStatusView::Layout() {
  return Column({Title().Height(40).As(textStageName),
                 Row({ExpLayout().Width(0).Grow(1.5f), GoldLayout().Width(0).Grow()}).Gap(8),
                 View<QuestResultKiwamiView>().As(kiwamiView),
                 Row({Caption("獲得アイテム").Width(130),
                      HorizontalScroll(Row().Gap(8).Align(Anchor::Left).As(transItemGrid)).Grow()})
                     .Padding(16, 0)
                     .Height(kIconSize + 20)
                     .Background(Art::Well()),
                 ButtonsLayout()})
      .Gap(8);
}

// The dark star is the empty socket, which stays visible for a mission not won. Only the bright
// star above it scales, and its tween joins battleMissionIcons, so the nth star built belongs to
// mission index n.
Node QuestResultBattleMissionIconsView::Star() {
  return Stack({Icon(Glyph::Star, 52, Palette::Night.WithAlpha(0.7f)),
                Picture(Art::RarityStar(), 58, 58)
                    .Do(Scaling(0, 1, 0.3f, {.curve = Ease::OutBack, .manual = true}))
                    .As(battleMissionIcons)})
      .Size(58, 58);
}

// The lambda looks up OnClickButton at the moment of the tap, because QuestResultView assigns that
// callback only after this layout is built. The button sits in a stack of fixed size, so the stars
// keep their place when it is switched off.
Node QuestResultBattleMissionIconsView::Layout() {
  return Row({Row().As(transStars), Stack({IconButton("Missions", Glyph::Search, Hue::Blue, 44)
                                               .OnTap(Guard([this] { OnClickButton(); }))
                                               .As(button)})
                                        .Size(44, 44)})
      .Gap(6)
      .Align(Anchor::Right);
}

// One tween serves both ways, forward to open and in reverse to close, and OnTweenFinished runs
// after either. The blocking veil keeps taps from reaching the result beneath.
Node QuestResultMissionWindow::Layout() {
  return Stack(
      {Solid(Palette::Veil).Blocking(),
       Centered(
           Panel(Column({Heading("バトルミッション")})
                     .Add(Repeat(kMissionRows, [this](int) { return View<QuestSceneMissionItem>().As(missions); }))
                     .Add(Centered(CancelButton("閉じる").OnTap(this, &QuestResultMissionWindow::Close).As(closeButton))
                              .Height(70))
                     .Gap(12))
               .Width(620))
           .Do(Scaling(0, 1, 0.15f,
                       {.manual = true, .onFinished = Method(this, &QuestResultMissionWindow::OnTweenFinished)}))
           .As(tween)});
}

Node QuestResultLvUpView::Layout() {
  // `texts` refers to a member of the view, so the bound references outlive this call.
  const auto line = [](std::string name, Line& texts) {
    return Stat(std::move(name), BeforeAfter(Number().As(texts.before).Width(70), Number().As(texts.after).Width(70)));
  };
  // Only the inner stack, objWindow, is hidden. The view itself stays active, so OpenCroutine can
  // wait for the character before anything appears. The tap layer comes last to cover the panel,
  // and is hidden until the opening wait is over.
  return Stack(
      {Stack({Solid(Palette::Veil).Blocking(),
              Picture(Art::Rays(), 900, 900)
                  .Tint(Palette::Gold.WithAlpha(0.4f))
                  .Additive()
                  .At(Anchor::Center, 230)
                  .Do(Turning(0, 360, 30, {.curve = Ease::Linear, .style = TweenStyle::Loop})),
              Sparkles(), View<ShowCharacterView>().Scale(0.8f).At(Anchor::BottomLeft, 40).As(showCharacterView),
              Panel(Column({Title("LEVEL UP!").FontSize(TypeSize::Huge).TextColor(Palette::Gold),
                            line("プレイヤーLv.", lv), line(CommonConst::AP_NAME, ap), line("パーティコスト", cost),
                            line("フォロー上限", follow), line("フォロワー上限", follower)})
                        .Gap(10))
                  .Width(580)
                  .At(Anchor::Center, 230)
                  .Do(Scaling(0, 1, 0.35f, {.curve = Ease::OutBack})),
              Tappable({TapHint().At(Anchor::Center, 230, -300)})
                  .Named("CloseLevelUp")
                  .OnTap(this, &QuestResultLvUpView::OnClickLvUpViewScreen)
                  .As(objTouchScreen)
                  .Hidden()})
           .As(objWindow)
           .Hidden()});
}

// SetUI shows either the pair of follow buttons or the single next button. The next button has no
// handler of its own, so closing with it leaves IsSelectedFollow at the false that SetUI wrote.
Node QuestResultFriendPopup::Layout() {
  return PopupBody(1160, 0,
                   Column({Message().As(textContents), View<QuestFriendListPrefab>().As(friendRow),
                           Row({Stat("フォロー人数", Number().As(textFollow)).Width(320)}).Align(Anchor::Center)})
                       .Gap(14),
                   {Row({Closing(CancelButton("フォローしない").OnTap(this, &QuestResultFriendPopup::OnClickCancel)),
                         Closing(PrimaryButton("フォローする").OnTap(this, &QuestResultFriendPopup::OnClickFollow))})
                        .Gap(24)
                        .As(objOkNo),
                    Closing(PrimaryButton("次へ")).As(objNext)});
}

// The tap layer lies on top, so a tap anywhere closes the view. OpenPopup switches it off and
// EndAnim brings it back when the scaling ends.
Node QuestResultFirstClearView::Layout() {
  return Stack(
      {Solid(Palette::Veil).Blocking(), Sparkles(),
       Centered(Column({Ribbon("初回クリア報酬"), IconSlot().As(objCover), Message().As(textName)})
                    .Gap(20)
                    .Align(Anchor::Center))
           .Do(Scaling(0, 1, 0.3f, {.manual = true, .onFinished = Method(this, &QuestResultFirstClearView::EndAnim)}))
           .As(tweenScaleTitle),
       Tappable().OnTap(this, &QuestResultFirstClearView::ClosePopup).As(objTouchScreen)});
}

Node QuestResultView::Layout() {
  // WIN and LOSE occupy the same place, with WIN visible by default, so a lost battle has to
  // switch both. The stamp shrinks from three times its size, and OutBack carries it slightly past
  // its final size before it settles. It is hidden as well as manual, so it must be activated and
  // started.
  Node window =
      Panel(View<QuestResultStatusView>().As(statusView))
          .Named("Window")
          .Padding(30, 44, 30, 18)
          .Width(1200)
          .At(Anchor::Center, 0, -20)
          .Add({Ribbon("RESULT").Width(380).At(Anchor::Top, 0, 32),
                Title("CLEAR!")
                    .FontSize(TypeSize::Huge)
                    .TextColor(Palette::Gold)
                    .Outline(Palette::Ink, 5)
                    .Rotation(8)
                    .At(Anchor::TopLeft, 40, -8)
                    .Do(Scaling(3, 1, 0.5f,
                                {.curve = Ease::OutBack,
                                 .manual = true,
                                 .onFinished = Method(this, &QuestResultView::EndAnimClearStamp)}))
                    .As(tweenClearStamp)
                    .Hidden(),
                View<QuestResultBattleMissionIconsView>().At(Anchor::TopRight, -30, -20).As(battleMissionIconsView),
                Outcome(Glyph::Crown, "WIN", Hue::Gold).Named("Win").As(objWin),
                Outcome(Glyph::Close, "LOSE", Hue::Dark).Named("Lose").As(objLose).Hidden()});
  std::vector<Node> layers = ResultStage(window, objTouchScreen, Method(this, &QuestResultView::OnClickTouchScreen),
                                         tweenTitle, Method(this, &QuestResultView::EndAnimTitle));
  // These layers come after the window and therefore cover it. The fade entity draws nothing but
  // must be in the tree: without an instance the badge rows skip their update and never blink. The
  // popups wait inside a hidden stack, so their members are bound before one is needed.
  layers.insert(layers.end(), {View<QuestResultMissionWindow>().As(missionWindowView).Hidden(),
                               View<QuestResultLvUpView>().As(lvUpView), View<QuestResultFadeAnimEntity>(),
                               Stack({View<QuestResultFriendPopup>().As(friendPopup),
                                      View<QuestResultAutoLapTotalRewardPopup>().As(autoLapTotalPopup),
                                      View<OverMaxCardPopupView>().As(overMaxCardPopup)})
                                   .Hidden()});
  // This has to wait until the tree is built, since it goes through the members bound above. It
  // gives the status view its way back to this view and lets the button beside the stars open the
  // mission window.
  return Stack(std::move(layers)).Then(Guard([this] {
    statusView->resultView = this;
    battleMissionIconsView->OnClickButton = Method(missionWindowView, &QuestResultMissionWindow::Open);
  }));
}

// The controller passes itself to the result view, which in turn passes itself to the status view,
// so a tap deep in the page can be handed upward.
Node QuestResultController2::Layout() {
  isContainHeader = false;
  bgSetter = Object()->AddComponent<QuestBackgroundSetter>();
  return FullPage(View<QuestResultView>().As(resultView)).Then(Guard([this] { resultView->controller = this; }));
}

}  // namespace Lumo
