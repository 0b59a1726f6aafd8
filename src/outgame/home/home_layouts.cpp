/*
 * Builds the widget trees of the home screen: its background, its hub with characters, banners and
 * gates, and its popups. HomeController's tree holds the hub, which looks up that controller among
 * its parents and ties the taps straight to its methods. As stores a built part in a field,
 * through which code outside the tree later fills, shows or plays it. Badges, flags and offers
 * that depend on the player's data therefore start hidden, and lists start as empty containers. A
 * field is usable only once the Layout that fills it has run.
 */
#include "core/constants/common_const.h"
#include "engine/ui/ui_text_field.h"
#include "kits/device/device.h"
#include "outgame/home/home_controller.h"
#include "outgame/home/home_popups.h"
#include "outgame/home/home_view.h"
#include "outgame/sns/sns_controller.h"
#include "outgame/tutorial/home_tutorials.h"
#include "screen/background/show_character_view.h"
#include "screen/background/speech_bubble.h"
#include "screen/character/lip_sync.h"
#include "screen/restriction/menu_restriction_controller.h"
#include "screen/scroll/center_on_child.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// The size of one banner and the width of the strip that pages through them, so that one banner
// fills one page. Change it here and both follow.
constexpr Vec2 kBanner = {390, 130};

// A round button with its name under it.
Node Shortcut(std::string name, Glyph glyph, std::string caption, Hue hue, Node badge = nullptr) {
  // The icon reaches from 2 to 46 below the top and the caption from 38 to 62, so they overlap by
  // 8 and 14 stay free at the foot of the 76. Shortcuts without a count pass a null badge.
  return Pressable(Stack({Stack({Image(Art::RoundButton(hue)), Icon(glyph, 26), std::move(badge)})
                              .Size(44, 44)
                              .At(Anchor::Top, 0, -2),
                          // Over the foot of its icon, outlined, so that the label keeps a clear space above the next
                          // icon also when a small window draws it larger.
                          Small(std::move(caption))
                              .FontSize(TypeSize::Tiny + 1)
                              .Outline(Palette::Outline, 3)
                              .Align(Anchor::Center)
                              .Height(24)
                              .Width(88)
                              .At(Anchor::Top, 0, -38)}))
      .Named(std::move(name))
      .Size(88, 76);  // six of them fit above the banner
}

// A large button with a painted place on it.
Node Gate(std::string name, const std::string& place, Glyph glyph, std::string title, float titleSize, Hue hue,
          std::vector<Node> marks = {}) {
  // The picture fills the gate and is cut at an inset of 7, which leaves the button's frame
  // visible. The shade is dark at the left, where the legend stands, and fades out to the right,
  // so the title stays readable on any painting.
  const Node scenery =
      Stack({RemoteImage(CommonConst::GetThumbnailQuestChapterImagePath("chapter_" + place)).Fitted(Fit::Cover),
             Solid(Palette::White).GradientRight(Palette::Night.WithAlpha(0.8f), Palette::Night.WithAlpha(0))})
          .Inset(7)
          .Clip();
  // The icon grows with the title: a title size of 30 gives an icon of 36.
  const Node legend = Row({Icon(glyph, titleSize * 1.2f, Palette::Gold), Title(std::move(title)).FontSize(titleSize)})
                          .Gap(10)
                          .At(Anchor::Left, 22, 0);
  // Marks are added last and outside the clipped scenery, so they lie over the legend and may
  // stick out past the edge, as the campaign tag does.
  return Pressable(Stack({Image(Art::Button(hue)), scenery, legend}).Add(std::move(marks))).Named(std::move(name));
}

// A width of 0 with Grow makes the tiles of a row share it evenly whatever their captions: five
// tiles in 540, with four gaps of 8, get about 101 each.
Node Tile(std::string name, Glyph glyph, std::string caption, Hue hue, std::vector<Node> marks = {}) {
  return Pressable(Stack({Image(Art::Button(hue)), Icon(glyph, 48).At(Anchor::Top, 0, -16),
                          Stack({Small(std::move(caption)).Bold().Align(Anchor::Center).Inset(6, 0, 6, 0)})
                              .Height(26)
                              .Dock(Edge::Bottom, 12)})
                       .Add(std::move(marks)))
      .Named(std::move(name))
      .Width(0)
      .Grow();
}

// Starts hidden, at the top centre. A later At replaces that place, as the free gacha flag does to
// leave room for the mark beside it.
Node Flag(std::string text, Hue hue) { return Tag(std::move(text), hue).At(Anchor::Top, 0, 12).Hidden(); }

// Half a turn reverses the way the sparkles drift. The tint goes on the group, so one effect
// serves both the white and the pink fall.
Node Falling(Color color) {
  return Sparkles().Rotation(180).Opacity(1).Set<UiGroup>([color](UiGroup& group) { group.tint = color; }).Hidden();
}

}  // namespace

Node HomeController::Layout() {
  bgViewPrefabs = {{"Home", BgViewType::Screen, View<HomeBackgroundView>()}};
  bgLoadType = BgLoadType::Change;
  bgLoadSetting.characterLoadType = BgLoadType::Clear;
  // The hub comes before the tutorials for two reasons: the battle tutorial takes
  // homeView->battleButton, which HomeView's Layout fills, and later children are drawn on top.
  // The login bonus and the name input are slotted in front of tutorialFirstHome later on, so its
  // place among the children matters as well.
  return Page(View<HomeView>().Named("Hub").As(homeView),
              {View<RentalFriendPopup>().As(popupRentalFriend), View<RadioDownLoadPopup>().As(popupRadioDownLoad)})
      .Named("Home")
      .With<MenuRestrictionController>()
      .As(menuRestriction)
      .Add({
          View<TutorialHomeFirst>().As(tutorialFirstHome).Set<TutorialHomeFirst>([this](TutorialHomeFirst& tutorial) {
            tutorial.controller = this;
          }),
          View<TutorialHomeToBattle>()
              .As(tutorialToBattle)
              .Set<TutorialHomeToBattle>(
                  [this](TutorialHomeToBattle& tutorial) { tutorial.battleButton = homeView->battleButton; }),
      });
}

Node HomeBackgroundView::Layout() { return Stack({View<ShowBackgroundView>().As(showBackgroundView)}); }

Node HomeView::Layout() {
  // Home's view has to sit beneath a HomeController. The parts below take it as the target of
  // their taps and also fill some of its fields, such as buttonInfo and helpBoxController.
  HomeController* controller = Object()->GetComponentInParent<HomeController>().Get();
  // Listed from back to front: the characters, the falling effects over them, the speech bubble,
  // then the menus, which neither effect may cover.
  return Stack({
      View<HomeCharaListView>().As(charaListView).Width(560).Dock(Edge::Left, 150),
      Falling(Palette::White).As(objEventSnow),
      Falling(Palette::Pink).As(objEventKamifubuki),
      View<SpeechBubble>().As(charaSpeechBubble).At(Anchor::BottomLeft, 296, 170),
      FromLeft(Shortcuts(controller)).Size(88, 460).At(Anchor::TopLeft),
      FromLeft(View<HomeViewBanner>().As(viewBanner)).Size(kBanner.x, kBanner.y + 20).At(Anchor::BottomLeft),
      FromRight(Destinations(controller)).Size(540, 596).At(Anchor::Right),
  });
}

Node HomeView::Shortcuts(HomeController* controller) {
  // Six shortcuts of 76 make 456 and fit the 460 given by Layout, which is why the gap is 0; a
  // seventh would not fit. The present and mission badges are stored twice, as object and as text,
  // so hiding the object hides its number too.
  return Column(
             {
                 Shortcut("Information", Glyph::Info, "お知らせ", Hue::Blue, Badge().As(objBadgeInfo).Hidden())
                     .OnTap(controller, &HomeController::OnClickInformation)
                     .As(controller->buttonInfo),
                 Shortcut("Present", Glyph::Gift, "プレゼント", Hue::Red,
                          Badge().As(objBadgePresent).As(textPresentNum).Hidden())
                     .OnTap(controller, &HomeController::OnClickPresent),
                 Shortcut("Mission", Glyph::Scroll, "ミッション", Hue::Green,
                          Badge().As(objBadgeMission).As(textMissionNum).Hidden())
                     .OnTap(controller, &HomeController::OnClickMission),
                 Shortcut("Friend", Glyph::Friends, "フレンド", Hue::Blue)
                     .OnTap(controller, &HomeController::OnClickFriend),
                 Shortcut("Option", Glyph::Gear, "メニュー", Hue::Dark)
                     .OnTap(controller, &HomeController::OnClickOption),
                 Shortcut("Share", Glyph::Wing, "シェア", Hue::Blue).With<SnsController>().As(objTweetButton).Hidden(),
             })
      .Gap(0);
}

Node HomeView::Destinations(HomeController* controller) {
  // The check-in button gets what the pass leaves of the row's 155: 155 - 82 - 8 = 65. It stays
  // hidden until an event calls for it, and OnClickCheckInMission hides it again once the event
  // has ended.
  const Node offers = Column({
                                 View<HomeHelpBoxPlayKitController>()
                                     .Named("LuckyBox")
                                     .OnTap(controller, &HomeController::OnClickLuckyBox)
                                     .As(controller->helpBoxController)
                                     .Height(82),
                                 Button(Glyph::Pin, "チェックイン", Hue::Green)
                                     .Named("CheckIn")
                                     .OnTap(controller, &HomeController::OnClickCheckInMission)
                                     .As(controller->checkInMissionButton)
                                     .Hidden(),
                             })
                          .Gap(8);
  const Node story = Gate("Story", "tower", Glyph::Book, "ストーリー", TypeSize::Large, Hue::Violet)
                         .OnTap(controller, &HomeController::OnClickStory);
  // The lock is wrapped around the finished gate further down, so the width is set on the wrapper
  // and not on the gate.
  const Node guild =
      Gate("Guild", "ruins", Glyph::Flag, "ギルド", TypeSize::Large, Hue::Green, {Badge().As(objBadgeGuild).Hidden()})
          .OnTap(controller, &HomeController::OnClickGuild);
  // Both upper rows add up to the full 540: 276 + 12 + 252 and 264 + 12 + 264. The battle gate
  // grows into the height left over: 596 less 155, 112, 110 and three gaps of 14 is 177. A taller
  // row therefore takes its height from that gate.
  return Column(
             {
                 Row({View<HomeEventView>().As(homeEventView).Width(276), Node(offers).Width(252)}).Gap(12).Height(155),
                 Gate("Quest", "meadow", Glyph::Sword, "バトル", TypeSize::Huge, Hue::Gold,
                      {Sparkles().As(objQuestParticle).Hidden(),
                       Tag("キャンペーン中", Hue::Red).At(Anchor::TopRight, -14, -14).As(objCampaignQuest).Hidden()})
                     .OnTap(controller, &HomeController::OnClickQuest)
                     .As(battleButton)
                     .Grow(),
                 Row({Node(story).Width(264), Lockable(MenuRestrictionType::GuildMenuTop, guild).Width(264)})
                     .Gap(12)
                     .Height(112),
                 Row({Tile("Card", Glyph::Cards, "冒険準備", Hue::Blue, {Flag("強化UP", Hue::Red).As(objEnhanceUp)})
                          .OnTap(controller, &HomeController::OnClickCard),
                      Tile("Gacha", Glyph::Sparkle, "ガチャ", Hue::Red,
                           {Flag("無料", Hue::Green).At(Anchor::TopLeft, -4, 12).As(objBadgeGachaDailyFreeDrawable),
                            NewMark().As(objBadgeGachaNew).Hidden()})
                          .OnTap(controller, &HomeController::OnClickGacha),
                      Tile("Shop", Glyph::Shop, "ショップ", Hue::Blue,
                           {Flag("おすすめ", Hue::Red).As(objPackPickupBadge)})
                          .OnTap(controller, &HomeController::OnClickShop),
                      Tile("Character", Glyph::Heart, "ルーム", Hue::Blue)
                          .OnTap(controller, &HomeController::OnClickCharacter),
                      Tile("Radio", Glyph::Speaker, "ラジオ", Hue::Blue)
                          .OnTap(controller, &HomeController::OnClickRadio)})
                     .Gap(8)
                     .Height(110),
             })
      .Gap(14);
}

Node HomeCharaListView::Layout() {
  // transUnits is empty at first. The sparkles and page dots come after it, so figures put into it
  // later stay beneath them.
  return Stack({Stack().As(transUnits), Sparkles().As(objCenterParticle).Hidden(),
                View<HomePageIcons>().As(pageIcons).At(Anchor::BottomRight)});
}

Node HomeViewCharaListPrefab::Layout() {
  const Node figure = View<OutgameRichSpineView>()
                          .With<OutgameRichSpineVoiceLipSync>()
                          .As(spineView)
                          .Size(1000, 1000)
                          .At(Anchor::Top, 0, 90);
  // The figure is invisible until tweenAlpha is played, as it starts at opacity 0 and both tweens
  // are manual. The move has equal ends here, so whoever plays tweenPosition has to set them
  // first. Each As takes the tween of the Do before it, which makes their order matter.
  return Stack({Stack({figure})
                    .Opacity(0)
                    .Do(Fading(0, 1, fTweenAlphaDuration, {.manual = true}))
                    .As(tweenAlpha)
                    .Do(Moving({}, {}, fTweenPositionDuration, {.manual = true}))
                    .As(tweenPosition)})
      .Named("Leader");
}

Node HomePageIcons::Layout() { return Row().Gap(8).Align(Anchor::Center); }

// Draws one dot per page and paints the current one gold; current counts from 0. Show(1, 3) gives
// veil, gold, veil.
void HomePageIcons::Show(int current, int count) {
  // The row is rebuilt on every call, so the old dots have to go first or they would pile up.
  Object()->DestroyChildren();
  // With one page or none there is nothing to turn to, and the row stays empty.
  for (int page = 0; count > 1 && page < count; ++page)
    Instantiate(Picture(Art::Disc(), 12, 12).Tint(page == current ? Palette::Gold : Palette::Veil), Object());
}

// The image has no content until it is set on imageBanner. The tap goes to the banner itself, so
// each one answers for its own target.
Node HomeViewBannerListPrefab::Layout() {
  return Pressable(Stack({Image().As(imageBanner)}))
      .Named("Banner")
      .OnTap(this, &HomeViewBannerListPrefab::OnClick)
      .Size(kBanner.x, kBanner.y);
}

Node HomeViewBanner::Layout() {
  // The strip is kBanner.y + 20 = 150 high: the banners take 130 at the top and the dots 14 at the
  // bottom, which leaves 6 between them.
  return Stack({Carousel(Row().As(transGrid)).Named("Banners").As(centerOn).Height(kBanner.y).Dock(Edge::Top),
                View<HomePageIcons>().As(pageIcons).Height(14).Dock(Edge::Bottom)});
}

Node HomeEventAppealElement::Layout() {
  dateFontColor = "#FFD35C";
  // The picture is clipped inside the red frame, while the period label lies outside the clip and
  // over it. Its text is empty until the event's dates are filled in.
  return Pressable(
             Stack({Image(Art::Button(Hue::Red)), Stack({Image().Fitted(Fit::Cover).As(eventImage)}).Inset(6).Clip(),
                    Tag("", Hue::Dark).As(periodTimeLabel).At(Anchor::Top, 0, 8)}))
      .Named("Event")
      .OnTap(this, &HomeEventAppealElement::OnClick);
}

// The element is hidden inside a stack that stays, so without an event the row in Destinations
// keeps its 276 and the offers beside it don't shift.
Node HomeEventView::Layout() { return Stack({View<HomeEventAppealElement>().As(homeEventAppeal).Hidden()}); }

Node HomeHelpBoxPlayKitController::Layout() {
  // The time label is stored under two fields, so hiding imglimitTime takes the text with it. The
  // tap is not set here but by HomeView::Destinations, which places this button.
  return Pressable(Stack({Image(Art::Button(Hue::Violet)),
                          Row({RemoteImage(CommonConst::GetThumbnailHelpBoxImagePath()).Size(60, 60),
                               Column({Label("おたすけパス").Bold(),
                                       Small().FontSize(TypeSize::Tiny).As(textlimitTime).As(imglimitTime).Hidden()})
                                   .Align(Anchor::Left)})
                              .Gap(6)
                              .Align(Anchor::Center),
                          NewMark().As(objMark).Hidden()}));
}

Node RentalFriendPopup::Layout() {
  // The two numbers stay blank until SetUI gets the gain and the total from
  // OpenRentalFriendIfNeeded. The OK button closes the popup, and that sends the arrival chain on.
  return PopupBody(680, 0,
                   Column({Message("留守のあいだに、あなたの仲間が\nほかの旅団の助っ人をしました！"),
                           Stat("獲得フレンドP", Amount(Art::FriendPoint(), Number().As(textAcquiredFriendPoint))),
                           Stat("所持フレンドP", Amount(Art::FriendPoint(), Number().As(textPossessionFriendPoint)))})
                       .Gap(14)
                       .Padding(16),
                   {Closing(PrimaryButton("OK"))});
}

Node RadioDownLoadPopup::Layout() {
  // The two buttons aren't wrapped in Closing as the OK button above is; each runs its own
  // handler. When the popup closes, openRadioPopup reads from it whether a change of scene
  // follows.
  return PopupBody(
      700, 240, Message("再生する画質を選んでください。"),
      {Button("通常画質").Width(240).OnTap(this, &RadioDownLoadPopup::onClickNormalButton).As(buttonNormal),
       PrimaryButton("高画質").OnTap(this, &RadioDownLoadPopup::onClickHighButton).As(buttonHign)});
}

Node HomePopupTutorialNameInput::Layout() {
  // Figure, expression, line and voice belong to one greeting. Change them together, or the
  // character will speak with another's voice or text.
  characterSpineName = "ch_lumi.asset";
  characterPresetName = "smile";
  characterText = "なんて呼べばいいかな？";
  voiceCueSheet = "cv_lumi";
  voiceCueName = "vo_lumi_talk_short";
  const Node form = Panel(
      Column(
          {Ribbon("灯守の名前"), Message("名前を10文字以内で入力してください。"),
           TextField("タップして入力").Named("Name").As(inputName).OnTap(this, &HomePopupTutorialNameInput::OnSelect),
           Centered(PrimaryButton("決定").Named("Decide").OnTap(this, &HomePopupTutorialNameInput::OnClickOk))})
          .Gap(14)
          .Padding(16));
  // The content hangs one level below the view's root, so popupRoot can be hidden while the view
  // itself stays active. The veil comes first and blocks taps on the hub beneath. The figure, 1000
  // wide around -350, reaches to 150 and so runs under the form, which starts at 250 - 310 = -60;
  // the form comes later in the list to lie on top. Its opening scale is manual and waits for
  // tweeners to be played.
  return Stack({Stack({Solid(Palette::Veil).Blocking(),
                       View<OutgameRichSpineView>()
                           .With<OutgameRichSpineVoiceLipSync>()
                           .As(spineView)
                           .Size(1000, 1000)
                           .At(Anchor::Center, -350, -110),
                       View<SpeechBubble>().As(textView).At(Anchor::Center, -350, -190),
                       // Clear of a toast about the name, which stands above the footer, away from the button.
                       Node(form)
                           .Width(620)
                           .At(Anchor::Center, 250, -36)
                           .Do(Scaling(0, 1, 0.25f, {.curve = Ease::OutBack, .manual = true}))
                           .As(tweeners)})
                    .Named("NameInput")
                    .As(popupRoot)
                    .Hidden()});
}

}  // namespace Lumo
