// The arena battle's pieces: the two formed sides, the sub unit's side, the EX button and the rule view.
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "battle/core/battle_manager.h"
#include "battle/data/battle_records.h"
#include "battle/data/game_speed_container.h"
#include "battle/hud/skill_displays.h"
#include "battle/hud/skill_panel_controller.h"
#include "battle/mode/arena_battle_manager.h"
#include "battle/mode/battle_mode_common.h"
#include "battle/skill/special_attack.h"
#include "battle/unit/ally_unit_controller.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "engine/animation/tweener.h"
#include "engine/scene/host.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screen/popup/popup_inner.h"
#include "screen/popup/popup_manager.h"
#include "screen/show_picture.h"

#include "battle/core/battle_units.h"
namespace Lumo {

// The formed sides.

void ArenaUnitManager::Init() {
  // With the default name the path becomes Asset/Json/Battle/UnitFormation/ArenaFormationSet.json.
  // The set is read before the base's Init runs.
  unitFormationSet.Init(Format(UnitFormationJsonPath, FormationJsonFile));
  RelocatableUnitManager::Init();
}

void ArenaUnitManager::SetUnitPosition(FormationSkillData::FormationType formationType) {
  // The base looks up a formation by text, so the enumerator's name has to match a name in the
  // formation file.
  RelocatableUnitManager::SetUnitPosition(EnumName(formationType));
}

void ArenaUnitManager::InitUnits(const SharedList<UnitData>& units, BattleManager& manager,
                                 FormationSkillData::FormationType formationType) {
  // The units must be in their slots before the formation can move them.
  BattleUnits::Fill(*this, units, manager);
  SetUnitPosition(formationType);
}

// The sub unit: one record at most, in the first slot, with no panel.

void ArenaAllySubUnitManager::InitUnits(const SharedList<UnitData>& units, BattleManager& manager) {
  // Both getters return their cached value while there is one, so the caches are dropped first;
  // otherwise they would go on giving the previous unit and skill.
  skillUnit = nullptr;
  skill = nullptr;
  if (units.empty()) return BattleUnits::Fill(*this, {}, manager);
  // The slot is written into the record itself, whatever position the deck gave it.
  units.front()->position = 1;
  BattleUnits::Fill(*this, {units.front()}, manager);
}

void ArenaAllySubUnitManager::AfterInit() {
  UnitManager::AfterInit();
  // This call also fills the cache and clears the unit's attribute, so both are done before the
  // fight is prepared.
  const UnitRef unit = GetSkillUnit();
  if (unit && unit.As<AllyUnitController>()) unit->SetIsSubUnit(true);
}

// The EX attack strikes without an attribute.
UnitRef ArenaAllySubUnitManager::GetSkillUnit() {
  if (skillUnit) return skillUnit;
  const UnitList units = GetUnitList(false);
  // An empty side is not cached, so a later call looks again once the unit exists.
  if (units.empty()) return nullptr;
  skillUnit = units.front();
  if (skillUnit->unitData) skillUnit->unitData->attribute = UnitAttribute::None;
  return skillUnit;
}

Shared<SkillData> ArenaAllySubUnitManager::GetSkillData() {
  if (skill) return skill;
  const UnitRef unit = GetSkillUnit();
  if (!unit || !unit->unitData) return nullptr;
  // Takes the first attack with a cut-in and passes over null entries: of one without a cut-in
  // followed by two with one, the second is chosen. When none fits, the search is repeated on the
  // next call.
  skill = seq::Find(unit->unitData->specialAttacks,
                    [](const auto& attack) { return attack && !attack->cutinPrefabName.empty(); });
  return skill;
}

Ref<SpecialAttack> ArenaAllySubUnitManager::GetSpecialAttack(const BattleManager& manager) {
  const UnitRef unit = GetSkillUnit();
  const Shared<SkillData> data = GetSkillData();
  if (!unit || !data || !specialAttack) return nullptr;
  // One SpecialAttack object is used again and again, its data set anew on each call.
  // exAttackAction treats a null result as no EX attack and goes on with the turns.
  specialAttack->SetSkillData(*data, unit, &manager, nullptr);
  return specialAttack;
}

// The EX button.

void ExAttackButtonController::Init(const UnitRef& skillUnit, const Shared<SkillData>& data) {
  skillData = data;
  // These settings must be complete in themselves, because ChangePanel does nothing without skill
  // data and the button then stays as they leave it, dark and covered.
  iconImage->SetActive(false);
  iconCover->SetActive(true);
  frameImage->color = InactiveColor;
  for (const auto& effect : effRecastEnds) effect->SetActive(false);
  for (const auto& effect : {effReserve, effSkillStart, effCoolTime}) effect->SetActive(false);
  afterSkillUseImage->SetActive(false);
  skillNotSetIndicator->SetActive(!skillUnit);
  if (const AllyUnitData* ally = skillUnit ? skillUnit->AsAllyData() : nullptr) {
    // The icon stays hidden until its picture has arrived.
    ShowPicture(iconImage, CommonConst::GetClipImagePath(ally->cardImageName),
                Guard([this] { iconImage->SetActive(true); }));
  }
  ChangePanel(ExAttackStatus::None);
}

void ExAttackButtonController::ChangePanel(ExAttackStatus newStatus) {
  // Without a skill, neither the status nor the look ever changes.
  if (!skillData) return;
  status = newStatus;
  const bool isActive =
      status == ExAttackStatus::Achievement || status == ExAttackStatus::ExAttackWait || status == ExAttackStatus::Use;
  // The three active statuses uncover the icon and light the frame. Before the threshold and after
  // the use the cover is back, and the last image tells the two apart.
  iconCover->SetActive(!isActive);
  frameImage->color = isActive ? ActiveColor : InactiveColor;
  for (const auto& effect : effRecastEnds) effect->SetActive(isActive);
  effReserve->SetActive(status == ExAttackStatus::ExAttackWait);
  effSkillStart->SetActive(status == ExAttackStatus::Use);
  effCoolTime->SetActive(status == ExAttackStatus::None);
  afterSkillUseImage->SetActive(status == ExAttackStatus::AfterUse);
  // Played on every change to Achievement, so also when a tap takes a reservation back.
  if (status == ExAttackStatus::Achievement) PlayBattleSe("se_pvp_exbutton_start01");
  if (status == ExAttackStatus::Use) PlayBattleSe("se_pvp_exbutton_push01");
}

void ExAttackButtonController::UpdateGage(float percentage) {
  // The running tween is stopped first, or two would drive the same cover. A percentage of 1 hides
  // the icon whole, and 0 clears it.
  gageTween.Kill();
  gageTween = Tweens::Fill(iconCover, percentage, BattleSeconds(coverTweenDuration)).SetEase(coverTweenEase);
}

void ExAttackButtonController::Reserve(ExAttackStatus newStatus) {
  if (!skillData) return;
  // Set before anything else because EndAnimSkillTapAnim draws whatever status it finds. For Use,
  // only the status is stored and the panel is left alone.
  status = newStatus;
  if (status == ExAttackStatus::ExAttackWait) {
    const auto tween = button->Object()->GetComponentInChildren<TweenScale>(true);
    // With a tween the panel is not redrawn here, but once EndAnimSkillTapAnim is called. Without
    // one that step follows at once.
    if (tween) return tween->Restart();
    return EndAnimSkillTapAnim();
  }
  if (status == ExAttackStatus::Achievement) EndAnimSkillTapAnim();
}

void ExAttackButtonController::EndAnimSkillTapAnim() {
  ChangePanel(status);
  if (status == ExAttackStatus::ExAttackWait) PlayBattleSe("battle_tap");
  skillPanelPopup->Close();
}

void ExAttackButtonController::BtPush() {
  isTap = true;
  // Cleared on a push and not on a release, so that the click which follows can still tell how
  // long the button was held: after 1.2 seconds it is ignored by the battle, after 0.3 it counts
  // as a tap.
  tapTime = 0;
}

void ExAttackButtonController::OnFrame() {
  if (!isTap) return;
  tapTime += Time::Delta();
  if (tapTime >= SKILL_EXPLANATION_TIME) skillPopupOpen();
}

void ExAttackButtonController::skillPopupOpen() {
  if (!skillData) return;
  // Line breaks are taken out of the note, leaving the one after the name as the only break.
  const std::string note = str::Replace(str::Replace(skillData->note, "\r", ""), "\n", "");
  ShowCaption(Format("<color=#61ffd5>【{0}】</color>\n{1}", skillData->name, note));
  // Ends the counting, so that one hold opens the caption once.
  isTap = false;
}

void ExAttackButtonController::ShowCaption(const std::string& text) { skillPanelPopup->Open(*button->Object(), text); }

void ExAttackButtonController::ShowDisableMessage() { ShowCaption(Localize("条件を満たしていないため発動出来ません")); }

void ExAttackButtonController::ShowAfterUseMessage() { ShowCaption(Localize("発動済みです")); }

// The rule view.

void RuleButtonlController::Init(BattleManager& manager, const Shared<Battle::LimitedArenaData>& limitedArena) {
  battleManager = &manager;
  objPopupRule->SetActive(false);
  // No limited arena, or one without rules, hides the button and leaves the text as it is.
  if (!limitedArena || limitedArena->battleDetails.empty()) return button->Object()->SetActive(false);
  button->Object()->SetActive(true);
  setBattleDetailText(limitedArena->battleDetails);
  PopupManager::Instance()->SetObjInner(objPopupInner);
}

// Each rule's title, its notes one a line, and a blank line before the next.
void RuleButtonlController::setBattleDetailText(const SharedList<BattleDetailData>& battleDetails) {
  std::string text;
  // A title T with the notes a and b gives the lines T, a, b and an empty one.
  for (const auto& detail : battleDetails) {
    text += detail->title + "\n";
    for (const std::string& note : detail->notes) text += note + "\n";
    text += "\n";
  }
  detailText->SetText(text);
}

void RuleButtonlController::Show() {
  // Refused before Init and in any state but Battle, so a cut-in cannot be frozen halfway.
  if (!battleManager || battleManager->NowState != BattleManager::SceneState::Battle) return;
  pauseOn();
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPopupRule, Localize("制限一覧"),
                                      Guard([this] { pauseOff(); }));
}

// The pause panel opens itself when the game is suspended, and takes over from the rules with the battle still frozen.
void RuleButtonlController::OnPause(bool paused) {
  if (!paused || !objPopupRule->IsActiveSelf()) return;
  // Must be set before the popup closes, since pauseOff reads it and would otherwise let the
  // battle run again under the pause panel.
  isCloseWithSuspend = true;
  objPopupRule->GetComponent<PopupInner>()->ClosePopup();
}

void RuleButtonlController::pauseOn() {
  // Each opening starts as a normal one, whatever the last closing left.
  isCloseWithSuspend = false;
  PlayBattleSe("battle_tap02");
  Time::SetScale(0);
  objPopupRule->SetActive(true);
}

void RuleButtonlController::pauseOff() {
  if (!isCloseWithSuspend) {
    // Only a closing by the player starts time again, at a scale of 1 and not at a remembered
    // value. After a suspension the scale stays at 0.
    Time::SetScale(1);
    PlayBattleSe("battle_tap02");
  }
  objPopupRule->SetActive(false);
  isCloseWithSuspend = false;
}

}  // namespace Lumo
