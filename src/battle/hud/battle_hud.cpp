/*
 * Builds the node tree of the battle's HUD and connects its parts to the battle. BattleHud
 * composes the tree, and its As calls bind nodes to fields of the BattleManager. Once the tree is
 * built, its Then step runs Wire, which finds components by type or by node name and links
 * managers, skill groups, panels and switches to one another. The wiring therefore relies on the
 * names given in the layout and on an order: the skill groups are assigned before the helpers that
 * fill them, and the ally panels are filled before the music switch reads them.
 */
#include "battle/hud/battle_hud.h"

#include "base/format.h"
#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/debug/battle_debug_parts.h"
#include "battle/hud/battle_switches.h"
#include "battle/hud/enemy_panels_controller.h"
#include "battle/hud/music_switch_controller.h"
#include "battle/hud/pause_panel_controller.h"
#include "battle/hud/popup_point_controller.h"
#include "battle/hud/skill_displays.h"
#include "battle/hud/skill_panel_container_controller.h"
#include "battle/hud/special_attack_director.h"
#include "battle/hud/status_panel_controller.h"
#include "battle/presentation/effect_pieces.h"
#include "battle/presentation/music_switch_cutin_controller.h"
#include "battle/presentation/skill_animation_controller.h"
#include "battle/presentation/skill_animation_event.h"
#include "battle/skill/music_switch_manager.h"
#include "battle/skill/skill_enemy_group_controller.h"
#include "battle/unit/unit_manager.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Used both for the enemies' plates and for their popup points, so the two counts stay equal.
constexpr int kEnemySlotCount = 5;

// A side's popups go under `parent`, made as its units first stand.
Callback<Ref<PopupPointController>()> PopupsUnder(Ref<SceneObject> parent) {
  // Each call instantiates a new popup controller under the parent, or returns null when there is
  // no parent to hold it.
  return Unowned([parent]() -> Ref<PopupPointController> {
    if (!parent) return nullptr;
    return Instantiate(ui::View<PopupPointController>(), parent)->GetComponent<PopupPointController>();
  });
}
// Two rows of enemy plates, each with its state icons below it and a little air before the next row.
constexpr float kEnemyPanelsTop = 10;
constexpr Vec2 kEnemyPanelCell = {220, 86}, kEnemyPanelGap = {6, 6};
// Three columns of 220 and two gaps of 6 make 672 across, and two rows of 86 with one gap make 178
// down. Five plates leave the sixth cell empty.
constexpr Vec2 kEnemyPanelsSize = {3 * kEnemyPanelCell.x + 2 * kEnemyPanelGap.x,
                                   2 * kEnemyPanelCell.y + kEnemyPanelGap.y};

// A status panel shakes by a hundred of its parent's units, which this makes a few pixels.
Node Damped(Node panel) {
  // The two scales cancel, so the panel keeps its size, but its position is measured in units of
  // the inner stack, which are a sixteenth as large. A shake of 100 units moves it 100 / 16 =
  // 6.25.
  constexpr float kDamping = 16;
  return Stack({panel.Scale(kDamping)}).Scale(1 / kDamping);
}

Node AllySlot(int index, float width) {
  // A width of 320 gives skill buttons of 94, and a width of 226 gives 65.8. Skill2 ends 9 from
  // the right edge and Skill1 ends at side + 12, which leaves 3 between them.
  const float side = width * 0.3f - 2;
  const auto skill = [side](const char* name, float x) {
    return View<SkillPanelController>().Named(name).Size(side, side).At(Anchor::BottomRight, x, 8);
  };
  return Stack({Damped(View<FixedAllyStatusPanelController>()), skill("Skill1", -side - 12), skill("Skill2", -9)})
      .Named(Format("Ally{0}", index + 1))
      .Size(width, side + 64);
}

Node AllyPanels(int slotCount) {
  // With more than three allies the slots and gaps shrink to keep the row short: three take 3 *
  // 320 + 2 * 16 = 992, while four take 4 * 226 + 3 * 6 = 922.
  const float width = slotCount > 3 ? 226 : 320;
  return Stack({
                   Row(Repeat(slotCount, [width](int index) { return AllySlot(index, width); }))
                       .Named("Slots")
                       .Gap(slotCount > 3 ? 6 : 16)
                       .At(Anchor::Bottom, -76, 8),
                   View<MusicSwitchController>().Named("MusicSwitch").At(Anchor::BottomRight, -12, 16),
                   View<SkillMusicEqualizer>().At(Anchor::BottomRight, -39, 8),
                   View<SkillPanelPopupController>(),
               })
      .Named("SkillPanels")
      .With<PlayerSkillGroupController>()
      .With<SkillPanelContainerController>();
}

// The dark that falls behind the units while a skill runs.
Node SkillBackground() {
  // The lines are ordered one above NOTCUTIN_BG_ORDER. Their emitter is 200 wide and stretched 14
  // times to 2800, which is more than the 2600 of the stack around it.
  Node lines = Stack()
                   .Named("eff_speedline")
                   .Size(2600, 1100)
                   .Position({})
                   .Order(SpecialAttackDirector::NOTCUTIN_BG_ORDER + 1)
                   .Add(Stack().Size(200, 1100).Position({}).Scale({14, 1, 1}).Do([](SceneObject& object) {
                     object.AddComponent<Particles>(ParticleStyle{.rate = 70,
                                                                  .burst = 24,
                                                                  .loop = true,
                                                                  .life = {0.3f, 0.5f},
                                                                  .speed = {160, 260},
                                                                  .direction = {180, 180},
                                                                  .size = {8, 26},
                                                                  .endScale = 0.8f,
                                                                  .startColor = Palette::Blue.WithAlpha(0.6f)});
                   }));
  // The dark fill starts fully transparent, and both the whole background and its lines start
  // hidden, so nothing shows until something activates them. Wire looks this node up as
  // "SkillBackground" and hands it to the SpecialAttackDirector.
  return Stack({Solid(Palette::Night.WithAlpha(0)).Named("bg_black").Size(6000, 4000).Position({}), lines.Hidden()})
      .Named("SkillBackground")
      .Position({})
      .Hidden();
}

// A side's popups of points are built with its first unit, frames after the scene (see UnitManager::PopupPoint).
Node PopupPoints(const char* name) { return Stack().Named(name).Position({}); }

template <class T>
Ref<T> Part(const SceneObject& hud) {
  return hud.GetComponentInChildren<T>(true);
}

// The player's skills sit beside their panels, which hear them.
void WireAllyPanels(SceneObject& hud, BattleSkillManager& skills) {
  // The group was assigned by Wire beforehand; this reference is taken from it without a null
  // check.
  PlayerSkillGroupController& group = *skills.skillPanelContainerController;
  const auto panels = Part<SkillPanelContainerController>(hud);
  // Each child of "Slots" is one ally. It adds one entry to statusPanels and one to skillSlotList,
  // in the same pass, so one index means the same ally in both lists.
  for (const auto& holder : group.Object()->Find("Slots")->Children()) {
    panels->statusPanels.push_back(Part<StatusPanelController>(*holder));
    const auto slot = MakeShared<SkillSlot>(SkillSlot{holder->GetComponentsInChildren<SkillUseController>(true)});
    // Every skill gets a link back to its group, adds its special attack to the manager's list,
    // and is given to the panel on its own object to listen to.
    for (const auto& skill : slot->SlotList) {
      skill->skillGroupController = &group;
      skills.specialAttacks.push_back(skill->GetSpecialAttack());
      skill->GetComponent<SkillPanelController>()->Hear(skill.As<PlayerSkillController>(), panels);
    }
    group.skillSlotList.push_back(slot);
  }
  group.OnReserveCancelled.Add(Method(&skills, &BattleSkillManager::CancelReservation));
  panels->SkillManager = &skills;
  panels->skillPanelPopup = Part<SkillPanelPopupController>(hud);
  // The group is passed on last, when its slots and the panels' own lists are already filled.
  panels->Hear(&group);
}

// A slot for each of the enemies' plates.
void WireEnemyPanels(SceneObject& hud, SkillEnemyGroupController& group) {
  const auto plates = Part<EnemyPanelsController>(hud);
  // The enemies' slots start without skills, one for each plate. Their number comes from the list
  // that EnemyPanelsController gathers after building its grid, so that step has to come before
  // this one.
  for (size_t i = 0; i < plates->panels.size(); ++i) group.skillSlotList.push_back(MakeShared<SkillSlot>());
  plates->Hear(&group);
}

// Links the manager, the group and the switch's skill in both directions, then lets the visible
// panel listen to that skill. The manager's OnCutin event opens the cut-in.
void WireMusicSwitch(SceneObject& hud, PlayerSkillGroupController& group) {
  const auto manager = Part<MusicSwitchManager>(hud);
  manager->skillPanelContainer = &group;
  manager->OnCutin.Add(Method(Part<MusicSwitchCutinController>(hud), &MusicSwitchCutinController::Open));
  group.musicSwitchManager = manager;
  group.MusicSwitch = Part<MusicSwitchSkillController>(hud);
  group.MusicSwitch->musicSwitchManager = manager;
  group.MusicSwitch->skillGroupController = &group;
  const auto panel = Part<MusicSwitchController>(hud);
  panel->Hear(group.MusicSwitch, Part<SkillPanelContainerController>(hud));
  // WireAllyPanels fills statusPanels. Before it has run, the list passed here would be empty.
  panel->WatchStatusPanels(Part<SkillPanelContainerController>(hud)->statusPanels);
}

// Expects the fields bound by the layout, such as skillManager, UICanvas and MainCamera, as well
// as both unit managers, to be set already, since it dereferences them without a check.
void Wire(SceneObject& hud, BattleManager& battle, int allySlotCount) {
  BattleSkillManager& skills = *battle.skillManager;
  skills.battleManager = &battle;
  skills.allySide = battle.AllyUnitManager;
  skills.enemySide = battle.EnemyUnitManager;
  // Both skill groups are found here first, because the helpers called further down work through
  // these two pointers.
  skills.skillPanelContainerController = Part<PlayerSkillGroupController>(hud);
  skills.skillPanelContainerController->turn = skills.turn;
  skills.skillPanelContainerController->allySide = battle.AllyUnitManager;
  skills.skillEnemyGroupController = Part<SkillEnemyGroupController>(hud);
  skills.skillEnemyGroupController->turn = skills.turn;
  skills.skillEnemyGroupController->enemySide = battle.EnemyUnitManager;
  skills.skillEnemyGroupController->battleKind = Ref<BattleManager>(&battle);
  WireEnemyPanels(hud, *skills.skillEnemyGroupController);
  SpecialAttackDirector& director = *SpecialAttackDirector::Of(skills);
  director.skillAnimationController = Part<SkillAnimationController>(hud);
  director.skillAnimationController->skillManager = &skills;
  director.SkillNameWindow = Part<SkillNameController>(hud);
  director.ObjNoneCutinBg = hud.Find("SkillBackground");
  director.Direct(&skills);
  // Only stores a callback for the battle's loading to use; no cut-in is prepared while wiring.
  // The same holds for loadSongs below.
  battle.loading.prepareCutins = battle.Guard([&battle](SharedList<SkillData> cutins) {
    return SkillAnimationEvent::PrepareCutins(std::move(cutins), battle.Object());
  });
  // The allies come before the music switch, which reads the status panels collected here.
  WireAllyPanels(hud, skills);
  WireMusicSwitch(hud, *skills.skillPanelContainerController);
  battle.loading.loadSongs = Method(Part<MusicSwitchCutinController>(hud), &MusicSwitchCutinController::LoadResources);

  battle.UICanvas->GetComponent<Canvas>()->camera = battle.MainCamera;
  // Allies get as many popup points as the layout has slots, and enemies get the same five as
  // their plates.
  battle.AllyUnitManager->SetPopupPoints(PopupsUnder(hud.FindDescendant("AllyPopups")), allySlotCount);
  battle.EnemyUnitManager->SetPopupPoints(PopupsUnder(hud.FindDescendant("EnemyPopups")), kEnemySlotCount);
  // Each switch reads battleManager in OnFirstFrame to show the current setting, so the link has
  // to be made by then.
  Part<AutoPlaySwitchController>(hud)->battleManager = &battle;
  Part<SpeedUpSwitchController>(hud)->battleManager = &battle;
  Part<PauseButtonController>(hud)->pausePanel = battle.pausePanelController;
  WireBattleDebugParts(hud, battle);
}

}  // namespace

Node EnemyPanelsController::Layout() {
  // The status panels are collected only after the grid has been built, since they do not exist
  // while the nodes are being described. WireEnemyPanels counts the result.
  return Grid(3, kEnemyPanelCell,
              Repeat(kEnemySlotCount, [](int) { return Damped(View<FixedEnemyStatusPanelController>()); }))
      .Gap(kEnemyPanelGap.x, kEnemyPanelGap.y)
      .Align(Anchor::TopLeft)
      .Size(kEnemyPanelsSize.x, kEnemyPanelsSize.y)
      .Then(Guard([this](SceneObject& grid) { panels = grid.GetComponentsInChildren<StatusPanelController>(true); }));
}

Node EnemyPanels() { return View<EnemyPanelsController>(); }

Node BattleHud(BattleManager& battle, int allySlotCount, std::vector<Node> modeParts, Node enemyPanels) {
  // A node passed in by a mode must bring its own SkillEnemyGroupController, because Wire looks
  // for one in the tree and dereferences it. Only the default gets one added here.
  if (!enemyPanels) enemyPanels = EnemyPanels().With<SkillEnemyGroupController>();
  // The skill's name hangs 10 + 178 + 12 = 200 below the top, just under both rows of enemy
  // plates.
  Node panels = Stack({
                          enemyPanels.Named("EnemyPanels").At(Anchor::TopRight, -154, -kEnemyPanelsTop),
                          View<PauseButtonController>().Named("Pause").At(Anchor::TopRight, -80, -8),
                          View<PullDownMenuController>().As(battle.pullDownMenuController),
                          AllyPanels(allySlotCount),
                          // Below the enemy plates, which a skill's name would otherwise cover when there are four.
                          View<SkillNameController>().At(Anchor::Top, 0, -(kEnemyPanelsTop + kEnemyPanelsSize.y + 12)),
                      })
                    .Named("Panels")
                    .Add(std::move(modeParts))
                    .Add(BattleDebugParts());
  // The As calls fill the battle's fields from these nodes, and Then runs Wire afterwards, when
  // every part can be found below the HUD's root. A part that Wire looks up must stay somewhere in
  // this tree.
  return Stack({
                   Stack()
                       .Named("MainCamera")
                       .With<Camera>([](Camera& camera) { camera.layerMask = 0; })
                       .As(battle.MainCamera),
                   View<BattleUIEntity>(),
                   View<BattleSkillManager>().With<SpecialAttackDirector>().As(battle.skillManager),
                   View<MusicSwitchManager>().As(battle.musicSwitchManager),
                   View<SpecialAttack>().Named("ConditionalSkill").As(battle.ConditionalSkill),
                   SkillBackground(),
                   // The popups of points come after the panels, so that no figure is drawn under a panel, the
                   // skill's name or a button; and before the pause panel, which covers them.
                   Stack({panels, PopupPoints("AllyPopups"), PopupPoints("EnemyPopups"),
                          View<PausePanelController>().As(battle.pausePanelController)})
                       .Named("UICanvas")
                       .OnScreen(HudOrder::kPanels)
                       .As(battle.UICanvas),
                   Stack({View<SkillAnimationController>()}).Named("CutinStage").Position({}),
                   View<MusicSwitchCutinController>(),
               })
      .Named("Hud")
      .Position({})
      .Then(battle.Guard([&battle, allySlotCount](SceneObject& hud) { Wire(hud, battle, allySlotCount); }));
}

}  // namespace Lumo
