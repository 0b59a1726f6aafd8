/*
 * Turns the changes its skill announces into covers, texts and effects, and turns presses into
 * taps or explanations. Hear connects it to the skill and the container, and must come before any
 * tap. Show is the single entry for the skill's changes and reads the current values from the
 * skill itself. A press starts a timer in BtPush; OnFrame opens the explanation once it is held
 * long enough, and BtTap then ignores that same press. An accepted tap reaches the container
 * through endAnimSkillTapAnim.
 */
#include "battle/hud/skill_panel_controller.h"

#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/data/skill_data.h"
#include "battle/hud/skill_panel_container_controller.h"
#include "battle/unit/general_unit_controller.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "engine/animation/tweener.h"
#include "engine/scene/host.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/show_picture.h"

namespace Lumo {
namespace {

constexpr float kFlashSeconds = 1.2f;

}  // namespace

void SkillPanelController::Hear(const Ref<PlayerSkillController>& shown,
                                const Ref<SkillPanelContainerController>& panels) {
  skill = shown;
  container = panels;
  skill->OnChanged.Add(Method(this, &SkillPanelController::Show));
}

void SkillPanelController::OnFirstFrame() {
  // The shared values are read once, so a later change to them does not reach this panel. With the
  // default curve the panel swells until halfway and then shrinks back.
  const auto values = BattleUIEntity::Instance();
  tweenScale->duration = values->fSkillButtonAnimDuration;
  tweenScale->to = {values->fSkillButtonAnimScale, values->fSkillButtonAnimScale, 1};
  tweenScale->animationCurve = values->animCurveSkillButton;
}

// The skill counts its own cool-down; a held panel opens its explanation.
void SkillPanelController::OnFrame() {
  if (!isTap) return;
  tapTime += Time::Delta();
  // Opening clears isTap, so one press opens one explanation.
  if (tapTime >= SKILL_EXPLANATION_TIME) skillPopupOpen();
}

void SkillPanelController::Show(PlayerSkillChange change) {
  using enum PlayerSkillChange;
  switch (change) {
    case Counting:
      if (skill->isCooling) panelRenew();
      break;
    case Charged:
    case ChargedMasked:
      PanelDispCtr(1);
      coolTimeDraw();
      // Has to follow PanelDispCtr(1), which would otherwise uncover the panel again.
      if (change == ChargedMasked) FillCover->fillAmount = 1;
      break;
    case SkillGiven:
      UpdateSkillIcon();
      break;
    case CoolTimeAdded:
      // The added time may have put a charged skill back into cooling, and its charged mark must
      // then go.
      if (skill->isCooling) RecastEndEffectOff();
      if (skill->skillData) Flash(effCooltimeInc);
      break;
    case CoolTimeCut:
      if (skill->skillData && skill->isCooling) Flash(effCooltimeDec);
      break;
    case CoolingEnded:
      coolTimeDraw();
      PanelDispCtr(1);
      RecastEndEffectOn();
      break;
    case RecastBegun:
      RecastEndEffectOff();
      break;
    case RecastEnded:
      PanelDispCtr(1);
      RecastEndEffectOn();
      break;
    case Reserved:
      effReserve->SetActive(true);
      break;
    case ReserveCancelled:
      effReserve->SetActive(false);
      break;
    case Used:
      effSkillStart->SetActive(true);
      effReserve->SetActive(false);
      break;
    case Ended:
      effSkillStart->SetActive(false);
      break;
    case ShutOff:
      PanelDispCtr(0);
      textCoolTime->SetText("");
      HideEffects();
      break;
    case Restored:
      panelRenew();
      // ShutOff hid the mark, though the skill may have kept its reservation.
      if (skill->isReserve) effReserve->SetActive(true);
      break;
    case QueueMoved:
      DispReserveNum();
      break;
    case UsableChanged:
      CanNotuseSkillImgDispCtr(skill->isUnusable);
      break;
    case Cleared:
      HideEffects();
      break;
    case CoolingStarted:
      HideEffects();
      // HideEffects has just switched the reservation mark off as well, so it is set again from
      // the skill.
      effReserve->SetActive(skill->isReserve);
      break;
    case SongStartedShown:
      effSkillStart->SetActive(true);
      MdwSoundMng::Instance()->PlaySe("battle_common", "se_battle_music_change");
      [[fallthrough]];
    case SongStarted:
    case Renewed:
      panelRenew();
      break;
    case SongStopped:
      HideEffects();
      coolTimeDraw();
      break;
    case CountShown:
      coolTimeDraw();
      break;
    case ChargeShown:
      RecastEndEffectOn();
      break;
    // Nothing changes on the panel here; the container's ShowRecast draws the recast as it
    // advances.
    case Counted:
    case RecastHeld:
      break;
  }
}

void SkillPanelController::UpdateSkillIcon() {
  if (!skillIcon) return;
  skillIcon->SetActive(false);
  // Set before the loading starts, as the container waits on this flag. Without a skill it stays
  // false and nobody waits.
  isDuringImageLoading = skill->skillData != nullptr;
  // Both outcomes clear the flag, and only a picture that arrived makes the icon visible.
  const auto finish = [this](bool isShown) {
    return Guard([this, isShown] {
      skillIcon->SetActive(isShown);
      isDuringImageLoading = false;
    });
  };
  ShowPicture(skillIcon, skill->skillData ? CommonConst::GetSkillImagePath(skill->skillData->iconName) : "",
              finish(true), finish(false));
}

void SkillPanelController::Flash(const Ref<SceneObject>& effect) {
  effect->SetActive(true);
  CallAfter(kFlashSeconds, Guard([effect] { effect->SetActive(false); }));
}

void SkillPanelController::HideEffects() {
  // Some panels may lack some of these effects, hence the null test.
  for (const auto& effect : {effReserve, effSkillStart, effChargeEnd, effCooltimeInc, effCooltimeDec}) {
    if (effect) effect->SetActive(false);
  }
}

void SkillPanelController::PanelDispCtr(float setPt) {
  // The fill is the reverse of the share: 0.25 leaves 0.75 covered, and shares beyond 0 to 1 are
  // clamped. A fallen unit's panel stays fully covered whatever is asked, even by PanelDispCtr(1).
  FillCover->fillAmount = skill->IsDeadTargetUnit() ? 1 : 1 - Clamp01(setPt);
}

void SkillPanelController::coolTimeDraw() {
  textCoolTime->SetText(
      skill->isCooling ? ToText(SkillUseController::outputRemainingTime(skill->coolTime, skill->coolPassTime)) : "");
}

void SkillPanelController::panelRenew() {
  // A skill without cool-down counts as fully charged, which also avoids dividing by zero. With 3
  // of 12 seconds passed the share is 0.25.
  PanelDispCtr(skill->coolTime > 0 ? skill->coolPassTime / skill->coolTime : 1);
  coolTimeDraw();
}

void SkillPanelController::DispReserveNum() {
  // Below 1 the skill has no place in the queue, and both the number and its holder disappear.
  ReserveNumText->SetText(skill->reserveNum >= 1 ? ToText(skill->reserveNum) : "");
  ReserveNumObj->SetActive(skill->reserveNum >= 1);
}

void SkillPanelController::CanNotuseSkillImgDispCtr(bool isCannot) {
  if (cannotUseSkillImg) cannotUseSkillImg->SetActive(isCannot);
}

Ref<SkillPanelContainerController> SkillPanelController::Container() const {
  if (!container) Debug::LogError("SkillPanelContainerControllerにキャストできない");
  return container;
}

bool SkillPanelController::IsReservingTime() const {
  using enum BattleManager::SceneState;
  // Container() is used unchecked here, so callers must have made sure that there is one, as BtTap
  // does.
  const BattleSkillManager& skills = *Container()->SkillManager;
  const auto state = skills.battleManager->NowState;
  return !skills.isAllySkillUsedNow && (state == Move || state == Battle);
}

void SkillPanelController::BtPush() {
  isTap = true;
  // Reset at the press and not at the release, so that BtTap can still tell how long the panel was
  // held.
  tapTime = 0;
}

void SkillPanelController::skillPopupOpen() {
  // Tests the field rather than calling Container(), which would log an error on every frame of a
  // held press.
  if (!skill || !skill->skillData || !container) return;
  container->SkillExplanationPopupOpen(*this);
  isTap = false;
}

void SkillPanelController::BtTap() {
  const auto panels = Container();
  if (!panels) return;
  const BattleSkillManager& skills = *panels->SkillManager;
  // Comes before the tests of the unit, so this message appears even on a panel whose skill has no
  // unit.
  if (skills.IsDisableSkillPanel) return panels->SkillPanelPopupOpen(*this, skills.MessageAtDisavleSkillPanel);
  const UnitRef& unit = skill->trgUnitCtr;
  // A press of a full second or more has served as a request for the explanation and must not
  // reserve as well.
  if (!unit || tapTime >= SKILL_EXPLANATION_TIME) return;
  // Asked before readiness, so the player learns of a hindering state even while the skill is
  // still cooling.
  if (!unit->condition.CanAction || !unit->condition.CanUseSkill) return CanNotUseSkillPopupOpen();
  if (!skill->isReady || !IsReservingTime()) return;
  // Cancelling takes effect at once, while a new reservation plays the tap animation first.
  if (skill->isReserve) {
    endAnimSkillTapAnim();
  } else {
    tweenScale->Restart();
  }
}

void SkillPanelController::endAnimSkillTapAnim() {
  // Its owner may have fallen during the animation.
  const auto panels = Container();
  // Readiness was tested in BtTap, but time has passed since then when the animation ran.
  if (!panels || !skill->isReady) return;
  panels->SkillPanelTap(skill);
  panels->SkillPanelPopupClose();
}

void SkillPanelController::CanNotUseSkillPopupOpen() {
  // The first state that forbids skills gives the text. If none does, no balloon opens and the tap
  // has no effect.
  const auto cause =
      seq::Find(skill->trgUnitCtr->condition.stateList, [](const auto& state) { return state->CanNotUseSkill(); });
  if (!cause) return;
  Container()->SkillPanelPopupOpen(*this, "<color=#eec51c>" + cause->CanNotUseSkillStateText() + "</color>" +
                                              Localize("状態の為スキルが使えません"));
}

}  // namespace Lumo
