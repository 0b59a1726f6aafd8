/*
 * Builds the arena choice as a column: the regular arena's button, then a row with the cup's and
 * the limited arena's, each drawn by an ArenaSelectPreb. The As calls bind the references that the
 * controller and the button views use, so the layout has to exist before Initialize runs. Taps on
 * the first two buttons are bound here, while the limited arena's handler is added in
 * initializeButton.
 */
#include "outgame/arena/arena_select_controller.h"
#include "outgame/quest/parts/quest_widgets.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node ArenaSelectPreb::Layout() {
  // The campaign, term and lock marks start hidden. SetUI sets the first and the last from its
  // data, but the term mark changes only through SetActiveTermGroup.
  return TitledPostcard(
      imageIcon, textTitle, textExplanation,
      {Node(Tag("キャンペーン中", Hue::Red)).At(Anchor::TopRight, -14, -14).As(objApEventBlock).Hidden(),
       Node(Tag("", Hue::Violet).As(termText)).Width(240).At(Anchor::TopLeft, 14, -14).As(termGroup).Hidden(),
       LockCover().As(objLockBlock).Hidden()});
}

Node ArenaSelectPreb::Of(std::string title, std::string explanation, std::string picture) {
  return View<ArenaSelectPreb>().Set<ArenaSelectPreb>([=](ArenaSelectPreb& button) {
    button.textTitle->SetText(title);
    button.textExplanation->SetText(explanation);
    // Only stored here; the picture is shown once SetUI runs. The name "regular", for example,
    // becomes Asset/Image/Arena/regular.png.
    button.picturePath = "Asset/Image/Arena/" + picture + ".png";
  });
}

Node ArenaSelectController::Layout() {
  headeName = "闘技場";
  explainText = "挑戦するモードを選択してください。";
  UseBackground("bg_ruins");
  const auto entry = [](Node look) { return Pressable(std::move(look)); };
  // The cup's notice about the ended battle period is not hidden in this layout: Initialize
  // switches it off first and on again only for BATTLE_CLOSE.
  return Page(
      FromRight(Column({
                           entry(ArenaSelectPreb::Of("レギュラーアリーナ", "腕自慢の冒険者と競い合おう", "regular")
                                     .As(selectViewPvp))
                               .Named("Regular")
                               .As(Btn_PvpMain)
                               .OnTap(this, &ArenaSelectController::OnClickPvp)
                               .Grow(1.3f),
                           Row({entry(Stack({ArenaSelectPreb::Of("チャレンジカップ", "決められたルールで頂点を目指そう",
                                                                 "challenge_cup")
                                                 .As(selectViewEvent),
                                             Node(Tag("バトル期間は終了しました", Hue::Red))
                                                 .At(Anchor::TopLeft, 14, 14)
                                                 .As(objChallegeCupText)}))
                                    .Named("ChallengeCup")
                                    .As(Btn_ChallegeCup)
                                    .OnTap(this, &ArenaSelectController::OnclickEventPvp)
                                    .Width(0)
                                    .Grow(),
                                entry(ArenaSelectPreb::Of("リミテッドアリーナ", "頂点を決める決勝ラウンド", "limited")
                                          .As(selectViewLimited))
                                    .Named("LimitedArena")
                                    .As(Btn_limitedArena)
                                    .Width(0)
                                    .Grow()})
                               .Gap(12)
                               .Grow(),
                       })
                    .Gap(12)
                    .Width(860)));
}

}  // namespace Lumo
