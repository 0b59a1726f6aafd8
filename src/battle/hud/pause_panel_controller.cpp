/*
 * Runs the pause popup from its opening to a resumed battle or a retreat. Show stops the clock
 * through pauseOn, opens the popup with pauseOff as its callback, then copies the sound and cut-in
 * settings into the controls. From there the controls' handlers write the player's changes
 * straight to the sound manager or the battle manager. They do so only while
 * settingTabIsInteracitve is true, so that values set by code are not taken for the player's. A
 * retreat passes through a second popup, and through an optional step of the caller's, before it
 * reaches the battle.
 */
#include "battle/hud/pause_panel_controller.h"

#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/debug/debug_window_controller.h"
#include "battle/hud/hud_parts.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"
#include "battle/voice/unit_voice_player.h"
#include "core/localize/localize_manager.h"
#include "engine/scene/host.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

using SoundType = MdwSoundMng::iType;

// By category: for unmuting and for muting.
constexpr const char* kMuteMessages[][2] = {
    {"BGMのミュートを解除しました。", "BGMをミュートに設定しました。"},
    {"SEのミュートを解除しました。", "SEをミュートに設定しました。"},
    {"ボイスのミュートを解除しました。", "ボイスをミュートに設定しました。"},
};

void Toast(const char* text) { AlertMessageManager::Instance()->Show(Localize(text)); }

void ClosePopup(const Ref<SceneObject>& content) { content->GetComponent<PopupInner>()->ClosePopup(); }

}  // namespace

// Must follow Layout, which fills objPopupInner. Until a battle is given here, Show does nothing.
// An empty beforeRetire means that a confirmed retreat starts at once.
void PausePanelController::Init(BattleManager* battle, BeforeRetire beforeRetire) {
  battleManager = battle;
  actionBeforeRetire = std::move(beforeRetire);
  PopupManager::Instance()->SetObjInner(objPopupInner);
}

// An error dialog can leave the battle while it is paused.
void PausePanelController::OnDestroy() {
  if (!isPause) return;
  // The time scale belongs to the whole engine, not to this battle: left at 0, it would hold up
  // whatever scene comes next.
  Time::SetScale(1);
  if (battleManager) battleManager->ground.isPaused = false;
}

// Once the player has retreated it stays closed: a retreat that waits for the action under way, or one that came too
// late and changed nothing, is not asked again.
void PausePanelController::Show() {
  // isPause also covers the game going to the background while the popup is already open, which
  // calls Show again.
  if (!battleManager || isPause || isRetire || battleManager->isTutorial ||
      battleManager->NowState != BattleManager::SceneState::Battle)
    return;
  pauseOn();
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPopupPause, Localize("バトル一時停止"),
                                      Method(this, &PausePanelController::pauseOff));
  applySoundConfigToUI();
}

// Keeps the time scale, isPause and the ground's own flag in step; change them together. Resuming
// sets the scale to 1, whatever it was before the pause.
void PausePanelController::SetPause(bool paused) {
  PlayBattleButtonSound();
  Time::SetScale(paused ? 0 : 1);
  isPause = paused;
  if (battleManager) battleManager->ground.isPaused = paused;
}

void PausePanelController::applySoundConfigToUI() {
  // Setting a control can run its change handler. Without this flag, opening the popup would write
  // rounded volumes back, click and announce mutes nobody asked for.
  settingTabIsInteracitve = false;
  const auto sound = MdwSoundMng::Instance();
  // The casts need the numbers of Category to agree with those of MdwSoundMng::iType.
  for (const Category category : {kBgm, kSe, kVoice}) {
    const VolumeRow& row = volumes.at(category);
    // Rounds down to a whole step: a volume of 0.75 on a slider up to 10 gives 7.5 and shows as 7.
    // The stored 0.75 stays until the player moves the slider.
    const int steps = FloorToInt(sound->GetCategoryVolume(SoundType(category)) * row.slider->MaxValue());
    row.slider->SetValue(static_cast<float>(steps));
    row.number->SetText(ToText(steps));
    row.mute->SetOn(sound->GetCategoryIsMuted(SoundType(category)));
  }
  toggleShowedCutinSkillSkip->SetOn(battleManager->isSkipShowedCutinSkill);
  toggleAllCutinSkillSkip->SetOn(battleManager->isSkipAllCutinSkill);
  // When the battle itself omits cut-ins, its message takes the place of both options.
  switchCutinSkillSkipDisplay(battleManager->IsOmmitCutinSkill(), battleManager->OmmitCutinSkillMsg());
  settingTabIsInteracitve = true;
}

void PausePanelController::switchCutinSkillSkipDisplay(bool isOmmit, const std::string& msg) {
  toggleShowedCutinSkillSkip->SetActive(!isOmmit);
  toggleAllCutinSkillSkip->SetActive(!isOmmit);
  textCutinSkillSkipAltMsg->SetActive(isOmmit);
  textCutinSkillSkipAltMsg->SetText(msg);
}

void PausePanelController::OnValueChangedTabButton() {
  const auto chosen = seq::Where(categoryTabGroup->Toggles(), [](const auto& tab) { return tab->IsOn(); });
  // While one tab hands over to another, none or two may be on for a moment; only a settled choice
  // of one switches the page. Changes made outside a pause, as when the tabs are built, are
  // ignored.
  if (chosen.size() != 1 || !isPause) return;
  PlayBattleButtonSound();
  // Tabs and pages are matched by position alone, so both must be listed in the same order.
  for (int index = 0; index < seq::Size(categoryContents); ++index)
    categoryContents[index]->SetActive(index == chosen.front()->Object()->SiblingIndex());
}

// The reverse of applySoundConfigToUI: step 7 of 10 is stored as 0.7.
void PausePanelController::OnVolumeChanged(Category category) {
  if (!settingTabIsInteracitve) return;
  const VolumeRow& row = volumes.at(category);
  row.number->SetText(ToText(FloorToInt(row.slider->Value())));
  MdwSoundMng::Instance()->SetCategoryVolume(SoundType(category),
                                             Clamp01(row.slider->Value() / row.slider->MaxValue()));
}

// A sample at the new volume.
void PausePanelController::OnVolumeReleased(Category category) {
  if (!settingTabIsInteracitve) return;
  if (category == kSe) PlayBattleButtonSound();
  // battleManager needs no check here, since Show has made it before the flag above first turns
  // true.
  const UnitManager& allies = *battleManager->AllyUnitManager;
  const UnitRef first = seq::FirstOrDefault(allies.GetUnitList(false));
  // The voice sample comes from the first ally, and is left out while the allies are not ready or
  // the list is empty. BGM has no sample.
  if (category == kVoice && allies.isReady && first) first->voicePlayer->PlayAttackVoice(false);
}

void PausePanelController::OnMuteChanged(Category category, bool isMuted) {
  if (!settingTabIsInteracitve) return;
  // Applied before the click, so that a click after an SE change already follows the new setting.
  MdwSoundMng::Instance()->SetCategoryMute(SoundType(category), isMuted);
  PlayBattleButtonSound();
  // The flag picks the column: kSe is 1, so muting it reads row 1, column 1.
  Toast(kMuteMessages[category][isMuted]);
}

void PausePanelController::OnShowedCutinSkipChanged(bool isOn) {
  if (!settingTabIsInteracitve) return;
  battleManager->SetIsSkipShowedCutinSkill(isOn);
  AnnounceCutinOption(isOn, *toggleAllCutinSkillSkip, "1日1回だけ再生設定にしました。",
                      "1日1回だけ再生設定を解除しました。");
}

void PausePanelController::OnAllCutinSkipChanged(bool isOn) {
  if (!settingTabIsInteracitve) return;
  battleManager->SetIsSkipAllCutinSkill(isOn);
  AnnounceCutinOption(isOn, *toggleShowedCutinSkillSkip, "全ての奥義演出スキップに設定しました。",
                      "全ての奥義演出スキップを解除しました。");
}

// The two options exclude each other, and the one that gives way says nothing.
void PausePanelController::AnnounceCutinOption(bool isOn, UiToggle& other, const char* onText, const char* offText) {
  PlayBattleButtonSound();
  if (isOn) {
    Toast(onText);
    // This runs the other option's handler, which saves it as off and comes back here with isOn
    // false. The option just chosen is on by then, so the branch below shows no second message.
    other.SetOn(false);
  } else if (!other.IsOn()) {
    Toast(offText);
  }
}

// Only closes the popup; the clock starts again through pauseOff, the callback given in Show.
void PausePanelController::OnClickedBattleButton() { ClosePopup(objPopupPause); }

void PausePanelController::OnClickedRetireButton() {
  PlayBattleButtonSound();
  // Stays true until the popup's callback clears it, so that Reset closes the confirmation only
  // while it is open.
  isConfirmation = true;
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, PopupConfirmation, Localize("確認"), Guard([this] {
                                        PlayBattleButtonSound();
                                        isConfirmation = false;
                                      }));
}

// The caller's step receives retire as a callback and decides when it runs. Both popups stay open,
// and the battle paused, until then.
void PausePanelController::OnClickedYesButton() {
  if (!actionBeforeRetire) return retire();
  actionBeforeRetire(Method(this, &PausePanelController::retire));
}

void PausePanelController::OnClickedDebugCloseButton() {
  if (DebugWindow) DebugWindow->Hide();
}

void PausePanelController::OnClickedNoButton() { ClosePopup(PopupConfirmation); }

void PausePanelController::Reset() {
  if (isConfirmation) ClosePopup(PopupConfirmation);
}

// What the player asked for. The battle's outcome takes the retreat, or refuses it once the battle is decided, when it
// changes nothing; no mode reads isRetire for what was decided.
void PausePanelController::retire() {
  // A second tap on Yes, or a callback run twice, must not close the popups or ask for the retreat
  // again.
  if (isRetire) return;
  PlayBattleButtonSound();
  isRetire = true;
  // Closing this popup also brings pauseOff, so the retreat does not leave the clock stopped.
  ClosePopup(objPopupPause);
  ClosePopup(PopupConfirmation);
  battleManager->Retire();
}

// Coming back to the foreground does nothing: the popup stays until the player closes it.
void PauseButtonController::OnPause(bool paused) {
  if (paused) pausePanel->Show();
}

}  // namespace Lumo
