// The versus screen: the stage's background and both teams on their stands in the world, and over them the two
// players' plates with their leaders' pictures, the "VS" between them sliding in from the sides. Its preview scene
// looks through the battle's camera at the same screen.
#include "battle/mode/stage_pieces.h"
#include "data/entity/arena_entities.h"
#include "engine/animation/animator.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "presentation/creative/pvp_start_controller.h"
#include "presentation/creative/pvp_start_movie_starter.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/scene/common_controller.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

constexpr int kStandCount = 5;
constexpr int kOverlayOrder = 200;            // over the field's units, whose orders stay below 100
constexpr float kBattleCameraDistance = 800;  // of the battle's camera, on a screen of 16:9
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

Node LeaderPicture(Ref<UiImage>& picture, const char* name) {
  return Image().Fitted(Fit::Contain).Size(200, 200).Named(name).As(picture).Hidden();
}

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
               {LeaderPicture(playerLeaderCard, "PlayerLeader").At(Anchor::TopLeft, 40, -110),
                PlayerPlate(imagePlayerIcon, playerName, playerSymbolView, Palette::Blue).At(Anchor::TopLeft, 30, -20)})
               .Named("Player"),
           Stack({LeaderPicture(enemyLeaderCard, "EnemyLeader").At(Anchor::TopRight, -40, -110),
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

// The sample game's units under their sample-data names: five of the cast against five, at the ruins. The common
// camera, in perspective, sees it from as far as the battle's camera would.
Node PvPStartMovieStarter::Layout() {
  isContainHeader = false;
  isOrthographicCamera = false;
  allyUnitA = "lmu01_01";
  allyUnitB = "lmu02_01";
  allyUnitC = "lmu03_01";
  allyUnitD = "lmu04_01";
  allyUnitE = "lmu05_01";
  againstUnitA = "lmu07_01";
  againstUnitB = "lmu08_01";
  againstUnitC = "lmu06_01";
  againstUnitD = "lmu05_01";
  againstUnitE = "lmu04_01";
  background = "bg_ruins";
  allyPlayer =
      MakeShared<PvpBattleUserInfo>(PvpBattleUserInfo{.name = "プレイヤー", .userIconMstId = 1, .symbolMstId = 1});
  againstPlayer =
      MakeShared<PvpBattleUserInfo>(PvpBattleUserInfo{.name = "対戦相手", .userIconMstId = 7, .symbolMstId = 2});
  return Stack({View<PvPStartController>().As(controller),
                Stack().Named("Originals").Position({}).Hidden().As(originals)})
      .Position({0, 0, kBattleCameraDistance - CommonController::kCameraDistance});
}

}  // namespace Lumo
