/*
 * Each frame the panel counts its charge, redraws the cover and the remaining seconds, and times a
 * press. BtPush starts the timing, OnFrame opens the explanation once the press is long enough,
 * and BtTap turns a shorter press into a tap. An accepted tap goes through endAnimSkillTapAnim to
 * the container, while SkillReserve, SkillUsed and ChangeNormal then move the panel through
 * reservation, firing and cool-down. The charge itself lives in the base class, so the overrides
 * here call the base first and then draw the state it left behind.
 */
#include "battle/skill/skill_panel_controller.h"

#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/skill/skill_panel_container_controller.h"
#include "battle/skill/skill_slot.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_figures.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "engine/animation/tweener.h"
#include "engine/scene/host.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screen/show_picture.h"

namespace Lumo {
namespace {

constexpr float kFlashSeconds = 1.2f;

// An ally's panels follow its status as it announces it: while it can neither act nor use skills, its reservations
// are cancelled and its panels are greyed out.
void ShowUsable(GeneralUnitController& unit) {
  if (!unit.IsPlayer() || !unit.isAlive) return;
  const bool cannotUse = !unit.condition.CanAction || !unit.condition.CanUseSkill;
  for (const auto& slot : SkillUseControllers(unit)) {
    const auto panel = slot.As<SkillPanelController>();
    if (!panel) continue;
    // This goes through the container, so the cancellation reaches it as well as the panel's own
    // display.
    if (cannotUse && panel->isReserve) panel->ForcedReserveCancel();
    panel->CanNotuseSkillImgDispCtr(cannotUse);
  }
}

// The lambda runs while the program's static objects are initialised, which registers the listener
// without any call from elsewhere. The constant's value is not read.
[[maybe_unused]] const bool kListening = [] {
  UnitFigures::OnStatusChanged.AddListener(&ShowUsable);
  return true;
}();

}  // namespace

void SkillPanelController::OnFirstFrame() {
  const auto values = BattleUIEntity::Instance();
  tweenScale->duration = values->fSkillButtonAnimDuration;
  tweenScale->to = {values->fSkillButtonAnimScale, values->fSkillButtonAnimScale, 1};
  tweenScale->animationCurve = values->animCurveSkillButton;
}

void SkillPanelController::OnFrame() {
  coolTimeMainWork();
  if (!isTap) return;
  tapTime += Time::Delta();
  if (tapTime >= SKILL_EXPLANATION_TIME) skillPopupOpen();
}

void SkillPanelController::Init() { isReady = isReserve = isCooling = false; }

void SkillPanelController::PanelInit(bool doMasking) {
  // The qualified call skips virtual dispatch, so an override of Init in a subclass does not run
  // here.
  SkillPanelController::Init();
  // An empty slot stays not ready, so BtTap makes no reservation from it.
  if (!skillData) return;
  coolTime = coolPassTime = skillData->coolTime;
  PanelDispCtr(1);
  coolTimeDraw();
  // This must follow PanelDispCtr(1), which would open the cover again.
  if (doMasking) FillCover->fillAmount = 1;
  isReady = true;
}

void SkillPanelController::ContainerInit(bool doMasking) {
  PanelInit(doMasking);
  UpdateSkillIcon();
}

void SkillPanelController::UpdateSkillIcon() {
  if (!skillIcon) return;
  skillIcon->SetActive(false);
  // Set before the picture is requested, so that a callback that runs at once is not overwritten.
  // Success and failure both clear it, so a missing picture does not leave the panel waiting.
  isDuringImageLoading = skillData != nullptr;
  const auto finish = [this](bool isShown) {
    return Guard([this, isShown] {
      skillIcon->SetActive(isShown);
      isDuringImageLoading = false;
    });
  };
  ShowPicture(skillIcon, skillData ? CommonConst::GetSkillImagePath(skillData->iconName) : "", finish(true),
              finish(false));
}

void SkillPanelController::coolTimeMainWork() {
  if (IsChargeWorkStop || !skillGroupController || IsDeadTargetUnit()) return;
  // The cover is drawn from the charge as the previous frame left it. If countCoolTime now
  // completes the charge, endCoolTime draws the finished state itself.
  if (isCooling) panelRenew();
  countCoolTime();
}

void SkillPanelController::AddCoolTime(float seconds) {
  SkillUseController::AddCoolTime(seconds);
  // The base may have put a charged panel back into cool-down, and then the sign that it is
  // charged has to go.
  if (isCooling) RecastEndEffectOff();
  if (skillData) Flash(effCooltimeInc);
}

void SkillPanelController::SubstractCoolTime(float seconds) {
  SkillUseController::SubstractCoolTime(seconds);
  if (skillData && isCooling) Flash(effCooltimeDec);
}

void SkillPanelController::Flash(const Ref<SceneObject>& effect) {
  effect->SetActive(true);
  CallAfter(kFlashSeconds, Guard([effect] { effect->SetActive(false); }));
}

void SkillPanelController::endCoolTime() {
  // The base clears isCooling first, and coolTimeDraw relies on that to blank the number.
  SkillUseController::endCoolTime();
  coolTimeDraw();
  PanelDispCtr(1);
  RecastEndEffectOn();
}

bool SkillPanelController::isRecast() const { return skillGroupController->IsRecast(); }

void SkillPanelController::RecastEndWork() {
  if (IsDeadTargetUnit()) return;
  isPanelRecast = false;
  PanelDispCtr(1);
  RecastEndEffectOn();
}

void SkillPanelController::SkillReserve() {
  // A second call on a reserved panel takes the reservation back, so the method works as a toggle.
  if (isReserve) return ForcedReserveCancel();
  isReserve = true;
  effReserve->SetActive(true);
}

void SkillPanelController::DispCancelSkill() {
  isReserve = false;
  effReserve->SetActive(false);
}

void SkillPanelController::ForcedReserveCancel() {
  // The panel drops its own mark first, so isReserve is already false when the container handles
  // the cancellation.
  DispCancelSkill();
  if (const auto container = Container()) container->SkillPanelCancel(this);
}

// The cool-down starts as the skill starts. isReserve stays set until ChangeNormal clears it, and
// ChangeNormal leaves coolPassTime alone, so any time charged while the skill ran still counts.
void SkillPanelController::SkillUsed() {
  effSkillStart->SetActive(true);
  effReserve->SetActive(false);
  isCooling = true;
  coolPassTime = 0;
}

void SkillPanelController::ChangeNormal() {
  isReserve = false;
  isCurrent = isCooling = true;
  effSkillStart->SetActive(false);
}

void SkillPanelController::PanelOff() {
  isReady = isCooling = isPanelRecast = false;
  PanelDispCtr(0);
  textCoolTime->SetText("");
  HideEffects();
}

void SkillPanelController::HideEffects() {
  for (const auto& effect : {effReserve, effSkillStart, effChargeEnd, effCooltimeInc, effCooltimeDec}) {
    if (effect) effect->SetActive(false);
  }
}

void SkillPanelController::PanelComeback() {
  isReady = true;
  // The unit must be alive again by now, or PanelDispCtr keeps the cover closed. The skill comes
  // back fully charged, whatever was left of its cool-down.
  endCoolTime();
}

void SkillPanelController::PanelDispCtr(float setPt) {
  // With setPt at 0.25 the cover fills 0.75 of the panel. A fallen owner overrides the share and
  // covers it whole.
  FillCover->fillAmount = IsDeadTargetUnit() ? 1 : 1 - Clamp01(setPt);
}

void SkillPanelController::coolTimeDraw() {
  // With a coolTime of 10 and 3.4 seconds passed, 6.6 is floored to 6 and shown as 7. Adding one
  // makes the last second read 1 instead of 0.
  textCoolTime->SetText(isCooling ? ToText(outputRemainingTime(coolTime, coolPassTime)) : "");
}

void SkillPanelController::panelRenew() {
  // A skill without a cool time counts as charged, which avoids dividing by zero. AddCoolTime can
  // push coolPassTime below zero; the clamp in PanelDispCtr then keeps the cover full while the
  // number shows the longer wait.
  PanelDispCtr(coolTime > 0 ? coolPassTime / coolTime : 1);
  coolTimeDraw();
}

void SkillPanelController::DispReserveNum() {
  ReserveNumText->SetText(reserveNum >= 1 ? ToText(reserveNum) : "");
  ReserveNumObj->SetActive(reserveNum >= 1);
}

void SkillPanelController::CanNotuseSkillImgDispCtr(bool isCannot) {
  if (cannotUseSkillImg) cannotUseSkillImg->SetActive(isCannot);
}

Ref<SkillPanelContainerController> SkillPanelController::Container() const {
  const auto container = skillGroupController.As<SkillPanelContainerController>();
  if (!container) Debug::LogError("SkillPanelContainerControllerにキャストできない");
  return container;
}

bool SkillPanelController::IsReservingTime() const {
  using enum BattleManager::SceneState;
  // The container is used without a check, so callers must have made sure of it, as BtTap does.
  const BattleSkillManager& skills = *Container()->SkillManager;
  const auto state = skills.battleManager->NowState;
  return !skills.isAllySkillUsedNow && (state == Move || state == Battle);
}

void SkillPanelController::BtPush() {
  isTap = true;
  // The time is reset here and not on release, because BtTap still needs the length of the press
  // that has just ended.
  tapTime = 0;
}

void SkillPanelController::skillPopupOpen() {
  const auto container = skillGroupController.As<SkillPanelContainerController>();
  if (!skillData || !container) return;
  container->SkillExplanationPopupOpen(*this);
  // Ending the press here keeps the explanation from opening again on the next frame, while
  // tapTime stays long enough for BtTap to ignore the release.
  isTap = false;
}

// The checks run from the general to the particular: a ban on all panels, a press that was a long
// one, a state of the unit, and last the panel and the moment. The first two that explain
// themselves do so in a popup; a panel that is not ready ignores the tap silently.
void SkillPanelController::BtTap() {
  const auto container = Container();
  if (!container) return;
  const BattleSkillManager& skills = *container->SkillManager;
  if (skills.IsDisableSkillPanel) return container->SkillPanelPopupOpen(*this, skills.MessageAtDisavleSkillPanel);
  if (!trgUnitCtr || tapTime >= SKILL_EXPLANATION_TIME) return;
  if (!trgUnitCtr->condition.CanAction || !trgUnitCtr->condition.CanUseSkill) return CanNotUseSkillPopupOpen();
  if (!isReady || !IsReservingTime()) return;
  if (isReserve) {
    // Cancelling takes effect at once, without the scale animation that comes before a
    // reservation.
    endAnimSkillTapAnim();
  } else {
    tweenScale->Restart();
  }
}

void SkillPanelController::endAnimSkillTapAnim() {
  // Its owner may have fallen during the animation.
  const auto container = Container();
  // PanelOff clears isReady, so a reservation for a fallen owner stops here.
  if (!container || !isReady) return;
  container->SkillPanelTap(this);
  container->SkillPanelPopupClose();
}

void SkillPanelController::CanNotUseSkillPopupOpen() {
  // The first state in the list that forbids skills gives the message. If none does, as when
  // CanAction alone is false without such a state, no popup opens. The caller has checked
  // trgUnitCtr.
  const auto cause =
      seq::Find(trgUnitCtr->condition.stateList, [](const auto& state) { return state->CanNotUseSkill(); });
  if (!cause) return;
  Container()->SkillPanelPopupOpen(*this, "<color=#eec51c>" + cause->CanNotUseSkillStateText() + "</color>" +
                                              Localize("状態の為スキルが使えません"));
}

void SkillPanelController::RestoreFromSaveData(const QuestBattleSaveSkillPanelData& record) {
  SetSkillPanelData(record);
  // endCoolTime leaves coolPassTime at 0, so a charged panel may be saved with 0. Without this
  // line panelRenew would read that as no charge and cover the panel completely.
  if (!isCooling) coolPassTime = coolTime;
  if (!skillData) return;
  panelRenew();
  if (isReserve) effReserve->SetActive(true);
}

}  // namespace Lumo
