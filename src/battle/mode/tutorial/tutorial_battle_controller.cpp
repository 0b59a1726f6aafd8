/*
 * Plays a fixed list of steps over a battle, with nowStepCnt as the place in that list.
 * TutorialPlay shows the current step and starts its work; half a second later nextTutorial turns
 * on the button that may end it. ButtonWork leaves the step, whether a tap, a routine here or the
 * battle calls it, and plays the next. HUD parts are copied above the dimming, but taps land on
 * the overlay's own buttons, so the script must operate the real skills and switch itself.
 * Initialize has to finish first, because captions show pictures it has loaded.
 */
#include "battle/mode/tutorial/tutorial_battle_controller.h"

#include <optional>

#include "base/seq.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/hud/hud_parts.h"
#include "battle/hud/music_switch_controller.h"
#include "battle/hud/skill_panel_container_controller.h"
#include "battle/hud/status_panel_controller.h"
#include "battle/mode/quest_battle_common.h"
#include "battle/mode/tutorial/quest_battle_tutorial_manager.h"
#include "battle/skill/music_switch_skill_controller.h"
#include "battle/skill/player_skill_group_controller.h"
#include "battle/unit/unit_manager.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "engine/scene/host.h"
#include "engine/ui/controls.h"
#include "resource/loader/image_loader.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/character/outgame_rich_spine_view.h"

namespace Lumo {
namespace {

using Script = TutorialBattleController;
using Work = Script::SpecialWork;

// The control whose tap ends such a step.
std::optional<int> GuidedControl(Work work) {
  // The result doubles as the index into featureObjectButtons, so it must follow the order in
  // which the layout builds the guides. No value means that the step ends by a tap anywhere or by
  // itself.
  switch (work) {
    case Work::GuideCursorToGarrecCutinSkillPanel:
      return Script::GarrecCutinSkill;
    case Work::GuideCursorToMusicSwitchReady:
      return Script::MusicSwitchReady;
    case Work::GuideCursorMusicSwitchUnitSelect:
      return Script::MusicSwitchUnitSelectAldric;
    case Work::GuideCursorToAldricCutinSkill:
      return Script::AldricCutinSkill;
    default:
      return std::nullopt;
  }
}

// Such steps get no button and make no tap sound, so something must call ButtonWork for them or
// the script stops there. The music, recast and wave steps do so in this class; the others wait
// for the battle.
bool EndsByItself(Work work) {
  constexpr std::array kWorks = {Work::AutoBattle,       Work::MusicAnimation, Work::GarrecCutinSkillAnimation,
                                 Work::SkillPanelRecast, Work::GoNextWave,     Work::AldricCutinSkillAnimation};
  return seq::Contains(kWorks, work);
}

// Taking the middle of the rectangle instead of the object's position keeps the result independent
// of its pivot.
Vec3 CenterOf(const SceneObject& object) { return Vec3::From(object.WorldRect().Center(), 0); }

}  // namespace

Routine TutorialBattleController::Initialize() {
  // The guide loads only while she is active. The loading screen hides her.
  TutorialObj->SetActive(true);
  richSpineView->Initialize();
  co_await richSpineView->SetUpView({richSpineAssetName, true});
  // Starts her invisible without a fade, since ShowCaption fades her in at the first captioned
  // step.
  richSpineView->FadeOut(0);
  // Stays on after loading: from here on the script, not the HUD below, decides what a tap does.
  GameTapLockRect->SetActive(true);
  TutorialObj->SetActive(false);
  leadArrowObj->SetActive(false);
  dispCtrTapPanelGuid(-1);
  for (const StepData& step : tutorialStepData) {
    if (step.ImageName.empty()) continue;
    // Loaded ahead because ShowCaption fetches the sprite without waiting.
    co_await ImageLoader::Instance()->SpriteGetCo(CommonConst::GetTutorialImagePath(step.ImageName), true, nullptr,
                                                  nullptr);
  }
}

// The order matters. Old buttons go off first, so a tap cannot end the new step before its wait is
// over. StartSpecialWork comes last because GoNextWave calls ButtonWork, and through it this
// method again, before returning; the inner call then cancels the wait of the step being left and
// sets its own.
void TutorialBattleController::TutorialPlay() {
  DisableButtons();
  TutorialObj->SetActive(true);
  // An automatic fight is watched undimmed.
  BlackRect->SetActive(Step().SpecialWorkId != Work::AutoBattle);
  ShowCaption();
  CancelDelayedCalls();
  // A hasty second tap within this half second finds no button, so it cannot skip an unread
  // caption.
  CallAfter(0.5f, Method(this, &Script::nextTutorial));
  StartSpecialWork();
}

void TutorialBattleController::ShowCaption() {
  const StepData& step = Step();
  const bool hasCaption = !step.DispText.empty();
  // She fades only when captions begin or stop. Step 2 has a caption and step 3 has none, so she
  // fades out at 3 and back in at 4; between steps 0, 1 and 2 she merely changes her preset. Step
  // 0 has no predecessor and counts as following a silent one.
  const bool hadCaption = nowStepCnt > 0 && !tutorialStepData.at(nowStepCnt - 1).DispText.empty();
  CaptionObj->SetActive(hasCaption);
  CaptionText->SetText(Localize(step.DispText));
  if (hasCaption && !hadCaption) richSpineView->FadeIn();
  if (hadCaption && !hasCaption) richSpineView->FadeOut();
  if (hasCaption) richSpineView->PlayPreset(step.RichSpinePresetName);

  // Cuts off the previous line even if this step has no voice of its own.
  MdwSoundMng::Instance()->StopVoice();
  if (!step.VoiceCueName.empty()) MdwSoundMng::Instance()->PlayVoice(voiceCueSheetName, step.VoiceCueName);
  CaptionImageObj->SetActive(!step.ImageName.empty());
  if (!step.ImageName.empty())
    CaptionImage->SetSprite(
        ImageLoader::Instance()->GetLoadedSprite(CommonConst::GetTutorialImagePath(step.ImageName)));
}

void TutorialBattleController::StartSpecialWork() {
  switch (Step().SpecialWorkId) {
    case Work::MusicAnimation:
      StartRoutine(featureMusicSwitchAnimation());
      break;
    case Work::SkillPanelRecast:
      StartRoutine(featureSkillPanelRecast());
      break;
    case Work::GarrecCutinSkillAnimation:
      return featureCutinSkill(GarrecUnitIndex);
    case Work::AldricCutinSkillAnimation:
      return featureCutinSkill(AldricUnitIndex);
    case Work::GuideCursorToGarrecCutinSkillPanel:
      // The copy is made first, as PointAt needs its final place on the screen.
      return PointAt(GarrecCutinSkill, CreateFocusSkillIcon(GarrecUnitIndex, SkillSlotSpecialMoveSkillIndex));
    case Work::GuideCursorToAldricCutinSkill:
      return PointAt(AldricCutinSkill, CreateFocusSkillIcon(AldricUnitIndex, SkillSlotSpecialMoveSkillIndex));
    case Work::GuideCursorToMusicSwitchReady:
      return featureMusicSwitchReadyLeadArrow();
    case Work::GuideCursorMusicSwitchUnitSelect:
      return featureMusicSwitchUnitSelectLeadArrow();
    case Work::AfterSkill:
      return featureCoolTimeCtr(true);
    case Work::GoNextWave:
      battleManager->FinishWave();
      // Moves to the following step at once, which shows the overlay again. Hiding it must
      // therefore come after this call.
      ButtonWork();
      return TutorialObj->SetActive(false);
    case Work::TutorialFinish:
      battleManager->FinishBattle();
      return TutorialObj->SetActive(false);
    // ResumeBattle lands here too: its work is done on leaving, in ButtonWork, so that the caption
    // can be read before the fight goes on.
    default:
      break;
  }
}

void TutorialBattleController::DisableButtons() {
  fullScreenButton->SetActive(false);
  for (const auto& button : featureObjectButtons) button->SetActive(false);
}

void TutorialBattleController::nextTutorial() {
  const Work work = Step().SpecialWorkId;
  // A guided step enables its one target and leaves the full-screen button off, so tapping
  // elsewhere does not move the script on.
  if (const std::optional<int> control = GuidedControl(work)) {
    featureObjectButtons.at(*control)->SetActive(true);
  } else {
    fullScreenButton->SetActive(!EndsByItself(work));
  }
}

void TutorialBattleController::ButtonWork() {
  // After the last step nowStepCnt equals the size of the list, and Step() would be out of range
  // for a late call.
  if (nowStepCnt >= seq::Size(tutorialStepData)) return;
  const Work work = Step().SpecialWorkId;
  if (work == Work::ResumeBattle) battleManager->BattleRestartFromTutorial(true);
  if (!EndsByItself(work)) PlayBattleSe("battle_tap02");
  // The copies of the recast show stay lit until a guide clears them.
  if (GuidedControl(work)) {
    leadArrowObj->SetActive(false);
    // Removes every copy made so far. The two from step 13 remain through 14, are joined by the
    // music switch in 15, and all three go when 15 is left.
    featureObjectsClear();
  }
  dispCtrTapPanelGuid(-1);
  CancelDelayedCalls();
  // With 21 steps, leaving step 20 makes the count 21 and nothing more is played.
  if (++nowStepCnt < seq::Size(tutorialStepData)) TutorialPlay();
}

PlayerSkillGroupController& TutorialBattleController::Panels() const {
  return *battleManager->skillManager->skillPanelContainerController;
}

Ref<PlayerSkillController> TutorialBattleController::PanelOf(int unitIndex, int skillSlotIndex) const {
  return PlayerSkillGroupController::SkillsOf(*Panels().skillSlotList.at(unitIndex)).at(skillSlotIndex);
}

Ref<MusicSwitchSkillController> TutorialBattleController::musicSwitchController() const { return Panels().MusicSwitch; }

Ref<MusicSwitchController> TutorialBattleController::musicSwitchPanel() const {
  return musicSwitchController()->GetComponent<MusicSwitchController>();
}

// Does what a tap on the real panel would lead to, since the player tapped the overlay. The skill
// is reserved before SkillStart, which takes no argument and so depends on what was set up
// beforehand.
void TutorialBattleController::featureSkill(int unitIndex, int skillSlotIndex) {
  TutorialObj->SetActive(false);
  battleManager->skillManager->SkillReserve(PanelOf(unitIndex, skillSlotIndex));
  battleManager->LatestSkillActionSide = battleManager->AllyUnitManager;
  battleManager->skillManager->SkillStart();
  featureCoolTimeCtr(true);
}

// The music switch, the single panels and their group hold separate flags, which must agree. Both
// callers pass true, and repeating it changes nothing.
void TutorialBattleController::featureCoolTimeCtr(bool isStop) {
  musicSwitchController()->IsChargeWorkStop = isStop;
  for (const auto& panel : Panels().AllSkills()) panel->IsChargeWorkStop = isStop;
  Panels().IsRecastStop = isStop;
}

void TutorialBattleController::featureMusicSwitchReadyLeadArrow() {
  const auto musicSwitch = musicSwitchController();
  // Brings the real switch to its ready state before it is copied, so the copy shows that state
  // however far the charge had come.
  musicSwitch->CoolingOn(70);
  musicSwitch->endCoolTimeFromRecast();
  musicSwitch->UpdateUI();
  const auto copy = Highlight(*musicSwitch->Object());
  // Without its two controllers the copy is a mere picture and cannot act as a second switch.
  copy->GetComponent<MusicSwitchController>()->DestroyComponentNow();
  copy->GetComponent<MusicSwitchSkillController>()->DestroyComponentNow();
  PointAt(MusicSwitchReady, copy);
}

void TutorialBattleController::featureMusicSwitchUnitSelectLeadArrow() {
  // The tap that ended the previous step hit the guide's button, so the real switch is told here
  // to begin the choice.
  musicSwitchPanel()->selectUnit();
  const auto status = Panels()
                          .GetComponent<SkillPanelContainerController>()
                          ->statusPanels.at(AldricUnitIndex)
                          .As<FixedAllyStatusPanelController>();
  PointAt(MusicSwitchUnitSelectAldric, Highlight(*status->faceIcon->Object()));
}

Routine TutorialBattleController::featureMusicSwitchAnimation() {
  TutorialObj->SetActive(false);
  musicSwitchController()->PanelComeback();
  co_await Seconds(0.3f);
  // Passes on the choice that the player made by tapping the copied face icon.
  musicSwitchPanel()->onUnitSelected(battleManager->AllyUnitManager->GetUnit(AldricUnitIndex, true));
  battleManager->skillManager->MusicSwitchStart();
  // A fixed wait, not a signal that the switch has ended: it has to be changed along with the
  // length of what plays.
  co_await Seconds(8);
  ButtonWork();
}

// Shows the hero's two panels refilling, four times as fast as they really would.
Routine TutorialBattleController::featureSkillPanelRecast() {
  const std::array copies = {HighlightPanel(AldricUnitIndex, 0), HighlightPanel(AldricUnitIndex, 1)};
  std::array<bool, copies.size()> isFull{};
  while (!seq::All(isFull, [](bool full) { return full; })) {
    // The share of the cover to remove in this frame. With a RecastTime of 20 and a frame of 0.05
    // seconds it is 4 * 0.05 / 20 = 0.01, so a full cover takes 100 frames, or 5 seconds. A
    // RecastTime of zero empties it at once and avoids the division.
    const float filled = Panels().RecastTime > 0 ? 4 * Time::Delta() / Panels().RecastTime : 1;
    for (size_t i = 0; i < copies.size(); ++i) {
      float& cover = copies[i]->FillCover->fillAmount;
      cover = std::max(cover - filled, 0.f);
      // The clamp above makes the comparison with zero exact. The exchange lets the effect start
      // once per copy, although the loop goes on until the other is full too.
      if (cover == 0 && !std::exchange(isFull[i], true)) copies[i]->RecastEndEffectOn();
    }
    co_await NextFrame();
  }
  ButtonWork();
}

// Lays a copy exactly over the original, which stays untouched, and records it for
// featureObjectsClear. Anchors and pivot are centred first, so that the size no longer depends on
// the new parent and the position means the middle.
Ref<SceneObject> TutorialBattleController::Highlight(const SceneObject& original) {
  const Ref<SceneObject> copy = createFeatureObjects.emplace_back(original.Copy(FeatureObjParent));
  copy->SetAnchors(Anchor::Center, Anchor::Center);
  copy->SetPivot(Anchor::Center);
  copy->SetSize(original.Size());
  copy->SetWorldPosition(CenterOf(original));
  return copy;
}

Ref<SkillPanelController> TutorialBattleController::HighlightPanel(int unitIndex, int skillSlotIndex) {
  const auto copy = Highlight(*PanelOf(unitIndex, skillSlotIndex)->Object())->GetComponent<SkillPanelController>();
  // The copy must not take taps: those belong to the guide's button.
  copy->button->SetEnabled(false);
  copy->tapTrigger->SetEnabled(false);
  return copy;
}

// Makes the panel look ready whatever the real one shows, by removing the cover and the remaining
// time. The enlargement spreads evenly from the middle because Highlight has centred the pivot.
Ref<SceneObject> TutorialBattleController::CreateFocusSkillIcon(int skillSlotListIndex, int slotListIndex) {
  const auto copy = HighlightPanel(skillSlotListIndex, slotListIndex);
  copy->Object()->SetLocalScale(Vec3::One() * (slotListIndex == SkillSlotSpecialMoveSkillIndex ? 1.2f : 1));
  copy->FillCover->fillAmount = 0;
  copy->textCoolTime->SetText("");
  return copy->Object();
}

void TutorialBattleController::featureObjectsClear() {
  // The list is emptied before the copies are destroyed, so it never holds a destroyed one.
  for (const auto& copy : std::exchange(createFeatureObjects, {})) copy->DestroyNow();
}

void TutorialBattleController::PointAt(FeatureSupportObjectIndies index, const Ref<SceneObject>& control) {
  // The tap mark and the button are children of this object, so moving it brings both. The button
  // stays off until nextTutorial enables it.
  leadArrowParentTransforms.at(index)->SetWorldPosition(CenterOf(*control));
  ShowLeadArrow(index);
  dispCtrTapPanelGuid(index);
}

void TutorialBattleController::ShowLeadArrow(int index) {
  leadArrowObj->SetParent(leadArrowParentTransforms.at(index));
  leadArrowObj->SetActive(true);
}

void TutorialBattleController::dispCtrTapPanelGuid(int index) {
  // At most one mark matches; -1 matches none, as the count starts at 0.
  for (int mark = 0; mark < seq::Size(TapPanelGuide); ++mark) TapPanelGuide[mark]->SetActive(mark == index);
}

}  // namespace Lumo
