/*
 * Keeps the units' status panels in step with the battle. Listeners turn the units' announcements
 * into Init, Show, Hide and Reflect calls on the panel that a unit holds. The base Init itself
 * calls Reflect, which the derived panels override, so whatever their Reflect needs must be set
 * before the base Init runs. Reflect brings the state icons up to date, and the fixed panels also
 * compare the unit's HP with the figure they showed last, so that only a loss shakes them and
 * starts the trailing gauge.
 */
#include "battle/hud/status_panel_controller.h"

#include "base/format.h"
#include "base/seq.h"
#include "battle/action/appear_actions.h"
#include "battle/data/game_speed_container.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_figures.h"
#include "battle/unit/unit_loader.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "engine/animation/animated.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screen/show_picture.h"
#include "screen/view_entity.h"

namespace Lumo {
namespace {

// A maximum of 0 counts as an empty gauge instead of dividing by zero; 250 of 1000 gives 0.25.
float ShareOf(int hp, int maxHp) { return maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0; }

// A unit's panel shows its status as the unit announces it, from the start of the run: a panel is created only once
// its part of the HUD is shown. A fallen unit's panel hides where it may; an entering unit's shows once it has entered.
void ShowStatus(GeneralUnitController& unit) {
  const bool isEntering = unit.appearAction && unit.appearAction->isDuringAction;
  if (unit.statusPanel && !unit.isAlive) {
    if (unit.statusPanel->CanHide) unit.statusPanel->Hide();
    unit.statusPanel->Reflect(unit);
  } else if (unit.statusPanel && !isEntering) {
    unit.statusPanel->Show();
    unit.statusPanel->Reflect(unit);
  }
}

void TakeUnit(GeneralUnitController& unit, const Ref<StatusPanelController>& panel) { panel->Init(unit); }

void Raise(GeneralUnitController& unit) { unit.statusPanel->Object()->SetAsFirstSibling(); }

bool HidesForEntrance(const GeneralUnitController& unit) { return unit.statusPanel && unit.statusPanel->CanHide; }

void HideForEntrance(GeneralUnitController& unit) {
  if (HidesForEntrance(unit)) unit.statusPanel->Hide();
}

// The unit's status, announced again, shows the panel.
void ShowAfterEntrance(GeneralUnitController& unit) {
  // Announcing rather than calling Show leaves the choice to ShowStatus, so isDuringAction must be
  // false by now or the panel stays hidden.
  if (HidesForEntrance(unit)) unit.Reflect();
}

// The lambda runs once during static initialization for the sake of the listeners it adds; nothing
// reads the value, hence maybe_unused.
[[maybe_unused]] const bool kListening = [] {
  UnitFigures::OnStatusChanged.AddListener(&ShowStatus);
  AppearAction::OnEntering.AddListener(&HideForEntrance);
  AppearAction::OnEntered.AddListener(&ShowAfterEntrance);
  UnitFigures::OnPanelGiven.AddListener(&TakeUnit);
  UnitFigures::OnPanelRaised.AddListener(&Raise);
  return true;
}();

}  // namespace

// LevelText and AttributeIcon may be null. A derived Init goes on with its own steps after this
// call, so a listener of onInitFinish must not count on those being done.
void StatusPanelController::Init(GeneralUnitController& unit) {
  Reflect(unit);
  if (LevelText) LevelText->SetText(Format(LevelDisplayFormat, unit.level));
  if (AttributeIcon) AttributeIcon->SetSprite(GetAttributeIcon(unit));
  onInitFinish(unit);
}

Shared<Sprite> StatusPanelController::GetAttributeIcon(const GeneralUnitController& unit) {
  return ViewEntity::Pick(ViewEntity::Instance()->spriteIconAttribute, static_cast<int>(unit.Attribute()));
}

void StatusPanelController::Reflect(GeneralUnitController& unit) { updateStatusIcon(unit.condition); }

// One icon stands for all states that share its prefab name. New names are added first; then each
// shown name is checked, and one that no state holds any more is removed.
void StatusPanelController::updateStatusIcon(const UnitCondition& condition) {
  const auto states = seq::Where(condition.stateList, [](const Shared<UnitState>& state) {
    return state->source == StateSource::SpecialAttack && !state->IconPrefabName().empty();
  });
  for (const auto& state : states) {
    // Once kMaxIcons are shown, further names are passed over; as they are still not in the map,
    // the next Reflect tries them again.
    if (!statusIconDic.contains(state->IconPrefabName()) && seq::Size(statusIconDic) < kMaxIcons)
      addStatusIcon(state->IconPrefabName());
  }
  for (const std::string& name : seq::Select(statusIconDic, [](const auto& entry) { return entry.first; })) {
    const auto holders = seq::Where(states, [&](const auto& state) { return state->IconPrefabName() == name; });
    if (holders.empty()) {
      removeStatusIcon(name);
      AlignStatusIcon();
    } else {
      // The icon blinks only when each state behind it is about to end: with 1 and 3 turns left it
      // stands still, with 1 and 1 it blinks, and a permanent state keeps it still.
      blinkStatusIcon(
          name, seq::All(holders, [](const auto& state) { return !state->isPermanent && state->remainingTurn <= 1; }));
    }
  }
}

void StatusPanelController::addStatusIcon(const std::string& prefabName) {
  const ui::Node prefab = UnitLoader::LoadObject(StatusIconAssetbundleName, prefabName, UnitLoader::BundleKind::Icon);
  if (!prefab) return;
  // The count of icons shown is the index of the next free anchor: with two shown, the third goes
  // to anchor 2. This relies on AlignStatusIcon closing the gap after each removal, and on there
  // being kMaxIcons anchors, as at() throws past the end.
  const auto icon = Instantiate(prefab, statusIconTransforms.at(statusIconDic.size()));
  icon->name = prefabName;
  statusIconDic[prefabName] = icon;
}

void StatusPanelController::removeStatusIcon(const std::string& iconKey) {
  // Destroyed at once, because AlignStatusIcon counts the anchors' children right afterwards and
  // must not find the old icon.
  statusIconDic.at(iconKey)->DestroyNow();
  statusIconDic.erase(iconKey);
}

void StatusPanelController::AlignStatusIcon() {
  // Closes gaps while keeping the order. If icons A, B and C on anchors 0, 1 and 2 lose B, A
  // stays, anchor 1 is skipped as empty and C moves from 2 to 1. An icon never moves to a later
  // anchor, so none is met twice. The first child is taken for the icon, so nothing else may hang
  // on an anchor.
  int next = 0;
  for (const auto& anchor : statusIconTransforms) {
    if (anchor->ChildCount() == 0) continue;
    const auto icon = anchor->Child(0);
    icon->SetParent(statusIconTransforms.at(next++));
    icon->SetAnchoredPosition({});
  }
}

void StatusPanelController::blinkStatusIcon(const std::string& iconKey, bool doBlink) {
  const Ref<SceneObject> icon = statusIconDic.at(iconKey);
  if (!doBlink) {
    // A tween stopped midway can leave the icon half transparent, so the colour is set back as
    // well.
    Tweens::Kill(icon);
    ColorOf(*icon) = Color::White();
  } else if (!Tweens::IsTweening(icon)) {
    // Reached only when nothing tweens the icon yet, so that repeated Reflect calls do not start
    // the blink over.
    Tweens::Tint(icon, {1, 1, 1, 0}, 1).SetEase(Ease::Linear).SetLoops(Tween::kEndless);
  }
}

std::string StatusPanelController::HpText(int hp) { return ToText(hp, "N0"); }

void StatusPanelController::PlayShake() {
  shakeTweener.Kill(true);
  shakeTweener = Tweens::Shake(Object(), BattleSeconds(0.25f), {100, 100}, 100);
}

Tween StatusPanelController::TrailGauge(float from, float to, Callback<void(float)> set) {
  return Tweens::Sequence(this)
      .AppendInterval(BattleSeconds(0.5f))
      .Append(Tweens::To(this, from, to, BattleSeconds(0.5f), std::move(set)).SetEase(Ease::OutCirc));
}

void FixedAllyStatusPanelController::Init(GeneralUnitController& unit) {
  allyUnitController = &unit;
  hpDeltaGageTweenSequence.Kill();
  // Stores the HP before the base Init calls Reflect, so ReflectHp finds no change and the first
  // display neither shakes nor flashes.
  ShowHp(unit.Hp(), unit.MaxHp());
  // ShowHp can only raise the trailing gauge, so it is set outright here; otherwise a higher share
  // from before would remain.
  hpDeltaGageImage->fillAmount = hpGageImage->fillAmount;
  StatusPanelController::Init(unit);
  if (unit.AsAllyData()) ShowPicture(faceIcon, CommonConst::GetClipImagePath(unit.AsAllyData()->cardImageName));
  ReflectHpNoEmphasis();
  ReflectHpEmphasis(hp, unit.MaxHp());
}

void FixedAllyStatusPanelController::Reflect(GeneralUnitController& unit) {
  StatusPanelController::Reflect(unit);
  ReflectHp(unit.Hp(), unit.MaxHp());
  const bool isSinging =
      seq::Any(unit.condition.stateList, [](const auto& state) { return state->source == StateSource::MusicSwitch; });
  for (const auto& effect : musicEffectingEffects) effect->SetActive(isSinging);
}

void FixedAllyStatusPanelController::ShowHp(int newHp, int maxHp) {
  hp = newHp;
  hpText->SetText(HpText(hp));
  hpGageImage->fillAmount = ShareOf(hp, maxHp);
  hpDeltaGageImage->fillAmount = std::max(hpDeltaGageImage->fillAmount, hpGageImage->fillAmount);
}

// From 500 to 300 of 1000, the HP gauge jumps from 0.5 to 0.3 while the trailing one, held up by
// the max in ShowHp, stays at 0.5 and then runs down to 0.3.
void FixedAllyStatusPanelController::ReflectHp(int newHp, int maxHp) {
  const int before = hp;
  if (newHp == before) return;
  ShowHp(newHp, maxHp);
  if (newHp > before) {
    if (before > 0) return;
    // Back from 0, as by a revival: the face lights again, and a low HP blinks as it does after a blow.
    hpDeltaGageTweenSequence.Kill();
    faceIcon->color = Color::White();
    return ReflectHpEmphasis(newHp, maxHp);
  }
  if (newHp <= 0) FinishSelecting();
  PlayShake();
  Tweens::Sequence(this)
      .Append(Tweens::Tint(faceIcon->Object(), Color::Red(), BattleSeconds(0.1f)))
      .Append(Tweens::Tint(faceIcon->Object(), Color::White(), BattleSeconds(0.1f)));
  hpDeltaGageTweenSequence.Kill();
  // The emphasis waits for the trail to end. After a fatal blow this callback greys the face, well
  // after the red flash is over, which is why a revival kills the sequence: the face of a living
  // unit would go grey.
  hpDeltaGageTweenSequence = TrailGauge(hpDeltaGageImage->fillAmount, hpGageImage->fillAmount,
                                        Guard([this](float share) { hpDeltaGageImage->fillAmount = share; }))
                                 .AppendCallback(Guard([this, newHp, maxHp] { ReflectHpEmphasis(newHp, maxHp); }));
}

void FixedAllyStatusPanelController::ReflectHpEmphasis(int newHp, int maxHp) {
  // The threshold itself already blinks: 300 of 1000 is not above 0.3.
  if (ShareOf(newHp, maxHp) > HpGageBlinkingPercentage) {
    ReflectHpNoEmphasis();
  } else if (newHp <= 0) {
    faceIcon->color = Color::Gray();
  } else if (!hpGageBlinkingTweener.IsPlaying()) {
    hpGageBlinkingTweener =
        Tweens::Fade(hpGagesCanvasGroup->Object(), 0.5f, 0.5f).SetLoops(Tween::kEndless, Tween::Loop::Yoyo);
  }
}

void FixedAllyStatusPanelController::ReflectHpNoEmphasis() {
  hpGageBlinkingTweener.Kill();
  // The killed tween may have stopped anywhere between full and half opacity.
  hpGagesCanvasGroup->alpha = 1;
  faceIcon->color = Color::White();
}

void FixedAllyStatusPanelController::StartSelecting(Callback<> onSelected) {
  selectIndicatorRoot->SetActive(true);
  // Callbacks gather on the button until FinishSelecting clears them, so one selection must be
  // finished before the next starts.
  selectButton->onClick.Add(std::move(onSelected));
}

void FixedAllyStatusPanelController::FinishSelecting() {
  selectIndicatorRoot->SetActive(false);
  selectButton->onClick.Clear();
}

void FixedAllyStatusPanelController::SetMusicActiveSkillReserveNumber(int number) {
  reserveNumberText->SetText(number >= 1 ? ToText(number) : "");
  reserveNumberRoot->SetActive(number >= 1);
}

void FixedEnemyStatusPanelController::Init(GeneralUnitController& unit) {
  hpDeltaGageTweenSequence.Kill();
  ShowHp(unit.Hp(), unit.MaxHp());
  hpDeltaGageSlider->SetValue(hpGageSlider->Value());
  StatusPanelController::Init(unit);
  unitNameText->SetText(unit.unitData->name);
}

void FixedEnemyStatusPanelController::Reflect(GeneralUnitController& unit) {
  StatusPanelController::Reflect(unit);
  ReflectHp(unit.Hp(), unit.MaxHp());
}

void FixedEnemyStatusPanelController::ShowHp(int newHp, int maxHp) {
  hp = newHp;
  hpText->SetText(HpText(hp));
  hpGageSlider->SetValue(ShareOf(hp, maxHp));
  hpDeltaGageSlider->SetValue(std::max(hpDeltaGageSlider->Value(), hpGageSlider->Value()));
}

void FixedEnemyStatusPanelController::ReflectHp(int newHp, int maxHp) {
  const int before = hp;
  if (newHp == before) return;
  ShowHp(newHp, maxHp);
  // ShowHp has already lifted both sliders for a heal; only a loss goes on to the shake and the
  // trail.
  if (newHp > before) return;
  PlayShake();
  hpDeltaGageTweenSequence.Kill();
  hpDeltaGageTweenSequence =
      TrailGauge(hpDeltaGageSlider->Value(), hpGageSlider->Value(), Method(hpDeltaGageSlider, &UiSlider::SetValue));
}

void MobileStatusPanelController::Init(GeneralUnitController& unit, const Ref<SceneObject>& lead) {
  Hide();
  // Set before the base Init, whose Reflect places the panel by it through Follow.
  leadObject = lead;
  StatusPanelController::Init(unit);
  ChangeHpBarColor(unit.IsPlayer() ? Color{0, 1, 0} : Color::Red());
  const bool isBoss = unit.AsEnemyData() && unit.AsEnemyData()->EType == EnemyUnitData::EnemyType::Boss;
  const bool isSuperEvolution = unit.AsAllyData() && unit.AsAllyData()->isSuperEvolution;
  for (const auto& look : {bossBg, bossIcon}) look->SetActive(isBoss);
  for (const auto& look : {superEvolutionBg, superEvolutionAttributeFrame}) look->SetActive(isSuperEvolution);
  bg->SetActive(!isBoss && !isSuperEvolution);
  Show();
}

void MobileStatusPanelController::Reflect(GeneralUnitController& unit) {
  StatusPanelController::Reflect(unit);
  Follow();
  HpSlider->SetValue(ShareOf(unit.Hp(), unit.MaxHp()));
}

void MobileStatusPanelController::Follow() {
  if (leadObject) Object()->SetWorldPosition(leadObject->WorldPosition() + Vec3{adjustX, adjustY, 0});
}

void MobileStatusPanelController::ChangeHpBarColor(Color color) { hpMeter->color = color; }

}  // namespace Lumo
