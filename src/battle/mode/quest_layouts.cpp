// The three quest battle scenes.
#include "battle/hud/battle_counters.h"
#include "battle/hud/battle_hud.h"
#include "battle/hud/continue_panel_controller.h"
#include "battle/hud/loser_growing_popup.h"
#include "battle/mode/battle_auto_lap_controller.h"
#include "battle/mode/battle_field_layout.h"
#include "battle/mode/conditional_quest_battle_manager.h"
#include "battle/mode/hexa_quest_battle_manager.h"
#include "battle/mode/quest_wave_controller.h"
#include "battle/mode/stage_pieces.h"
#include "battle/party/battle_friend_help_manager.h"
#include "battle/party/battle_sub_unit_manager.h"
#include "engine/animation/animator.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Its parts are found by name, since the friend's manager is another part of the scene.
Node FriendPanel() {
  // LayoutWithFriend looks up FriendIcon and FriendIconMask by these exact names, so a rename must
  // be made in both places. Icon and mask share the inset of 5 and so cover the same area.
  return Stack({Image(Art::Cell()), Icon(Glyph::Person, 44, Palette::Muted),
                Image().Fitted(Fit::Cover).Inset(5).Named("FriendIcon"),
                Solid(Palette::Veil).Inset(5).Named("FriendIconMask"),
                Tag("助っ人", Hue::Green).At(Anchor::Bottom, 0, -10)})
      .Named("FriendPanel")
      .Size(72, 84);
}

}  // namespace

Node MarchingWaveController::Layout() {
  return WaveCutins(WaveCutinAnim, FinalWaveCutinAnim, waveCurrentNumber, waveMaxNumber, "FINAL WAVE");
}

// The three boxes are kept as templates, from which DropTreasureBox makes its copies; they are not
// part of the returned tree. They must be set before the first wave ends.
Node QuestWaveControllerBase::Layout() {
  TreasureSilver = TreasureBox(QuestDropRewardData::BoxType::Silver);
  TreasureGold = TreasureBox(QuestDropRewardData::BoxType::Gold);
  TreasureRainbow = TreasureBox(QuestDropRewardData::BoxType::Rainbow);
  return MarchingWaveController::Layout();
}

Node BattleAutoLapController::Layout() {
  const auto look = [](const char* text, Hue hue) {
    return Row({Icon(Glyph::Refresh, 24), Small(text)}).Background(Art::Button(hue)).Gap(6).Align(Anchor::Center);
  };
  // Both looks sit in one tappable with one handler, and are bound to separate members so that
  // they can be switched. The whole control starts hidden.
  return Tappable({look("周回 ON", Hue::Green).As(buttonAutoLapOn), look("周回 OFF", Hue::Dark).As(buttonAutoLapOff)})
      .OnTap(this, &BattleAutoLapController::OnClickAutoButton)
      .Size(140, 46)
      .Hidden();
}

// The frame shared by the quest scenes. What differs comes in through parts: the ally side and its
// slots, the wave controller, the helper's manager and its panel.
Node QuestBattleManagerBase::SceneLayout(SceneParts parts) {
  // The number of places sets how many boxes a wave can show, since DropTreasureBox stops at the
  // number of anchors. Another entry here is enough to raise it from five. Being static, the array
  // needs no capture in the lambda below.
  static constexpr Vec3 kBoxPlaces[] = {{300, -70}, {480, -10}, {140, -130}, {470, -170}, {640, -90}};
  const std::vector<Node> corner = {
      CounterPlate("WAVE", Number().Named("WaveCounter")).At(Anchor::TopLeft, 16, -12),
      View<TreasureIndicatorController>().As(treasureIndicator).At(Anchor::TopLeft, 166, -12),
      View<BattleAutoLapController>().As(autoLapController).At(Anchor::TopLeft, 316, -15),
      parts.helpPanel.At(Anchor::TopLeft, 20, -74)};
  const auto boxPlace = [this](int index) { return Stack().Position(kBoxPlaces[index]).As(treasureObjectParents); };
  Node scene =
      Stack({BattleField(*this, BattleSide(parts.allySide, false, parts.allySlots),
                         BattleSide(View<UnitManager>(), true, 5)),
             parts.helpManager, Stack(Repeat(std::size(kBoxPlaces), boxPlace)).Named("Treasures").Position({}),
             BattleHud(*this, parts.allySlots, corner), parts.waveController.As(questWaveController),
             ResultBanner(true, Method(this, &QuestBattleManagerBase::TransitionAfterWin)).As(ResultWinAnim),
             ResultBanner(false, Method(this, &QuestBattleManagerBase::TransitionAfterLose)).As(ResultLoseAnim),
             View<ContinuePanelController>().As(continuePanelController),
             View<LoserGrowingPopup>().As(loserGrowingPopup), LoadingCover(*this)})
          .Position({});
  // The counter's text sits in the HUD's corner, outside the wave controller's own tree, so it is
  // handed over once the scene is built. It has to be there before Init, whose first wave writes
  // to it. The name must match the one given in corner.
  return WithSkillGraphs(std::move(scene), *this).Then(Guard([this](SceneObject& root) {
    questWaveController->waveCounterText = root.FindDescendant("WaveCounter")->GetComponent<UiText>();
  }));
}

Node QuestBattleManager::LayoutWithFriend(Node allySide, int allySlots) {
  // The friend's panel is made of plain nodes without a controller, so the manager gets its icon
  // and mask here, after the tree exists.
  return SceneLayout({allySide, allySlots, View<QuestWaveController>(),
                      View<BattleFriendHelpManager>().As(battleFriendHelpManager), FriendPanel()})
      .Then(Guard([this](SceneObject& root) {
        battleFriendHelpManager->battleManager = this;
        battleFriendHelpManager->FriendIcon = root.FindDescendant("FriendIcon")->GetComponent<UiImage>();
        battleFriendHelpManager->FriendIconMask = root.FindDescendant("FriendIconMask")->GetComponent<UiImage>();
      }));
}

Node QuestBattleManager::Layout() { return LayoutWithFriend(View<UnitManager>(), 3); }

// Differs from the plain quest in the ally manager's type and in having five ally slots instead of
// three.
Node ConditionalQuestBattleManager::Layout() { return LayoutWithFriend(View<ConditionalQuestAllyUnitManager>(), 5); }

// Reserves take the place of the friend. Their panel has its own controller and is found by type,
// so no names need to agree.
Node HexaQuestBattleManager::Layout() {
  return SceneLayout({View<UnitManager>(), 3, View<HexaQuestWaveController>(),
                      View<BattleSubUnitManager>().As(battleSubUnitManager), View<SubUnitPanelController>()})
      .Then(Guard([this](SceneObject& root) {
        battleSubUnitManager->battleManager = this;
        battleSubUnitManager->SubUnitPanel = root.GetComponentInChildren<SubUnitPanelController>(true);
      }));
}

}  // namespace Lumo
