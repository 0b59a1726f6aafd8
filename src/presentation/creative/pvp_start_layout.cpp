// The versus screen: the stage's background and both teams on their stands in the world, and over them the two
// players' plates with their leaders' pictures, the "VS" between them sliding in from the sides.
#include "battle/mode/stage_pieces.h"
#include "engine/animation/animator.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "presentation/creative/pvp_start_controller.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

constexpr int kStandCount = 5;
constexpr int kOverlayOrder = 200;  // over the field's units, whose orders stay below 100
// Where the player's stands are, front to back; the rival's mirror them.
constexpr Vec2 kStands[kStandCount] = {{-140, -230}, {-280, -290}, {-300, -150}, {-430, -230}, {-460, -110}};
constexpr int kStandOrders[kStandCount] = {230, 240, 220, 235, 215};

Node Stands(bool isEnemy) {
  return Stack(Repeat(kStandCount,
                      [isEnemy](int index) {
                        const Vec2 place = kStands[index];
                        return Stack({Stack().Named("UnitStand")})
                            .Named(isEnemy ? "EnemyStand" : "PlayerStand")
                            .Position({isEnemy ? -place.x : place.x, place.y, 0})
                            .With<PvPStartUnitController>([index](PvPStartUnitController& stand) {
                              stand.unitStand = stand.Object()->Find("UnitStand");
                              stand.sortingOrder = kStandOrders[index];
                            });
                      }))
      .Position({});
}

Node PlayerPlate(Ref<UiImage>& icon, Ref<UiText>& name, Ref<UserSymbolView>& symbol, Color accent) {
  return Row({Image().Fitted(Fit::Cover).Size(64, 64).As(icon),
              Column({Label().Bold().FontSize(TypeSize::Large).TextColor(accent).As(name),
                      View<UserSymbolView>().As(symbol).Height(28)})
                  .Gap(4)
                  .Width(300)})
      .Gap(12)
      .Padding(12, 8)
      .Background(Art::Pill(), Palette::Veil)
      .Size(420, 84);
}

Node LeaderPicture(Ref<UiImage>& picture) { return Image().Fitted(Fit::Contain).Size(200, 200).As(picture).Hidden(); }

}  // namespace

Node PvPStartController::Layout() {
  const auto slide = AnimationClip(0.6f)
                         .X("Player", {{0, -700}, {0.45f, 0, Ease::OutCubic}})
                         .X("Enemy", {{0, 700}, {0.45f, 0, Ease::OutCubic}})
                         .Alpha("Versus", {{0, 0}, {0.35f, 0}, {0.6f, 1}})
                         .Scale("Versus", {{0, 2.5f}, {0.35f, 2.5f}, {0.6f, 1, Ease::OutBack}});
  const Node overlay =
      Stack(
          {Stack(
               {LeaderPicture(playerLeaderCard).At(Anchor::TopLeft, 40, -110),
                PlayerPlate(imagePlayerIcon, playerName, playerSymbolView, Palette::Blue).At(Anchor::TopLeft, 30, -20)})
               .Named("Player"),
           Stack({LeaderPicture(enemyLeaderCard).At(Anchor::TopRight, -40, -110),
                  PlayerPlate(imageEnemyIcon, enemyName, enemySymbolView, Palette::Red).At(Anchor::TopRight, -30, -20)})
               .Named("Enemy"),
           Stack({Lettering("VS", Palette::Gold)}).Named("Versus").Size(240, 140).At(Anchor::Top, 0, -120)})
          .OnScreen(StageOrder::kWaveCutin)
          .Do(Animating(AnimatorGraph().State("Show", slide)));
  return Stack({Stack().Named("BackgroundRoot").Position({}).As(backgroundRoot), Stands(false), Stands(true), overlay})
      .Position({})
      .Order(kOverlayOrder)
      .Then(Guard([this](SceneObject& root) {
        for (const auto& stand : root.GetComponentsInChildren<PvPStartUnitController>(true))
          (stand->Object()->name == "EnemyStand" ? enemyUnitList : playerUnitList).push_back(stand);
      }))
      .Hidden();
}

}  // namespace Lumo
