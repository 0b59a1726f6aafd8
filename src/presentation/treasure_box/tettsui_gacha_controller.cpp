/*
 * Runs the movie in which the player walks up to a door, strikes it with items and, if it breaks,
 * is shown a treasure box and a card. Play resets everything for a run, and taps then move the
 * state machine on through triggers. StartAttack works out the whole result at once, reports it
 * through the initial parameters and leaves the movie to catch up; Continue supplies the final
 * parameters and fires "NetworkCompleted". isPreventLeaving blocks leaving for a while, whereas
 * isCallbackFired blocks it until the next Play.
 */
#include "presentation/treasure_box/tettsui_gacha_controller.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "presentation/treasure_box/treasure_box_ui_view.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"

namespace Lumo {

namespace {

using Params = TettsuiMovieInitialParameters;
using FinalParams = TettsuiMovieFinalParameters;

constexpr const char* kMenuSheet = "menu_common";
constexpr const char* kCutinLayer = "Cutin Layer";

void PlayCommonSe(const char* cue) { MdwSoundMng::Instance()->PlaySe("common", cue); }

void PlayVoiceOf(const std::string& sheet, const std::string& cue) {
  // Settings may leave either name empty, which means no voice.
  if (!sheet.empty() && !cue.empty()) MdwSoundMng::Instance()->PlayVoice(sheet, cue);
}

}  // namespace

// An index outside the list, such as -1 or any index into an empty list, gives null, so callers
// have to test the result.
Shared<TettsuiItem> TettsuiGachaController::CurrentTettsuiItem() const {
  return selectedTettsuiItemIndex >= 0 && selectedTettsuiItemIndex < static_cast<int>(currentTettsuiItemList.size())
             ? currentTettsuiItemList[selectedTettsuiItemIndex]
             : nullptr;
}

void TettsuiGachaController::SetUIView(const Ref<TreasureBoxUIView>& view) {
  uiView = view;
  uiView->SetActionBack(Method(this, &TettsuiGachaController::OnTapBack));
  uiView->SetActionSkip(Method(this, &TettsuiGachaController::OnTapSkip));
}

void TettsuiGachaController::Play(const Initial& parameters) {
  if (!Object()->IsActiveSelf()) Object()->SetActive(true);
  initialParams = parameters;
  finalParams = nullptr;
  // The run works on a duplicate, so initialParams keeps the counts from before the attack for the
  // checkpoint.
  currentTettsuiItemList = TettsuiItem::DuplicateList(parameters->tettsuiItemList);
  selectedTettsuiItemIndex = parameters->usingTettsuiIndex;
  tettsuiItemConsumptionList = TettsuiItemConsumption::FromItemList(parameters->tettsuiItemList);
  isPreventLeaving = isCallbackFired = false;
  backButtonHandler = nullptr;
  // Equal values mean no damage, so UpdateDoorBrokeLevel shows the starting state until an attack
  // separates them.
  doorHp = previousDoorHp = parameters->doorHp;
  SetButtons(true);

  // A trigger left over from an earlier run could push the new one past a state that should wait.
  for (const char* trigger : {"Tapped", "Backed", "Attacked", "NetworkCompleted", "CutinAppears", "IsSkipped"})
    stateMachine->ResetTrigger(trigger);
  const auto using_ = parameters->UsingTettsuiItem();
  stateMachine->SetBool("ChanceHasCome", parameters->chancePattern != Params::ChancePatternType::None);
  stateMachine->SetBool("EnoughToFire", using_ && using_->numOwned > 0);
  stateMachine->SetBool("AggregatedFire", false);
  stateMachine->SetInteger("AggregatedFireLevel", 0);
  stateMachine->SetBool("DoorHasBroken", false);
  stateMachine->SetInteger("FinishCutin", 0);
  stateMachine->SetBool("IsCardGet", false);

  const auto show = [](std::vector<Ref<SceneObject>>& objects, bool isShown) {
    for (const auto& each : objects) each->SetActive(isShown);
  };
  show(blueArrowContainers, parameters->arrowColor == Params::ArrowColorType::Blue);
  show(goldArrowContainers, parameters->arrowColor == Params::ArrowColorType::Gold);
  show(signFrameContainers, parameters->chancePattern == Params::ChancePatternType::Sign);
  show(chanceFrameContainers, parameters->chancePattern == Params::ChancePatternType::Chance);
  show(bronzeDoorContainers, parameters->doorStyle == Params::DoorStyleType::Bronze);
  show(silverDoorContainers, parameters->doorStyle == Params::DoorStyleType::Silver);
  show(goldDoorContainers, parameters->doorStyle == Params::DoorStyleType::Gold);
  // The box style is known only when Continue brings it, so all boxes start hidden.
  for (auto* boxes : {&silverTreasureBoxContainers, &goldTreasureBoxContainers, &rainbowTreasureBoxContainers})
    show(*boxes, false);

  const auto current = CurrentTettsuiItem();
  const int64_t owned = current ? current->numOwned : 0;
  // Power is at least 1, because the item count below divides by it.
  const int power = current ? std::max(current->power, 1) : 1;
  uiView->SetMainTitleName(parameters->eventName);
  uiView->SetSubTitleName(parameters->doorName);
  uiView->SetHpGauge(doorHp, parameters->doorMaxHp, false);
  uiView->SetItemCount(owned);
  // Fixed for the run: an attack that leaves the door standing spends every item.
  const int64_t needed = doorHp > 0 ? (doorHp + power - 1) / power : 0;
  // The division rounds up: a door of 250 and a power of 100 need (250 + 99) / 100 = 3 items.
  // Owning 5 spends 3 for 300 damage; owning 2 spends both for 200 and leaves the door at 50.
  numUseItemToAttack = static_cast<int>(std::min<int64_t>(owned, needed));
  attackDamage = power * numUseItemToAttack;
  ShowDamagedDoor(doorHp);

  uiView->ResetUI();
  uiView->SetFadeScreen(false, false);
  uiView->SetFadeScreen(true, true);
  uiView->SetInteractableSkip(CanBreakDoor());
  uiView->SetTapScreenImage(false);
  // Starting at the door leaves out the approach, so the first tap already means stepping in;
  // otherwise it means entering.
  if (parameters->startAt == Params::StartingPointType::Door) {
    stateMachine->Play("ArriveDoorLoop");
    uiView->SetActionTap(Method(this, &TettsuiGachaController::OnTapStepIn), false);
    uiView->SetNextPrompt(kStepInPrompt);
  } else {
    stateMachine->Play("RemainsAppears");
    uiView->SetActionTap(Method(this, &TettsuiGachaController::OnTapEnter), false);
    uiView->SetNextPrompt(kEnterPrompt);
  }
  BgmCallLogic::PlayBgmTreasureBox();
}

void TettsuiGachaController::OnTapEnter() {
  PlayCommonSe("se_confirm");
  uiView->SetNextPrompt("");
  stateMachine->SetTrigger("Tapped");
}

void TettsuiGachaController::OnEnterRemainsStart() {
  if (initialParams) initialParams->TriggerOnFacingDoor(this);
}

void TettsuiGachaController::OnExitRemainsStart() {
  // The approach is over, so a tap now means stepping in instead of entering.
  uiView->SetActionTap(Method(this, &TettsuiGachaController::OnTapStepIn), false);
  uiView->SetNextPrompt(kStepInPrompt);
  uiView->SetActiveUI(true);
}

void TettsuiGachaController::OnTapStepIn() {
  PlayCommonSe("se_confirm");
  uiView->SetNextPrompt("");
  // Leaving is blocked while the player steps in; OnEnterFacingDoorLoop lifts the block.
  isPreventLeaving = true;
  SetButtons(false);
  // From here Back means stepping away from the door, not leaving the stage. OnTapBack ignores it
  // while leaving is blocked, so it can be set before the step is finished.
  backButtonHandler = Method(this, &TettsuiGachaController::StepOut);
  stateMachine->SetTrigger("Tapped");
}

void TettsuiGachaController::OnExitStepInDoor() {
  uiView->SetTapScreenImage(true);
  // Only after the step in does a tap on the screen strike the door.
  uiView->SetActionTap(Method(this, &TettsuiGachaController::OnTapToAttackDoor), true);
}

void TettsuiGachaController::OnEnterFacingDoorLoop() {
  isPreventLeaving = false;
  // Once the end of the run has been reported, the buttons have to stay off.
  if (!isCallbackFired) SetButtons(true);
}

void TettsuiGachaController::OnExitFacingDoorLoop() {
  isPreventLeaving = true;
  SetButtons(false);
}

// Lifts the block that OnExitFacingDoorLoop sets, so the buttons work again while the player steps
// away.
void TettsuiGachaController::OnEnterStepOutDoor() { OnEnterFacingDoorLoop(); }

void TettsuiGachaController::StepOut() {
  // With the handler gone, the next Back leaves the stage.
  backButtonHandler = nullptr;
  uiView->SetActionTap(Method(this, &TettsuiGachaController::OnTapStepIn), false);
  stateMachine->SetTrigger("Backed");
}

void TettsuiGachaController::OnExitStepOutDoor() {
  uiView->SetTapScreenImage(false);
  uiView->SetActionTap(Method(this, &TettsuiGachaController::OnTapStepIn), false);
  uiView->SetNextPrompt(kStepInPrompt);
}

void TettsuiGachaController::OnTapBack() {
  PlayCommonSe("se_cancel");
  // The sound above plays even for a tap that is ignored here.
  if (isPreventLeaving || isCallbackFired) return;
  // At the door the first Back only steps away, and a second one goes on to the lines below.
  if (backButtonHandler) return backButtonHandler();
  // Set before the report, so a second tap cannot report again. Only Play clears it.
  isCallbackFired = true;
  EndStage();
  if (initialParams) initialParams->TriggerOnTapBack(this);
}

void TettsuiGachaController::OnTapHome() {
  PlayCommonSe("se_confirm");
  // Home has no step-away stage: it leaves at once, even when the player stands at the door.
  if (isPreventLeaving || isCallbackFired) return;
  isCallbackFired = true;
  EndStage();
  if (initialParams) initialParams->TriggerOnTapHome(this);
}

void TettsuiGachaController::OnTapSkip() {
  // Skipping is allowed only when the items suffice to break the door, so it leads straight to the
  // broken door.
  if (isPreventLeaving || isCallbackFired || !CanBreakDoor()) return;
  PlayCommonSe("se_confirm");
  // Set before StartAttack, so it is already there when "Attacked" fires.
  stateMachine->SetTrigger("IsSkipped");
  StartAttack();
}

void TettsuiGachaController::OnTapShare() {
  if (initialParams) initialParams->TriggerOnTapShare(this);
}

void TettsuiGachaController::OnTapToAttackDoor() {
  if (doorHp < 1 || isCallbackFired || IsInState("StepOutDoor")) return;
  StartAttack();
  // Has to follow StartAttack, because the choice of sound depends on the door's new hit points.
  PlayDoorSound();
}

void TettsuiGachaController::StartAttack() {
  // Cleared before the attack is reported, so that only an answer to this attack can move the
  // movie on.
  stateMachine->ResetTrigger("NetworkCompleted");
  isPreventLeaving = true;
  SetButtons(false);
  stateMachine->ResetTrigger("Attacked");
  const auto current = CurrentTettsuiItem();
  stateMachine->SetBool("EnoughToFire", current && current->numOwned > 0);
  stateMachine->SetBool("AggregatedFire", true);
  // A tap after an attack that left the door standing also ends here, since that attack spent
  // every item. Nothing is deducted, and the caller is told about the shortage instead.
  if (!current || current->numOwned < 1) {
    stateMachine->SetTrigger("Attacked");
    if (initialParams) initialParams->TriggerOnNotEnoughToUseItem(this);
    return;
  }
  const auto& branches = aggregatedImpactSettings.AnimationBranching;
  // The first entry whose range is not above the item count wins, so the list has to run from the
  // largest range down. With ranges 10, 5, 1, seven items pick 5; in the opposite order they would
  // pick 1. Without a match the level is 0.
  const auto level = std::ranges::find_if(branches, [&](const auto& b) { return b.range <= numUseItemToAttack; });
  stateMachine->SetInteger("AggregatedFireLevel",
                           level == branches.end() ? 0 : static_cast<int>(level->aggregatedImpact));

  // Kept so that UpdateDoorBrokeLevel can lead the picture from the old value to the new one.
  previousDoorHp = doorHp;
  current->numOwned -= numUseItemToAttack;
  // The result can fall below zero: 250 less 300 is -50. A broken door is therefore tested as less
  // than 1, not as equal to 0.
  doorHp -= attackDamage;
  uiView->SetItemCount(current->numOwned);
  uiView->SetHpGauge(doorHp, initialParams->doorMaxHp, true);
  stateMachine->SetBool("DoorHasBroken", doorHp < 1);
  if (doorHp <= 0) uiView->SetTapScreenImage(false);
  stateMachine->SetTrigger("Attacked");

  // Both ids have to match, and the totals go to the first such entry.
  for (const auto& entry : tettsuiItemConsumptionList) {
    if (entry->itemMstId != current->itemMstId || entry->itemDataId != current->itemDataId) continue;
    entry->numSpentBulk += numUseItemToAttack;
    entry->totalDealtDamage += attackDamage;
    break;
  }
  const auto checkPoint = MakeShared<TettsuiCheckPointParameters>();
  checkPoint->treasureBoxUserDataId = initialParams->treasureBoxUserDataId;
  checkPoint->treasureBoxMstId = initialParams->treasureBoxMstId;
  checkPoint->context = doorHp < 1 ? TettsuiCheckPointParameters::ContextType::BrokeDoor
                                   : TettsuiCheckPointParameters::ContextType::Leave;
  // The values from before come from the start of the run and those from after from now, so the
  // checkpoint covers the whole run.
  checkPoint->beforeDoorHp = initialParams->doorHp;
  checkPoint->afterDoorHp = doorHp;
  checkPoint->beforeTettsuiItemList = initialParams->tettsuiItemList;
  checkPoint->afterTettsuiItemList = currentTettsuiItemList;
  checkPoint->tettsuiItemConsumptionList = tettsuiItemConsumptionList;
  // Reported last, so a handler that answers at once with Continue finds the counts, the door and
  // the triggers already updated.
  initialParams->TriggerOnAttackDoor(this, checkPoint);
}

void TettsuiGachaController::PlayDoorSound() {
  MdwSoundMng::Instance()->PlaySe(kMenuSheet,
                                  doorHp < 1 ? "se_treasure_house_door_open" : "se_treasure_house_door_attack");
}

void TettsuiGachaController::UpdateDoorBrokeLevel(float impactRatio) {
  const int shown =
      previousDoorHp - static_cast<int>(std::floor(static_cast<float>(previousDoorHp - doorHp) * impactRatio));
  if (shown >= doorHp) ShowDamagedDoor(shown);
}

Shared<Sprite> TettsuiGachaController::DamagedDoorPicture(const TettsuiDoorParameters& parameters,
                                                          Params::DoorStyleType style, int hp, int maxHp) {
  const auto door =
      std::ranges::find_if(parameters.DoorParameterList, [&](const auto& d) { return d.doorStyle == style; });
  if (door == parameters.DoorParameterList.end()) return nullptr;
  // A maximum of zero counts as an empty door, which avoids the division.
  const double share = maxHp > 0 ? static_cast<double>(hp) / maxHp : 0;
  // The first picture whose limit is not below the share wins, so the list has to run from the
  // lowest percentage up. With limits 30, 60 and 100, a door at 250 of 500 gets the picture for
  // 60. A share above every limit gives null.
  for (const auto& image : door->doorDamagedImageList)
    if (share <= image.hpPercent / 100.0) return image.image;
  return nullptr;
}

void TettsuiGachaController::ShowDamagedDoor(int hp) {
  if (!initialParams) return;
  const bool hasDoor = std::ranges::any_of(doorParameters.DoorParameterList,
                                           [&](const auto& d) { return d.doorStyle == initialParams->doorStyle; });
  // A style without an entry keeps the picture it has; going on would replace it with null.
  if (!hasDoor) return;
  const auto picture = DamagedDoorPicture(doorParameters, initialParams->doorStyle, hp, initialParams->doorMaxHp);
  for (const auto& renderer : doorBrokeLevels)
    if (renderer->GetSprite() != picture) renderer->SetSprite(picture);
}

void TettsuiGachaController::GoToDoorBreakingDoorIsBroken() {
  // The jump is made only for a broken door; a standing one leaves the state machine as it is.
  if (doorHp < 1) stateMachine->Play("DoorBreaking");
}

void TettsuiGachaController::LotCheeringCharacter(float baseLot) {
  // baseLot raises the odds: a random 0.3 with 0.5 added draws 0.8, and a baseLot of 1 gives the
  // highest draw.
  const float draw = std::clamp(static_cast<float>(Random::Host().NextDouble()) + baseLot, 0.0f, 1.0f);
  if (!initialParams) return;
  const CheeringSetting* chosen = ChooseCheering(cheeringSettings, doorHp, initialParams->doorMaxHp, draw);
  if (!chosen) return;
  const int layer = stateMachine->LayerIndex(kCutinLayer);
  // A cut-in that is still on screen is not replaced. Without the layer the index is negative and
  // the test is skipped.
  if (layer >= 0 && stateMachine->CurrentState(layer).IsName("CutinAppears")) return;
  if (chosen->cheeringImage)
    for (const auto& picture : cheeringCharacters) picture->SetSprite(chosen->cheeringImage);
  // An empty message clears the text left by an earlier cheer.
  for (const auto& text : cheeringCharactersTexts)
    text->SetText(chosen->message.empty() ? "" : Localize(chosen->message));
  stateMachine->ResetTrigger("CutinAppears");
  stateMachine->SetTrigger("CutinAppears");
  PlayVoiceOf(chosen->cueSheetName, chosen->cueName);
}

const CheeringSetting* TettsuiGachaController::ChooseCheering(const TettsuiCheeringSettings& settings, int hp,
                                                              int maxHp, float draw) {
  if (hp < 1 || maxHp < 1) return nullptr;
  // The share is cut down to a whole percent: 199 of 300 gives 66.
  const int ratio = static_cast<int>(std::floor(static_cast<double>(hp) / maxHp * 100));
  for (const auto& entry : settings.CheeringSettingList) {
    // The lower bound belongs to the range and the upper one does not, so an entry meant for an
    // undamaged door needs an upper bound above 100.
    if (entry.requiredHpPercentLower > ratio || ratio >= entry.requiredHpPercentUpper) continue;
    // A rate of 0.3 needs a draw of at least 0.7. When an entry fails, later entries that fit are
    // tried with the same draw, so the order of the list sets the priority.
    if (std::clamp(1 - entry.appearRate, 0.0f, 1.0f) <= draw) return &entry;
  }
  return nullptr;
}

void TettsuiGachaController::PlaySignSound() {
  if (!initialParams) return;
  if (initialParams->chancePattern == Params::ChancePatternType::Chance)
    MdwSoundMng::Instance()->PlaySe(kMenuSheet, "se_menu_gacha_breaker_walk_attention_l");
  if (initialParams->chancePattern == Params::ChancePatternType::Sign)
    MdwSoundMng::Instance()->PlaySe(kMenuSheet, "se_menu_gacha_breaker_walk_attention_s");
}

void TettsuiGachaController::PlayChanceVoice() {
  if (!initialParams) return;
  for (const auto& entry : chanceVoiceSettings.ChancePatternVoiceList) {
    if (entry.chancePattern != initialParams->chancePattern) continue;
    // Only the first entry for the pattern counts, even if its names are empty and nothing is
    // heard.
    return PlayVoiceOf(entry.cueSheetName, entry.cueName);
  }
}

void TettsuiGachaController::OnEnterDoorBreakingLoop() {
  if (isCallbackFired) return;
  // Nothing is reported here; the flag only keeps Back, Home, Skip and further blows from acting
  // while the door breaks.
  isCallbackFired = true;
  SetButtons(false);
}

void TettsuiGachaController::Continue(const Final& parameters) {
  finalParams = parameters;
  // Both flags are set, so the player cannot leave during the final part of the movie.
  isPreventLeaving = isCallbackFired = true;
  SetButtons(false);
  stateMachine->SetInteger("FinishCutin", static_cast<int>(parameters->finishCutIn));
  const auto style = parameters->treasureBoxStyle;
  for (const auto& box : silverTreasureBoxContainers)
    box->SetActive(style == FinalParams::TreasureBoxStyleType::Silver);
  for (const auto& box : goldTreasureBoxContainers) box->SetActive(style == FinalParams::TreasureBoxStyleType::Gold);
  for (const auto& box : rainbowTreasureBoxContainers)
    box->SetActive(style == FinalParams::TreasureBoxStyleType::Rainbow);
  const auto setting = std::ranges::find_if(treasureBoxSettings.TreasureBoxSettings,
                                            [&](const auto& each) { return each.treasureBoxStyle == style; });
  // A style without settings keeps the background it has.
  if (setting != treasureBoxSettings.TreasureBoxSettings.end()) {
    for (const auto& renderer : backgroundImages)
      if (renderer->GetSprite() != setting->backgroundImage) renderer->SetSprite(setting->backgroundImage);
  }
  stateMachine->ResetTrigger("NetworkCompleted");
  // Fired last, so the cut-in number, the box and the background are in place before the movie
  // moves on.
  stateMachine->SetTrigger("NetworkCompleted");
}

void TettsuiGachaController::PlayFinishCutInVoice() {
  // There are no final parameters until Continue has been called, so an earlier call stays silent.
  if (!finalParams) return;
  for (const auto& entry : finishCutInVoiceSettings.FinishCutInVoiceSetting) {
    if (entry.finishCutIn != finalParams->finishCutIn) continue;
    return PlayVoiceOf(entry.cueSheetName, entry.cueName);
  }
}

void TettsuiGachaController::OnBreakedDoorNext() { uiView->SetActiveUI(false); }

void TettsuiGachaController::PlayTreasureBoxSound() {
  if (!finalParams) return;
  // Indexed by the number of the box style, so the order has to follow that enum, and a further
  // style needs a cue here.
  constexpr const char* kCues[] = {"se_menu_gacha_breaker_treasure_s", "se_menu_gacha_breaker_treasure_m",
                                   "se_menu_gacha_breaker_treasure_l"};
  MdwSoundMng::Instance()->PlaySe(kMenuSheet, kCues[static_cast<int>(finalParams->treasureBoxStyle)]);
}

void TettsuiGachaController::OnTapCardConfirmed() {
  // Outside the card's opening a tap is simply passed on to the state machine.
  if (!IsInState("CardAppears")) {
    stateMachine->ResetTrigger("Tapped");
    stateMachine->SetTrigger("Tapped");
    return;
  }
  // The first tap jumps ahead to the moment the card is open, and a tap after that moment goes on
  // to the loop. With an open time of 0.6, a tap at 0.2 jumps to 0.6 and one at 0.7 ends the clip.
  if (stateMachine->CurrentState().normalizedTime < normalizedCardOpenTime) {
    MdwSoundMng::Instance()->PlaySe(kMenuSheet, "se_menu_gacha_cardappear_relic");
    stateMachine->Play("CardAppears", 0, normalizedCardOpenTime);
  } else {
    stateMachine->Play("CardAppearsLoop");
  }
}

// The run has ended: the stage camera goes off first, so that the caller's next box starts a fresh stage.
void TettsuiGachaController::OnEnterHasBeenFinished() {
  EndStage();
  if (initialParams) initialParams->TriggerOnExit(this);
}

void TettsuiGachaController::EndStage() { movieStageCamera->SetEnabled(false); }

void TettsuiGachaController::SetButtons(bool isInteractable) {
  // Only a change reaches the buttons, so a repeated call does not restore a button that was
  // switched elsewhere.
  if (buttonsOn == isInteractable) return;
  buttonsOn = isInteractable;
  for (const auto& button : interactableButtons)
    if (const auto control = button->GetComponent<UiButton>()) control->interactable = isInteractable;
}

bool TettsuiGachaController::IsInState(const char* state, int layer) const {
  return stateMachine->CurrentState(layer).IsName(state);
}

}  // namespace Lumo
