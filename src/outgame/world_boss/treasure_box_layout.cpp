// The treasure-box screen, with the door presentation's overlay above it, and the list of a broken door's rewards.
#include "engine/ui/controls.h"
#include "outgame/world_boss/treasure_box_controller.h"
#include "outgame/world_boss/treasure_box_movie_view.h"
#include "presentation/draw/draw_look.h"
#include "presentation/treasure_box/treasure_box_ui_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node TreasureBoxResultView::Layout() {
  return Stack({Solid(Palette::Night.WithAlpha(0.85f)).Inset().Blocking(),
                Centered(Panel(Column({Heading("宝箱の中身"),
                                       Row().Gap(16).Align(Anchor::Center).Height(184).As(rectListContainer),
                                       Hint("所持数上限に達した報酬はプレゼントボックスに送りました。")
                                           .As(objCardOverflowText)
                                           .Hidden(),
                                       PrimaryButton("OK").OnTap(this, &TreasureBoxResultView::OnClickOk)})
                                   .Gap(16)
                                   .Padding(24))
                             .Width(900))
                    .As(objFadeInAnimation),
                Solid(Palette::Black).Inset().Opacity(0).Blocking().As(objFadeOutAnimation).Hidden()})
      .Inset()
      .OnScreen(DrawLook::kOrder + 10)
      .Hidden();
}

Ref<SceneObject> TreasureBoxResultView::AddEntry(const std::string& name, bool isItem) {
  Ref<SceneObject> slot;
  Instantiate(Column({Stack({Stack().Scale(isItem ? 1.3f : 1).As(slot)}).Size(150, 150),
                      Small(name).Align(Anchor::Center).Height(26)})
                  .Gap(8)
                  .Width(170),
              rectListContainer);
  return slot;
}

Node TreasureBoxController::Layout() {
  headeName = "宝物庫";
  UseBackground("bg_ruins");
  // The whole window: the header and footer are hidden while a door stands, and the result's shade covers all of it.
  return FullPage(Stack(
      {Stack().With<TreasureBoxMovieView>().As(treasureBoxMovieView), View<TreasureBoxUIView>().As(treasureBoxUIView),
       View<TreasureBoxResultView>()
           .As(treasureBoxResultView)
           .Set<TreasureBoxResultView>([this](TreasureBoxResultView& list) { list.controller = this; })}));
}

}  // namespace Lumo
