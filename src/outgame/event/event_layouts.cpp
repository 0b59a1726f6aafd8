// The event hub and the gallery.
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "kits/media/asset_bundle.h"
#include "outgame/event/event_cg_controllers.h"
#include "outgame/event/event_menu_controller.h"
#include "outgame/quest/parts/quest_widgets.h"
#include "outgame/story/chapter_carousel.h"
#include "screen/background/speech_bubble.h"
#include "screen/character/lip_sync.h"
#include "screen/scroll/center_on_child.h"
#include "screen/show_picture.h"
#include "screen/widget/pager.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// The lip sync is attached to the same node as the spine view, while the speech bubble is a
// separate child at the bottom.
Node EventMenuCharacterView::Layout() {
  return Stack({View<OutgameRichSpineView>()
                    .With<OutgameRichSpineVoiceLipSync>()
                    .As(spineView)
                    .Size(1000, 1000)
                    .At(Anchor::Top, 0, 70),
                View<SpeechBubble>().As(speechBubble).At(Anchor::Bottom, 0, 30)});
}

// onClick is read at the tap, not when the layout is built, so it can be assigned after the button
// exists.
Node EventMenuShopButton::Layout() {
  return Button(Row({Label("交換所"), Image().Size(44, 44).As(eventItemIconImage), Number().As(eventItemCountLabel)})
                    .Gap(8)
                    .Align(Anchor::Center),
                Hue::Green)
      .OnTap(Guard([this] { onClick(); }));
}

Node EventMenuMissionButton::Layout() {
  return Button(Row({Icon(Glyph::Scroll), Label("ミッション"), Number().As(missionProgressLabel)})
                    .Gap(10)
                    .Align(Anchor::Center),
                Hue::Violet)
      .OnTap(Guard([this] { onClick(); }));
}

// The tap uses the id and callback in data, which must be filled before the button can be pressed.
// SetLook sets the appearance and contentId, not data.
Node EventMenuContentButton::Layout() {
  return Pressable(Stack({Postcard(picture), LockCover().As(lockObject).Hidden(),
                          Title().Height(60).Dock(Edge::Bottom, 14).As(title)}))
      .OnTap(Guard([this] { data.OnClickContentButton(data.ContentId); }));
}

// The look is a title and a picture number joined by a comma: "Story,12" shows the title "Story"
// and the picture chapter_12.png. Both parts are required, since at() throws for a missing one,
// and a title cannot contain a comma itself.
void EventMenuContentButton::SetLook(int id, const std::string& look) {
  const std::vector<std::string> parts = str::Split(look, ",");
  contentId = id;
  title->SetText(parts.at(0));
  ShowPicture(picture, Format("Asset/Image/Quest/Chapter/chapter_{0}.png", parts.at(1)));
}

// contentRow starts empty and is filled by Template, so the number of content buttons can differ
// between events.
Node EventMenuContentView::Layout() {
  return Column({Panel(Column({Title().FontSize(44).TextColor(Palette::Gold).As(titleLabel),
                               Row({Stat("開催期間", Number().As(periodTimeLabel)).Width(0).Grow(),
                                    Stat("累計ポイント", Number().As(totalEventPointLabel)).Width(0).Grow()})
                                   .Gap(12)})
                           .Gap(10)),
                 Row().Gap(12).Grow().As(contentRow),
                 Row({View<EventMenuShopButton>().As(shopButton).Grow(),
                      View<EventMenuMissionButton>().As(missionButton).Grow(),
                      Button(Glyph::Help, "遊び方").OnTap(Guard([this] { howTo(); })).Grow()})
                     .Gap(12)
                     .Height(76)})
      .Gap(14);
}

// The arguments are captured by value because the callback runs on the built view, when the
// caller's map may be gone. "title" is required, as at() throws without it.
Node EventMenuContentView::Template(const std::map<std::string, std::string>& args) {
  return View<EventMenuContentView>().Set<EventMenuContentView>([args](EventMenuContentView& view) {
    view.titleLabel->SetText(args.at("title"));
    // Numbering starts at 1 and must have no gaps: content1, content2 and content4 produce two
    // buttons.
    for (int id = 1; args.contains(Format("content{0}", id)); ++id) {
      // The new button is added to contentButtons, which makes back() the one just built. It has
      // to be instantiated before SetLook, which writes to its title and picture.
      Instantiate(View<EventMenuContentButton>().Width(0).Grow().As(view.contentButtons), view.contentRow);
      view.contentButtons.back()->SetLook(id, args.at(Format("content{0}", id)));
    }
  });
}

// The bundle named in the arguments must be available before this is called, because its picture
// is taken from it at once.
Node EventMenuContentView::Background(const std::map<std::string, std::string>& args) {
  return Stack({Image(AssetBundle::Find(args.at("bundle"))->LoadSprite("picture")).Fitted(Fit::Cover), Sparkles()});
}

Node EventMenuView::Layout() {
  // The right side is an empty stack 800 wide that holds the place of the event's own layout; the
  // character takes the remaining width.
  return Row({FromLeft(View<EventMenuCharacterView>().As(characterView)).Grow(),
              FromRight(Stack().As(layoutRoot)).Width(800)});
}

Node EventMenuController::Layout() {
  bgLoadType = BgLoadType::Clear;
  // The background node is ordered one step below the screen, so it draws behind the page. It is
  // looked up by name once the page is built, so the two "Background" strings must stay the same.
  return Page(View<EventMenuView>().As(eventMenuView))
      .Add(Stack().Named("Background").Order(DrawOrder::kScreen - 1))
      .Then(Guard([this] { eventMenuView->backgroundRoot = Object()->Find("Background"); }));
}

// The picture path must be the one Initialize queued, or the wait for queued images would not
// cover this card.
Node EventCGChapterListController::Card(int questMstId, const std::string& picture) {
  return Stack({Image(Art::Window()), Stack({RemoteImage(picture).Fitted(Fit::Cover)}).Inset(10).Clip()})
      .Size(680, 390)
      .Named(Format("Chapter{0}", questMstId));
}

// The ribbon is bound twice, as the text that shows the event's name and as the object to hide
// when the list is empty. The notice starts hidden until Initialize knows whether there are
// events.
Node EventCGChapterListController::Layout() {
  UseBackground("bg_room");
  return Page(
      Column({PopIn(Stack({ChapterCarousel::Horizontal(520).As(chapterView),
                           Centered(Panel(Label("見られるイラストはまだありません。"))).As(objNoneList).Hidden()}))
                  .Grow(),
              FromRight(Stack({Ribbon().Width(640).As(textStoryName).As(objStageNameBlock)})).Height(80)}));
}

Node EventCGListController::PageOf(const std::vector<EventCGData>& pictures) {
  const auto thumbnail = [this](const EventCGData& picture) -> Node {
    // A locked picture gets the cover and requests no thumbnail, in line with Setup, which queues
    // none for it.
    Node face =
        picture.isClear ? Stack({RemoteImage(picture.strThumbName).Fitted(Fit::Cover)}).Inset(7).Clip() : LockCover();
    // Locked pictures stay pressable so that OnClickCG can explain why they do not open. The
    // picture is copied into the callback because Setup's page data is gone by the time of a tap.
    return Pressable(Stack({Image(Art::Panel()), face}))
        .Named(Format("Picture{0}", picture.questAlbumMstId))
        .OnTap(Guard([this, picture] { OnClickCG(picture); }));
  };
  // The size follows from the cells and gaps: 3 x 368 + 2 x 16 = 1136 wide and 2 x 214 + 16 = 444
  // high. The outer width of 1500 leaves room beside the grid.
  return Stack({Grid(3, {368, 214}, seq::Select(pictures, thumbnail)).Gap(16).Size(1136, 444)}).Width(1500);
}

Node EventCGListController::Layout() {
  UseBackground("bg_room");
  // The overlay added to the page starts hidden and has order 100 to lie above the carousel. Its
  // spinner stands behind imageZoom and shows while that has no sprite; a tap on the overlay
  // closes it.
  return Page(Column({PopIn(Stack({Carousel(Row().As(transGrid)).As(centerOpen),
                                   CarouselArrow(Edge::Left, Guard([this] { centerOpen->CenterOnBack(); }))
                                       .As(objScrollAllowLeft),
                                   CarouselArrow(Edge::Right, Guard([this] { centerOpen->CenterOnNext(); }))
                                       .As(objScrollAllowRight)}))
                          .Grow(),
                      Centered(PageDots().As(pager)).Height(48)}))
      .Add(Pressable(Stack({Solid(Palette::Night), Spinner(), Image().As(imageZoom)}))
               .Named("Zoom")
               .Order(100)
               .OnTap(Guard([this] { SetActiveZoom(false); }))
               .As(zoomBg)
               .Hidden());
}

}  // namespace Lumo
