/*
 * Builds the screens of the picture and song appeals as node trees. Each Layout makes its own
 * content panel and hands it to AppealPage, which adds the backdrop, the tap hint and the
 * animator. The refs bound on the way, such as imageBg, are the handles by which the controllers
 * reach these nodes afterwards.
 */
#include "base/format.h"
#include "core/constants/common_const.h"
#include "engine/animation/animator.h"
#include "outgame/home/home_appeal_controllers.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// The animator gets a single state under the given name, so that name is the one to play; both
// scenes pass their kScene.
Node HomeAppealSceneController::AppealPage(Node content, const std::string& animation) {
  isContainHeader = false;
  AnimatorGraph graph;
  // Tracks find their nodes by the names given below, so a renamed node loses its animation. At
  // one second the event clears tapBlock, which starts out true.
  graph.State(animation, AnimationClip(1)
                             .Alpha("Content", {{0, 0}, {0.3f, 1}})
                             .Scale("Content", {{0, 1.2f}, {0.5f, 1, Ease::OutCubic}})
                             .Alpha("Backdrop", {{0.3f, 0}, {1, 0.35f}})
                             .Alpha("Hint", {{0.8f, 0}, {1, 1}})
                             .Event(1, "appealAnimationEnd"));
  const Node page =
      Stack({Image(Art::Rays())
                 .Named("Backdrop")
                 .Tint(Palette::Gold)
                 .Size(1800, 1800)
                 .Do(Turning(0, 360, 60, {.curve = Ease::Linear, .style = TweenStyle::Loop})),
             Sparkles(), content.Named("Content").Opacity(0),
             Small("タップで次へ").Named("Hint").At(Anchor::Bottom, 0, 16)})
          .Do(Animating(graph, {{"appealAnimationEnd", Method(this, &HomeAppealSceneController::appealAnimationEnd)}}))
          .As(animator)
          .Hidden();
  return FullPage(Tappable({Solid(Palette::Night), page})
                      .Named("Appeal")
                      .OnTap(this, &HomeAppealSceneController::OnClickAppealImageScreen));
}

Node HomeImageAppealController::Layout() { return AppealPage(Panel(Image().As(imageBg)).Size(1106, 640), kScene); }

Node HomeMusicAppealController::Layout() {
  constexpr int kCast = 8;
  const auto credit = [](std::string role, Ref<UiText>& name) {
    return Row({Caption(std::move(role)).Width(80), Label().As(name).Grow()});
  };
  // Portraits count from 0 and icon files from 1: index 0 loads usericon_1.png and index 7 loads
  // usericon_8.png.
  const auto portrait = [this](int index) {
    return RemoteImage(Format("Asset/Image/UserIcon/usericon_{0}.png", index + 1)).As(listImageUnit).Size(66, 66);
  };
  const Node details =
      Column({Ribbon("新しい歌が届きました"), Title().As(title), Divider(), credit("作詞", lyrics),
              credit("作曲", composition), Paragraph().As(arrangement), Spacer(), Row(Repeat(kCast, portrait)).Gap(6)})
          .Gap(14);
  return AppealPage(
      Panel(Row({Image().As(imageBg).Size(440, 440), Node(details).Grow()}).Gap(32).Padding(12)).Size(1120, 510),
      kScene);
}

}  // namespace Lumo
