// The raid battle's scene: the field, the HUD with the boss's panel, the turn and the score, the reserves, the
// opening banner and the result banners.
#include "battle/hud/battle_counters.h"
#include "battle/hud/battle_hud.h"
#include "battle/hud/boss_status_panel_controller.h"
#include "battle/mode/battle_field_layout.h"
#include "battle/mode/raid_battle_manager.h"
#include "battle/mode/stage_pieces.h"
#include "battle/party/battle_sub_unit_manager.h"
#include "battle/skill/skill_enemy_group_controller.h"
#include "engine/animation/animator.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node RaidStartAnimController::Layout() {
  const Node title = Column({Lettering("BOSS BATTLE", Palette::Gold).Align(Anchor::Center),
                             Label("みんなで力を合わせて討伐しよう").FontSize(TypeSize::Large).Align(Anchor::Center)})
                         .Gap(4)
                         .Width(1000);
  // The name "final" yields the states final_in and final_out that StartInAnim and StartOutAnim
  // play, so the two must change together.
  return Stack({WaveCutin("final", title, Palette::Red).As(startAnim)}).OnScreen(StageOrder::kWaveCutin);
}

Node RaidBattleManager::Layout() {
  Node turn = Row({Label().FontSize(TypeSize::Large).As(TurnText)})
                  .Align(Anchor::Center)
                  .Background(Art::Pill(), Palette::Veil)
                  .Size(140, 52);
  // The offsets depend on the sizes: the turn plate starts at 16 and is 140 wide, so it ends at
  // 156, and the score follows at 166. Downwards, the plate ends at 12 + 52 = 64, the boss panel
  // runs from 72 to 164, and the reserves start at 172.
  const std::vector<Node> corner = {
      turn.At(Anchor::TopLeft, 16, -12),
      View<ScorePanelController>().As(scorePanelController).At(Anchor::TopLeft, 166, -12),
      View<RaidBossStatusPanelController>().As(bossStatusPanel).Size(450, 92).At(Anchor::TopLeft, 16, -72),
      View<SubUnitPanelController>().At(Anchor::TopLeft, 20, -172)};
  // One order below the opening banner, 899 against 900, so that the glow and sparkles lie behind
  // its letters.
  const Node opening =
      Stack({Image(Art::Glow()).Fitted(Fit::Stretch).Tint(Palette::Red).Additive().Opacity(0.5f), Sparkles()})
          .Named("RaidStartEffect")
          .OnScreen(StageOrder::kWaveCutin - 1)
          .As(raidStartEffectObject)
          .Hidden();
  const Node scene =
      Stack({BattleField(*this, BattleSide(View<UnitManager>(), false, 3),
                         BattleSide(View<RaidEnemyUnitManager>(), true, 5)),
             View<Lumo::BattleSubUnitManager>().As(BattleSubUnitManager),
             BattleHud(*this, 3, corner, EnemyPanels().With<RaidSkillEnemyGroupController>()), opening,
             View<RaidStartAnimController>().As(startAnimController),
             ResultBanner(true, Method(this, &RaidBattleManager::TransitionAfterBattle)).As(ResultWinAnim),
             ResultBanner(false, Method(this, &RaidBattleManager::TransitionAfterBattle)).As(ResultLoseAnim),
             LoadingCover(*this)})
          .Position({});
  // Joins the parts once the scene is built, as the lambda uses references that the layout binds
  // and searches the finished tree.
  return WithSkillGraphs(scene, *this).Then(Guard([this](SceneObject& root) {
    RaidEnemyUnitManager& enemies = *EnemyUnitManager.As<RaidEnemyUnitManager>();
    enemies.raidBattleManager = this;
    // Needed before the enemies are filled, because SetStatusPanel hands this panel to the boss.
    enemies.bossStatusPanel = bossStatusPanel;
    BattleSubUnitManager->battleManager = this;
    // The reserves' panel was not bound in the corner list, so it is looked up by type.
    BattleSubUnitManager->SubUnitPanel = root.GetComponentInChildren<SubUnitPanelController>(true);
  }));
}

}  // namespace Lumo
