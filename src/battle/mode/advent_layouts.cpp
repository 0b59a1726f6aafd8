// The world-boss battle's scene: the field with the party and its helper, the HUD with the boss's panel, the wave and
// the score, the wave cut-ins, the opening effect, the popups and the result banners.
#include "battle/core/battle_skill_manager.h"
#include "battle/hud/battle_counters.h"
#include "battle/hud/battle_hud.h"
#include "battle/hud/boss_status_panel_controller.h"
#include "battle/hud/enemy_panels_controller.h"
#include "battle/hud/hud_parts.h"
#include "battle/hud/status_panel_controller.h"
#include "battle/mode/advent_battle_manager.h"
#include "battle/mode/battle_field_layout.h"
#include "battle/mode/stage_pieces.h"
#include "battle/skill/skill_slot.h"
#include "engine/animation/animator.h"
#include "engine/ui/ui_text.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// The dedicated party's four members and the helper.
constexpr int kAllySlots = 5;

}  // namespace

Node AdventWaveController::Layout() {
  return WaveCutins(WaveCutinAnim, FinalWaveCutinAnim, waveCurrentNumber, waveMaxNumber, "BOSS WAVE");
}

// Before the boss's wave, a plate for each of five enemies; in it, three plates beside the boss's own panel, which
// the scene adds as the fourth slot.
Node AdventSkillEnemyGroupController::Layout() {
  const Node bossWave =
      Row({View<FixedEnemyStatusPanelController>().Size(220, 86), View<FixedEnemyStatusPanelController>().Size(220, 86),
           View<FixedEnemyStatusPanelController>().Size(220, 86)})
          .Gap(6)
          .Align(Anchor::TopLeft)
          .Hidden();
  return Stack({View<EnemyPanelsController>().Named("Grid").As(plates).As(NormalWaveSkillSlotListRoot),
                Node(bossWave).As(BossWaveSkillSlotListRoot)})
      .Size(672, 178);
}

Node AdventBattlePopupController::Layout() {
  return Stack({PopupBody(
                    680, 250, Message("バトルから撤退します。\nここまでのスコアを記録しますか？"),
                    {BattleButton("記録しない", Hue::Dark).OnTap(this, &AdventBattlePopupController::OnClickRetireNo),
                     BattleButton("記録する", Hue::Gold).OnTap(this, &AdventBattlePopupController::OnClickRetireYes)})
                    .Named("RetireRecord")
                    .As(objRetire)
                    .Hidden(),
                PopupBody(680, 250, Message().As(timeoutDescription),
                          {BattleButton("OK", Hue::Gold).OnTap(this, &AdventBattlePopupController::OnClickTimeoutOk)})
                    .Named("Timeout")
                    .As(objTimeout)
                    .Hidden()})
      .Hidden();
}

Node AdventBattleManager::Layout() {
  const std::vector<Node> corner = {
      CounterPlate("WAVE", Number().Named("WaveCounter")).At(Anchor::TopLeft, 16, -12),
      View<ScorePanelController>().As(normalScorePanelController).At(Anchor::TopLeft, 166, -12),
      View<ScorePanelController>().As(bossScorePanelController).At(Anchor::TopLeft, 166, -12).Hidden(),
      View<AdventBossStatusPanelController>().As(bossStatusPanel).Size(450, 92).At(Anchor::TopLeft, 16, -72)};
  const Node opening =
      Stack({Image(Art::Glow()).Fitted(Fit::Stretch).Tint(Palette::Violet).Additive().Opacity(0.5f), Sparkles()})
          .Named("AdventStartEffect")
          .OnScreen(StageOrder::kWaveCutin - 1)
          .As(StartEffectObject)
          .Hidden();
  const Node scene =
      Stack({BattleField(*this, BattleSide(View<AdventAllyUnitManager>(), false, kAllySlots),
                         BattleSide(View<AdventEnemyUnitManager>(), true, 5)),
             BattleHud(*this, kAllySlots, corner, View<AdventSkillEnemyGroupController>()), opening,
             View<Lumo::AdventWaveController>().As(AdventWaveController),
             View<AdventBattlePopupController>().As(adventBattlePopup),
             ResultBanner(true, Method(this, &AdventBattleManager::TransitionAfterBattle)).As(ResultWinAnim),
             ResultBanner(false, Method(this, &AdventBattleManager::TransitionAfterBattle)).As(ResultLoseAnim),
             LoadingCover(*this)})
          .Position({});
  return WithSkillGraphs(scene, *this);
}

// The HUD's wiring is done once the tree is built, so these links wait for the creation hook.
void AdventBattleManager::WireScene() {
  Enemies().adventBattleManager = this;
  // One plate counts the waves, the boss's too.
  Lumo::AdventWaveController& waves = *AdventWaveController;
  waves.normalWaveCounterText = Object()->FindDescendant("WaveCounter")->GetComponent<UiText>();
  waves.bossWaveCounterText = waves.normalWaveCounterText;
  waves.OnBossWaveReached.Add(Method(this, &AdventBattleManager::OnBossWaveReached));
  const auto group = skillManager->skillEnemyGroupController.As<AdventSkillEnemyGroupController>();
  group->waveController = AdventWaveController;
  waves.OnBossWaveReached.Add(Method(group, &AdventSkillEnemyGroupController::OnBossWaveReached));
}

}  // namespace Lumo
