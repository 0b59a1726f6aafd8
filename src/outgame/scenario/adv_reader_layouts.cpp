// The reader's windows: the message window, the backlog, the title and the staff roll.
#include "engine/animation/animator.h"
#include "engine/ui/ui_scroll.h"
#include "outgame/scenario/scenario_views.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// The window starts hidden, and its parts are bound to fields so that they can be filled and shown
// later. The mark's icon swings 4 pixels to either side inside a fixed 30 by 30 box; nextMark is
// that box, so hiding or placing it does not disturb the swing.
Node AdvMessageWindow::Layout() {
  return Stack({Stack({Image(Art::Panel()).Tint(Palette::White.WithAlpha(0.94f)),
                       Paragraph().FontSize(29).Inset(56, 42, 70, 14).As(text),
                       Ribbon().Width(260).At(Anchor::TopLeft, 24, 26).As(namePlate).As(nameText),
                       Stack({Icon(Glyph::Down, 30, Palette::Gold)
                                  .Do(Moving({0, 4}, {0, -4}, 0.45f, {.style = TweenStyle::PingPong}))})
                           .Size(30, 30)
                           .At(Anchor::BottomRight, -30, 24)
                           .As(nextMark)})
                    .Size(1140, 180)
                    .At(Anchor::Bottom, 0, 18)
                    .As(window)
                    .Hidden()});
}

// The veil blocks taps to whatever lies below and comes first in the stack, so that the panel with
// its close button lies above it. Both are inside window and so appear and vanish together. The
// entries column starts empty.
Node AdvBacklogView::Layout() {
  return Stack(
      {Stack(
           {Solid(Palette::Veil).Blocking(),
            Panel(Column({Row({Heading("会話ログ").Grow(), CancelButton("閉じる").OnTap(this, &AdvBacklogView::Back)}),
                          Scroll(Column().Gap(8).As(entries)).As(scroll).Grow()})
                      .Gap(10))
                .Size(1140, 690)})
           .As(window)
           .Hidden()});
}

// The name's fixed width keeps the texts in line even where a line has no name. The height is
// fixed too, so a long text does not make its row grow.
Node AdvBacklogView::Entry(const ScenarioPage::Line& line) {
  return Cell(Row({Caption(line.name).FontSize(TypeSize::Body).Width(160),
                   Paragraph(line.text).Align(Anchor::Left).Grow()})
                  .Padding(10, 0))
      .Height(92);
}

// Two cards share one animator. The clips find their nodes by name, so "StartCard", "ContinueCard"
// and "Band" must match the Named calls below, and the event names must match the keys given to
// Animating.
Node AdvViewTitle::Layout() {
  const auto card = [](const char* shown, const char* hidden, const char* ended) {
    // The shown card fades in by 0.5 seconds, holds until 2.3 and is gone at 2.8, when the event
    // fires. The other card is kept at 0, so the two do not overlap. The band opens from 0.3 to
    // 0.8 seconds; it belongs to the start card alone.
    return AnimationClip(2.8f)
        .Alpha(shown, {{0, 0}, {0.5f, 1}, {2.3f, 1}, {2.8f, 0}})
        .Alpha(hidden, {{0, 0}})
        .ScaleY("Band", {{0, 0}, {0.3f, 0}, {0.8f, 1, Ease::OutCubic}})
        .Event(2.8f, ended);
  };
  // Each card returns to Idle by itself, and a trigger is taken from any state, even while the
  // other card runs.
  const auto graph = AnimatorGraph()
                         .State("Idle")
                         .State("Start", card("StartCard", "ContinueCard", "EndAnimStart"))
                         .Then("Idle")
                         .State("Continue", card("ContinueCard", "StartCard", "EndAnimContinue"))
                         .Then("Idle")
                         .AnyState()
                         .To("Start", {When::Trigger("Start")})
                         .To("Continue", {When::Trigger("Continue")});
  // Both cards are transparent as well as hidden, so that showing one does not flash it before its
  // clip sets the alpha.
  return Stack({Stack({Solid(Palette::Night), Image().Fitted(Fit::Cover).As(imageBg),
                       Stack({Solid(Palette::Veil), Divider().Dock(Edge::Top), Divider().Dock(Edge::Bottom),
                              Title().FontSize(48).As(textTitle)})
                           .Named("Band")
                           .Height(220),
                       Sparkles()})
                    .Named("StartCard")
                    .Opacity(0)
                    .As(objBlockStart)
                    .Hidden(),
                Stack({Solid(Palette::Night), Sparkles(),
                       Title("つづく")
                           .FontSize(TypeSize::Huge)
                           .TextColor(Palette::Caption)
                           .At(Anchor::BottomRight, -110, 90)})
                    .Named("ContinueCard")
                    .Opacity(0)
                    .As(objBlockContinue)
                    .Hidden()})
      .Do(Animating(graph, {{"EndAnimStart", Method(this, &AdvViewTitle::EndAnimStart)},
                            {"EndAnimContinue", Method(this, &AdvViewTitle::EndAnimContinue)}}))
      .As(animator);
}

Node StaffRollView::Layout() {
  const auto credit = [](const char* role, const char* names) {
    return Column({Title(role).TextColor(Palette::Caption), Title(names).FontSize(50)}).Gap(16);
  };
  Node roll = Column({Title("ルーモ ～星灯りの旅団～").FontSize(80).TextColor(Palette::Gold),
                      credit("出演", "ルカ　ガレック　ミナ　フウカ\nセレネ　ルミ　アカネ　ココ\nアルドリク"),
                      credit("制作", "星くず工房"), credit("提供", "Lantern Works"),
                      credit("そして", "旅をともにしてくれた あなた")});
  // Manual keeps the roll from starting with the layout, and the linear curve gives the credits an
  // even speed. Both ends of the move below are zero, so the roll goes nowhere until a distance is
  // set.
  const TweenOptions scrolling = {
      .curve = Ease::Linear, .manual = true, .onFinished = Method(this, &StaffRollView::AnimationEnd)};
  // The tap area is a sibling above the roll with its own hidden state, so taps can be turned on
  // and off apart from the credits.
  return Stack(
      {Stack({Solid(Palette::Veil),
              roll.Gap(130).Width(1400).At(Anchor::Center).Do(Moving({}, {}, 1, scrolling)).As(tweenStaffRoll)})
           .As(staffRollGo)
           .Hidden(),
       Tappable().Named("StaffRoll").OnTap(this, &StaffRollView::OnclickStaffRoll).As(staffRollClickPanelGo).Hidden()});
}

}  // namespace Lumo
