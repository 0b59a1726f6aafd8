/*
 * Shows the player's settings and carries out changes to them. OptionController::setup waits for
 * login and sound, asks the store and the server for their settings, and then fills the OptionView
 * from one ClassOptionData. After that a change goes straight to its keeper: the sound manager,
 * the preferences, the notification or vibration manager, the store or the server. Store and
 * server changes can fail, so these two paths put the toggle back without setting off its handler
 * again. The cache is cleared through a chain of popups that ends in a restart.
 */
#include "outgame/menu/option_controller.h"

#include <algorithm>
#include <cmath>

#include "api/answer.h"
#include "api/endpoints/misc_api.h"
#include "api/retry_manager.h"
#include "base/format.h"
#include "base/random.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/constants/ui_messages.h"
#include "core/device_options.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "core/save/pref_store_key.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "platform/login/telmo_mng.h"
#include "platform/native/notification_manager.h"
#include "platform/purchase/purchase_alert.h"
#include "platform/purchase/purchase_managers.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

using Message = OptionViewMessage;
using Sound = MdwSoundMng::iType;

void Toast(const std::string& text) { AlertMessageManager::Instance()->Show(text); }
void PlayConfirm() { MdwSoundMng::Instance()->PlaySe("common", "se_confirm"); }
// For a missing key the answer is whether absent equals on, so the caller's third argument decides
// what a player who never touched the setting sees.
bool IsStored(PrefStoreKey key, int on, int absent) { return Preferences::GetInt(key, absent) == on; }

// The first entry of a rarity, or the default.
bool ProtectionOf(const SharedList<CardProtecteionData>& rows, int rarity, bool fallback) {
  // With entries for rarities 3 and 5, asking for 4 finds nothing and gives the fallback. Entries
  // for rarities that nobody asks about are passed over.
  const auto row = seq::Find(rows, [&](const auto& entry) { return entry->rarity == rarity; });
  return row ? row->isProtected : fallback;
}

Shared<CardProtecteionData> Entry(int rarity, bool isProtected) {
  return MakeShared<CardProtecteionData>(CardProtecteionData{rarity, isProtected});
}

}  // namespace

// The view.

void OptionTabView::SetUI(bool isOn) {
  // The label is looked up on the first call and kept, so later tab changes do not search the
  // children again.
  if (!label) label = Object()->GetComponentInChildren<UiText>(true);
  label->color = isOn ? onText : offText;
  label->SetOutlineColor(isOn ? onOutline : offOutline);
}

void OptionView::SetUI(const ClassOptionData& data) {
  // While the controls are being filled, this flag makes the view's own handlers return early, so
  // showing the stored state neither changes the resolution nor calls the store. It must go back
  // to true at the end, or those handlers would stay dead.
  isInteractive = false;
  const auto volume = [](const Ref<UiSlider>& slider, const Ref<UiText>& label, float value) {
    // The step is cut, not rounded: a volume of 0.75 gives 7.5 and so step 7. The slider and its
    // label get the same whole step.
    const int step = OptionController::SliderStep(value);
    slider->SetValue(static_cast<float>(step));
    label->SetText(Format("{0}", step));
  };
  volume(sliderBgmVolume, textBgmVolume, data.fBgmVolume);
  volume(sliderSeVolume, textSeVolume, data.fSeVolume);
  volume(sliderVoiceVolume, textVoiceVolume, data.fVoiceVolume);
  // Pairs each toggle with the value it shows. The resolution row is inverted, because that toggle
  // is on for low resolution, just as OnValueChangedResolution takes isLow. A new option needs a
  // row here as well as a value in createViewData.
  const std::pair<Ref<UiToggle>, bool> toggles[] = {
      {toggleBgmMute, data.isMuteBgm},
      {toggleSeMute, data.isMuteSe},
      {toggleVoiceMute, data.isMuteVoice},
      {toggleOtherAudioSetting, data.isOtherAudioEnable},
      {toggleAdvMuteSetting, data.isAdvVoiceMute},
      {toggleNotifyApIsFull, data.isNotifyApIsFull},
      {toggleNotifyEpIsFull, data.isNotifyEpIsFull},
      {toggleNotifyBpIsFull, data.isNotifyBpIsFull},  // filled too, so that it shows what is stored
      {toggleNotifyCpIsFull, data.isNotifyCpIsFull},
      {toggleNotifyFpIsFull, data.isNotifyFpIsFull},
      {toggleNotifyInformation, data.isNotifyInformation},
      {toggleVibrationBattleIsOver, data.isVibrationBattleIsOver},
      {toggleThreeStarredVeltrane, data.isProtectGearRare3},
      {toggleFourStarredVeltrane, data.isProtectGearRare4},
      {toggleFiveStarredVeltrane, data.isProtectGearRare5},
      {toggleSixStarredVeltrane, data.isProtectGearRare6},
      {toggleThreeStarredZederir, data.isProtectSupportRare3},
      {toggleFourStarredZederir, data.isProtectSupportRare4},
      {toggleFiveStarredZederir, data.isProtectSupportRare5},
      {toggleMaterialInclusive, data.isProtectMaterial},
      {toggleShowedCutinSkillSkip, data.isShowedCutinSkillSkip},
      {toggleAllCutinSkillSkip, data.isAllCutinSkillSkip},
      {togglePurchaseAlert, data.isPurchaseAlert},
      {toggleResolutionSetting, !data.isHighResolution},
      {toggleArenaSkillSkip, data.isArenaSkillSkip},
      {toggleAdventBattleSkillSkip, data.isAdventBattleSkillSkip},
  };
  for (const auto& [toggle, isOn] : toggles) toggle->SetOn(isOn);
  // Set on each fill, so the row is hidden again after a sound reset too, although its toggle has
  // just been given a value.
  objOtherAudioSetting->SetActive(false);
  isInteractive = true;
}

void OptionView::ChanegCategoryTab() {
  if (isInteractive) PlayConfirm();
  for (size_t i = 0; i < categoryTabs.size(); ++i) {
    // Panels change just for a tab that is on. With tab 1 on, panel 1 is shown and the others are
    // hidden; with no tab on, the panels stay as they are; with several on, the last one wins.
    if (!categoryTabs[i]->IsOn()) continue;
    for (size_t panel = 0; panel < categoryObjects.size(); ++panel) categoryObjects[panel]->SetActive(panel == i);
  }
  // Stops at the shorter of the two lists, so a tab without a view, or a view without a tab, is
  // skipped.
  for (size_t i = 0; i < tabViews.size() && i < categoryTabs.size(); ++i) tabViews[i]->SetUI(categoryTabs[i]->IsOn());
}

void OptionView::SetPurchaseAlertLimitBox(bool isShown) { objPurchaseAlertLimirBox->SetActive(isShown); }

// First step of clearing the cache. Nothing is deleted here: the popup's callback is
// OnClickCacheClear, which runs cacheClear, which calls OnCompleteCacheClear, whose popup leads to
// the restart.
void OptionView::OnClickCacheDelete() {
  if (!isInteractive) return;
  PlayConfirm();
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal, Localize(Message::OPTION_CACHE_CLEAR_CONTENTS),
                                          Localize(Message::OPTION_CACHE_CLEAR_TITLE),
                                          Method(controller, &OptionController::OnClickCacheClear));
}

void OptionView::OnValueChangedResolution(bool isLow) {
  if (!isInteractive) return;
  PlayConfirm();
  // The toggle's meaning is turned round here, as in SetUI; both places have to change together.
  HighResolutionLogic::ChangeScreenResolution(!isLow, true, true);
}

// A failed update sets the toggle back, silently, to what the store keeps.
void OptionView::OnValueChangedSaveMoneyMessage(const Ref<UiToggle>& toggle) {
  if (!isInteractive) return;
  PlayConfirm();
  // The wanted state is read once, at the tap, and carried through both store calls, so that the
  // result belongs to this tap even if the toggle has moved since.
  const bool isOn = toggle->IsOn();
  // Shared by both store calls, since either can fail. The state before the tap is the opposite of
  // isOn. It is set silently, as an ordinary change would come back into this handler and call the
  // store again.
  const auto restore = Guard([this, toggle, isOn](const PlayKitErrorModel&) {
    if (toggle) toggle->SetOnSilently(!isOn);
    controller->isAlertSetting = !isOn;
  });
  // Two steps: the update needs the setting object that the store returns first, so it can start
  // only inside that answer.
  purchasePlayKitAlert->GetPurchaseAlertSetting(
      Guard([this, isOn, restore](const Shared<PurchaseAlertSetting>& setting) {
        purchasePlayKitAlert->UpdatePuchaseAlertExec(
            setting, isOn, Guard([this, isOn] {
              // createViewData reads isAlertSetting instead of asking the store, so it must follow
              // a successful update; otherwise the next refill, such as a sound reset, would show
              // the old state.
              controller->isAlertSetting = isOn;
              Toast(Localize(isOn ? Message::OPTION_SAVE_MONEY_ON : Message::OPTION_SAVE_MONEY_OFF));
            }),
            restore);
      }),
      restore);
}

void OptionView::OnCompleteCacheClear() {
  PopupManager::Instance()->OpenPopupOk(
      EnumPopupType::NoCloseButton, Localize(Message::OPTION_CACHE_CLEAR_COMPLETE_CONTENTS),
      Localize(Message::OPTION_CACHE_CLEAR_COMPLETE_TITLE), Method(controller, &OptionController::OnClickAppRestart));
}

// The controller.

void OptionController::Initialize(const Shared<BaseInitialData>&) {
  HeaderFooterController::Instance()->SetExplainText(Localize(Message::OPTION_TICKER));
  // The work runs as a routine because it waits several times before the screen can be shown.
  StartRoutine(setup());
}

Routine OptionController::setup() {
  co_await Until([] { return TelmoMng::IsInstanced() && TelmoMng::Instance()->IsLoggedIn(); });
  // The volumes and mutes are read from the sound manager further down, so its setup has to be
  // finished first.
  co_await Until([] { return MdwSoundMng::IsInstanced() && MdwSoundMng::Instance()->IsSetup; });
  // Cleared before the store is asked: an answer that came at once would otherwise be overwritten,
  // and the wait below would not end.
  showPurchaseAlert = isFinAlertLimit = false;
  // Three outcomes: a player outside the adult group gets no alert box; an adult whose setting is
  // read gets the box with that value; a failure of either call leaves the box hidden. All of them
  // set isFinAlertLimit, and a new branch has to do so too, or the screen never opens.
  PurchasePlayKitAgeManager::VerifyAge(Guard([this](const Shared<AgeVerification>& age) {
                                         if (age->mAgeGroup != AgeVerification::AGE_GROUP_ADULT) {
                                           isFinAlertLimit = true;
                                           return;
                                         }
                                         view->purchasePlayKitAlert->GetPurchaseAlertSetting(
                                             Guard([this](const Shared<PurchaseAlertSetting>& setting) {
                                               isAlertSetting = setting->AlertPurchase;
                                               showPurchaseAlert = isFinAlertLimit = true;
                                             }),
                                             Guard([this](const PlayKitErrorModel&) { isFinAlertLimit = true; }));
                                       }),
                                       Guard([this](int, const std::string&) { isFinAlertLimit = true; }));
  // Waited by hand: the age check and the alert setting are the store's calls, not the server's, and every callback
  // of each, a failure's too, ends the wait.
  co_await Until([this] { return isFinAlertLimit; });
  view->SetPurchaseAlertLimitBox(showPurchaseAlert);
  // Empties the settings, so that after a refused call there are none left from before. Being
  // empty is what makes ChangeProtection return without sending anything.
  loadCardProtectionSettings();
  // A refused index call opens the screen with the favourite toggles inert.
  const auto config = co_await Answer(OptionApi::GetCardProtectionConfig, kErrorsHere);
  if (config) cardProtectionSettings = CardProtectionSettings::From(*config);
  // The view is filled when the store and the server have both answered, because it takes its
  // values from what they left in the controller. The opening animation and the end of the loading
  // indicator come after that, so the player does not see the controls change.
  view->SetUI(createViewData());
  view->ChanegCategoryTab();
  SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

void OptionController::loadCardProtectionSettings() { cardProtectionSettings.reset(); }

OptionController::CardProtectionSettings OptionController::CardProtectionSettings::From(
    const CardProtectionConfigRes& response) {
  // Starts from the struct's defaults and passes each one as the fallback, so a rarity that the
  // server leaves out keeps its default. Gear cards use rarities 3 to 6 and support cards 3 to 5;
  // material cards have a single flag, which also keeps its default when the server sends none.
  CardProtectionSettings settings;
  settings.isProtectedVeltraneRare3 = ProtectionOf(response.gearCard, 3, settings.isProtectedVeltraneRare3);
  settings.isProtectedVeltraneRare4 = ProtectionOf(response.gearCard, 4, settings.isProtectedVeltraneRare4);
  settings.isProtectedVeltraneRare5 = ProtectionOf(response.gearCard, 5, settings.isProtectedVeltraneRare5);
  settings.isProtectedVeltraneRare6 = ProtectionOf(response.gearCard, 6, settings.isProtectedVeltraneRare6);
  settings.isProtectedZederirRare3 = ProtectionOf(response.supportCard, 3, settings.isProtectedZederirRare3);
  settings.isProtectedZederirRare4 = ProtectionOf(response.supportCard, 4, settings.isProtectedZederirRare4);
  settings.isProtectedZederirRare5 = ProtectionOf(response.supportCard, 5, settings.isProtectedZederirRare5);
  if (response.materialCard) settings.isProtectedMaterial = response.materialCard->isProtected;
  return settings;
}

OptionView::ClassOptionData OptionController::createViewData() const {
  const Ref<MdwSoundMng> sound = MdwSoundMng::Instance();
  const Ref<NotificationManager> notifications = NotificationManager::Instance();
  // Defaults are used for display alone. cardProtectionSettings itself stays empty, so the
  // handlers can still tell that nothing was loaded.
  const CardProtectionSettings shown = cardProtectionSettings.value_or(CardProtectionSettings{});
  // Designated initializers must follow the order in which ClassOptionData declares its members,
  // so a new value has to be put in at its declared place.
  return {
      .fBgmVolume = sound->GetCategoryVolume(Sound::Bgm),
      .fSeVolume = sound->GetCategoryVolume(Sound::Se),
      .fVoiceVolume = sound->GetCategoryVolume(Sound::Voice),
      .isMuteBgm = sound->GetCategoryIsMuted(Sound::Bgm),
      .isMuteSe = sound->GetCategoryIsMuted(Sound::Se),
      .isMuteVoice = sound->GetCategoryIsMuted(Sound::Voice),
      .isOtherAudioEnable = IsStored(PrefStoreKey::IOsOverrideIPodMusic, CommonConst::iOverrrideIPodMusicOff, 0),
      .isAdvVoiceMute = IsStored(PrefStoreKey::AdvVoiceOn, CommonConst::iAdvVoiceOff, CommonConst::iAdvVoiceOn),
      .isHighResolution = HighResolutionLogic::ReadHighResoulutionSetting(),
      .isNotifyApIsFull = notifications->NotifyWhenApIsFull(),
      .isNotifyEpIsFull = notifications->NotifyWhenEpIsFull(),
      .isNotifyBpIsFull = notifications->NotifyWhenBpIsFull(),
      .isNotifyCpIsFull = notifications->NotifyWhenCpIsFull(),
      .isNotifyFpIsFull = notifications->NotifyWhenFpIsFull(),
      .isNotifyInformation = notifications->NotifyInformation(),
      .isVibrationBattleIsOver = VibrationManager::Instance()->VibrateWhenBattleIsOver(),
      .isProtectGearRare3 = shown.isProtectedVeltraneRare3,
      .isProtectGearRare4 = shown.isProtectedVeltraneRare4,
      .isProtectGearRare5 = shown.isProtectedVeltraneRare5,
      .isProtectGearRare6 = shown.isProtectedVeltraneRare6,
      .isProtectSupportRare3 = shown.isProtectedZederirRare3,
      .isProtectSupportRare4 = shown.isProtectedZederirRare4,
      .isProtectSupportRare5 = shown.isProtectedZederirRare5,
      .isProtectMaterial = shown.isProtectedMaterial,
      .isShowedCutinSkillSkip =
          IsStored(PrefStoreKey::OptionShowedCutinSkillSkip, CommonConst::iOptionShowedCutinSkillSkipOn, 0),
      .isAllCutinSkillSkip =
          IsStored(PrefStoreKey::OptionAllCutinSkillSkip, CommonConst::iOptionAllCutinSkillSkipOn, 0),
      .isPurchaseAlert = isAlertSetting,
      .isArenaSkillSkip = IsStored(PrefStoreKey::OptionArenaSkillSkip, CommonConst::iOptionArenaSkillSkipOn, 0),
      .isAdventBattleSkillSkip =
          IsStored(PrefStoreKey::OptionAdventBattleSkillSkip, CommonConst::iOptionAdventBattleSkillSkipOn, 0),
  };
}

// Sound.

int OptionController::SliderStep(float volume) { return static_cast<int>(volume * 10.0f); }

// The way back from SliderStep, kept within 0 to 1: step 7 gives 0.7, step 12 gives 1 and step -1
// gives 0.
float OptionController::VolumeOfStep(float step) { return std::clamp(step / 10.0f, 0.0f, 1.0f); }

void OptionController::ChangeVolume(int category, float step, const Ref<UiText>& label) {
  // The label shows the cut step while the volume uses the full value: a slider at 7.5 reads 7 but
  // sets 0.75. category is the number of an MdwSoundMng::iType and is cast back for the call.
  label->SetText(Format("{0}", static_cast<int>(step)));
  MdwSoundMng::Instance()->SetCategoryVolume(static_cast<Sound>(category), VolumeOfStep(step));
}

void OptionController::OnValueChangedBgmVolume(float value) {
  ChangeVolume(static_cast<int>(Sound::Bgm), value, view->textBgmVolume);
}
void OptionController::OnValueChangedSeVolume(float value) {
  ChangeVolume(static_cast<int>(Sound::Se), value, view->textSeVolume);
}
void OptionController::OnValueChangedVoiceVolume(float value) {
  ChangeVolume(static_cast<int>(Sound::Voice), value, view->textVoiceVolume);
}

void OptionController::PlayRandom(const std::vector<SoundCue>& cues, bool isVoice) const {
  // Without cues there is nothing to preview, and picking an index from an empty list would read
  // past its end.
  if (cues.empty()) return;
  const SoundCue& cue = cues[static_cast<size_t>(Random::Host().Range(0, seq::Size(cues)))];
  isVoice ? MdwSoundMng::Instance()->PlayVoice(cue.CueSheetName, cue.CueName)
          : MdwSoundMng::Instance()->PlaySe(cue.CueSheetName, cue.CueName);
}

void OptionController::OnPointerUpSeVolume() { PlayRandom(playbackPreviewSeList, false); }

void OptionController::OnPointerUpVoiceVolume() {
  // The running voice is stopped before the next preview, so that letting go of the slider several
  // times does not pile up voices. The effect preview has no such step.
  MdwSoundMng::Instance()->StopVoice(0.5f);
  PlayRandom(playbackPreviewVoiceList, true);
}

void OptionController::ChangeMute(int category, bool isOn, const char* on, const char* off) {
  // The sound is asked for before the mute changes, so it is played under the old state: switching
  // the effects' mute on does not cut off the request for its own confirmation.
  PlayConfirm();
  MdwSoundMng::Instance()->SetCategoryMute(static_cast<Sound>(category), isOn);
  Toast(Localize(isOn ? on : off));
}

void OptionController::OnValueChangedBgmIsMuted(bool isOn) {
  ChangeMute(static_cast<int>(Sound::Bgm), isOn, Message::OPTION_BGM_MUTE_ON, Message::OPTION_BGM_MUTE_OFF);
}
void OptionController::OnValueChangedSeIsMuted(bool isOn) {
  ChangeMute(static_cast<int>(Sound::Se), isOn, Message::OPTION_SE_MUTE_ON, Message::OPTION_SE_MUTE_OFF);
}
void OptionController::OnValueChangedVoiceIsMuted(bool isOn) {
  ChangeMute(static_cast<int>(Sound::Voice), isOn, Message::OPTION_VOICE_MUTE_ON, Message::OPTION_VOICE_MUTE_OFF);
}

void OptionController::OnClickSoundReset() {
  PlayConfirm();
  MdwSoundMng::Instance()->ResetSoundSettings();
  // Refills the whole view, not just the sound rows. The other rows are therefore shown from the
  // preferences, the managers and the controller's own fields, which have to be up to date at any
  // time and not just at opening.
  view->SetUI(createViewData());
  Toast(Localize(Message::OPTION_SOUND_RESET));
}

void OptionController::OnValueChangedOtherAudioSetting(bool isOn) {
  PlayConfirm();
  // The on state is stored as iOverrrideIPodMusicOff. createViewData tests for that same constant,
  // so the two must be changed together.
  Preferences::SetInt(PrefStoreKey::IOsOverrideIPodMusic,
                      isOn ? CommonConst::iOverrrideIPodMusicOff : CommonConst::iOverrrideIPodMusicOn);
  Preferences::Save();
  Toast(Localize(isOn ? Message::OPTION_OTHER_AUDIO_ON : Message::OPTION_OTHER_AUDIO_OFF));
}

void OptionController::OnValueChangedAdvMuteSetting(bool isOn) {
  PlayConfirm();
  // The toggle means muted while the key means voice on, so on stores iAdvVoiceOff. createViewData
  // reads it the same way round.
  Preferences::SetInt(PrefStoreKey::AdvVoiceOn, isOn ? CommonConst::iAdvVoiceOff : CommonConst::iAdvVoiceOn);
  Preferences::Save();
  Toast(Localize(isOn ? Message::OPTION_ADV_MUTE_ON : Message::OPTION_ADV_MUTE_OFF));
}

// Cut-ins: the two first toggles exclude each other. Turning one on turns the other off, whose change stores 0 and,
// since the first is on, shows nothing.

void OptionController::OnValueChangedShowedCutinSkillSkip(bool isOn) {
  PlayConfirm();
  Preferences::SetInt(PrefStoreKey::OptionShowedCutinSkillSkip,
                      isOn ? CommonConst::iOptionShowedCutinSkillSkipOn : CommonConst::iOptionShowedCutinSkillSkipOff);
  Preferences::Save();
  if (isOn) {
    Toast(Localize(Message::OPTION_SHOWED_SKILL_SKIP_ON));
    // This has to be the ordinary SetOn, as the other toggle's change handler is what stores its
    // off state. Example: with "all" on, turning "showed" on stores it and gives its message; then
    // "all" goes off, stores off and, finding "showed" on, gives no second message.
    view->toggleAllCutinSkillSkip->SetOn(false);
  } else if (!view->toggleAllCutinSkillSkip->IsOn()) {
    // Reached when the player turns this toggle off himself while the other is off as well, so the
    // message tells that no skipping of either kind is left.
    Toast(Localize(Message::OPTION_SHOWED_SKILL_SKIP_OFF));
  }
}

void OptionController::OnValueChangedAllCutinSkillSkip(bool isOn) {
  PlayConfirm();
  Preferences::SetInt(PrefStoreKey::OptionAllCutinSkillSkip,
                      isOn ? CommonConst::iOptionAllCutinSkillSkipOn : CommonConst::iOptionAllCutinSkillSkipOff);
  Preferences::Save();
  if (isOn) {
    Toast(Localize(Message::OPTION_ALL_SKILL_SKIP_ON));
    // Mirror of the handler above. The chain ends after one step, since a handler called with
    // false does not change the other toggle.
    view->toggleShowedCutinSkillSkip->SetOn(false);
  } else if (!view->toggleShowedCutinSkillSkip->IsOn()) {
    Toast(Localize(Message::OPTION_ALL_SKILL_SKIP_OFF));
  }
}

void OptionController::OnValueChangedArenaSkillSkip(bool isOn) {
  PlayConfirm();
  Preferences::SetInt(PrefStoreKey::OptionArenaSkillSkip,
                      isOn ? CommonConst::iOptionArenaSkillSkipOn : CommonConst::iOptionArenaSkillSkipOff);
  Preferences::Save();
  Toast(Localize(isOn ? Message::OPTION_ARENA_SKILL_SKIP_ON : Message::OPTION_ARENA_SKILL_SKIP_OFF));
}

void OptionController::OnValueChangedAdventBattleSkillSkip(bool isOn) {
  PlayConfirm();
  Preferences::SetInt(PrefStoreKey::OptionAdventBattleSkillSkip, isOn ? CommonConst::iOptionAdventBattleSkillSkipOn
                                                                      : CommonConst::iOptionAdventBattleSkillSkipOff);
  Preferences::Save();
  Toast(Localize(isOn ? Message::OPTION_ADVENT_BATTLE_SKILL_SKIP_ON : Message::OPTION_ADVENT_BATTLE_SKILL_SKIP_OFF));
}

// Notifications. The point's name goes into the text as it is.

void OptionController::ChangePointNotification(void (*set)(bool), bool isOn, const char* pointName) {
  // set is a plain function pointer, so the callers' lambdas cannot capture anything; they fetch
  // the notification manager when they are called. The two texts must have a place for the point's
  // name.
  PlayConfirm();
  set(isOn);
  Toast(Format(Localize(isOn ? Message::OPTION_NOTIFY_RECOVER_POINT_ON : Message::OPTION_NOTIFY_RECOVER_POINT_OFF),
               pointName));
}

void OptionController::OnValueChangedNotifyApIsFull(bool isOn) {
  ChangePointNotification([](bool on) { NotificationManager::Instance()->SetNotifyWhenApIsFull(on); }, isOn,
                          CommonConst::AP_NAME);
}
void OptionController::OnValueChangedNotifyEpIsFull(bool isOn) {
  ChangePointNotification([](bool on) { NotificationManager::Instance()->SetNotifyWhenEpIsFull(on); }, isOn,
                          CommonConst::EP_NAME);
}
void OptionController::OnValueChangedNotifyBpIsFull(bool isOn) {
  ChangePointNotification([](bool on) { NotificationManager::Instance()->SetNotifyWhenBpIsFull(on); }, isOn,
                          CommonConst::BP_NAME);
}
void OptionController::OnValueChangedNotifyCpIsFull(bool isOn) {
  ChangePointNotification([](bool on) { NotificationManager::Instance()->SetNotifyWhenCpIsFull(on); }, isOn,
                          CommonConst::CP_NAME);
}
void OptionController::OnValueChangedNotifyFpIsFull(bool isOn) {
  ChangePointNotification([](bool on) { NotificationManager::Instance()->SetNotifyWhenFpIsFull(on); }, isOn,
                          CommonConst::FP_NAME);
}

void OptionController::OnValueChangedNotifyInformation(bool isOn) {
  PlayConfirm();
  // Does not go through ChangePointNotification, because these texts have no point name to fill
  // in.
  NotificationManager::Instance()->SetNotifyInformation(isOn);
  Toast(Localize(isOn ? Message::OPTION_NOTIFY_INFOMATION_ON : Message::OPTION_NOTIFY_INFOMATION_OFF));
}

void OptionController::OnValueChangeVibrationBattleIsOver(bool isOn) {
  PlayConfirm();
  VibrationManager::Instance()->SetVibrateWhenBattleIsOver(isOn);
  Toast(Localize(isOn ? Message::OPTION_BATTLE_IS_OVER_ON : Message::OPTION_BATTLE_IS_OVER_OFF));
}

// Automatic favourite marking: the server keeps it.

Ref<UiToggle> OptionController::ToggleOf(bool CardProtectionSettings::* flag) const {
  using S = CardProtectionSettings;
  // Ties each protection flag to the toggle that shows it, using the pointer to member as the key.
  // A new flag needs a row here: without it the result is an empty reference, and a save can no
  // longer correct the toggle.
  const std::pair<bool S::*, Ref<UiToggle>> toggles[] = {
      {&S::isProtectedVeltraneRare3, view->toggleThreeStarredVeltrane},
      {&S::isProtectedVeltraneRare4, view->toggleFourStarredVeltrane},
      {&S::isProtectedVeltraneRare5, view->toggleFiveStarredVeltrane},
      {&S::isProtectedVeltraneRare6, view->toggleSixStarredVeltrane},
      {&S::isProtectedZederirRare3, view->toggleThreeStarredZederir},
      {&S::isProtectedZederirRare4, view->toggleFourStarredZederir},
      {&S::isProtectedZederirRare5, view->toggleFiveStarredZederir},
      {&S::isProtectedMaterial, view->toggleMaterialInclusive},
  };
  for (const auto& [member, toggle] : toggles) {
    if (member == flag) return toggle;
  }
  return {};
}

void OptionController::ChangeProtection(bool CardProtectionSettings::* flag, bool isOn, const char* kind,
                                        const char* star) {
  // The flag is changed in the controller's copy before saving, because the request is built from
  // that copy. With no settings loaded the tap ends here, so defaults that were merely displayed
  // are not sent as the player's choice.
  PlayConfirm();
  if (!cardProtectionSettings) return;
  (*cardProtectionSettings).*flag = isOn;
  saveCardProtectionSettings(flag, kind, star, ToggleOf(flag));
}

// A failed save hides the indicator and sets the toggle back to what the server keeps, without change handling.
void OptionController::saveCardProtectionSettings(bool CardProtectionSettings::* flag, const char* kind,
                                                  const char* star, const Ref<UiToggle>& toggle) {
  if (!cardProtectionSettings) return RetryManager::Instance()->ShowDefaultNetworkErrorDialog();
  // The request carries the full set, not just the changed flag: one tap on five-star gear sends
  // four gear entries, three support entries and the material flag.
  const CardProtectionSettings& wanted = *cardProtectionSettings;
  CardProtectionConfigReq request;
  request.gearCard = {Entry(3, wanted.isProtectedVeltraneRare3), Entry(4, wanted.isProtectedVeltraneRare4),
                      Entry(5, wanted.isProtectedVeltraneRare5), Entry(6, wanted.isProtectedVeltraneRare6)};
  request.supportCard = {Entry(3, wanted.isProtectedZederirRare3), Entry(4, wanted.isProtectedZederirRare4),
                         Entry(5, wanted.isProtectedZederirRare5)};
  request.materialCard = MakeShared<MaterialProtectionData>(MaterialProtectionData{wanted.isProtectedMaterial});
  // The flag already holds the new value, so the old one is its opposite: a toggle just turned on
  // gives wanted.*flag = true and wasOn = false. Calling this without changing the flag first
  // would make a failure restore the wrong state.
  const bool wasOn = !(wanted.*flag);
  PopupManager::Instance()->SetActiveMiniLoading(true);
  // Both kinds of failure use this, so the indicator, the stored flag and the toggle go back
  // together. The values are captured by copy because the answer comes after this method has
  // returned.
  const auto restore = [this, flag, toggle, wasOn] {
    PopupManager::Instance()->SetActiveMiniLoading(false);
    if (cardProtectionSettings) (*cardProtectionSettings).*flag = wasOn;
    if (toggle) toggle->SetOnSilently(wasOn);
  };
  OptionApi::SetCardProtectionConfig(
      request, Guard([this, flag, kind, star, toggle](const Shared<CardProtectionConfigRes>& res) {
        PopupManager::Instance()->SetActiveMiniLoading(false);
        // The server's answer replaces the whole local copy, so the next request starts from what
        // the server accepted. On the screen just the tapped toggle is compared with it.
        cardProtectionSettings = CardProtectionSettings::From(*res);
        const bool isOn = (*cardProtectionSettings).*flag;
        // If the server kept another value than the one asked for, the toggle follows the server,
        // silently, so that the correction does not start another save. The message below uses the
        // same value.
        if (toggle && toggle->IsOn() != isOn) toggle->SetOnSilently(isOn);
        // Material cards have a text of their own, without a kind or a number of stars.
        if (flag == &CardProtectionSettings::isProtectedMaterial)
          return Toast(
              Localize(isOn ? Message::OPTION_FAVORITE_AUTO_MATRIAL_ON : Message::OPTION_FAVORITE_AUTO_MATRIAL_OFF));
        Toast(Format(
            Localize(isOn ? Message::OPTION_FAVORITE_AUTO_PROTECTION_ON : Message::OPTION_FAVORITE_AUTO_PROTECTION_OFF),
            kind, star));
      }),
      Guard([restore](const Errors& errors) {
        restore();
        // An answer with errors shows the reason of the first one; with an empty list the toggle
        // goes back without a message.
        if (!errors.empty()) Toast(errors.front()->reason);
      }),
      Guard([restore](const ApiCall& call, const TelmoHttpException& exception) {
        // Here the call itself failed, so there is no reason from the server to show and the
        // general network dialog is used.
        restore();
        RetryManager::Instance()->ShowDefaultNetworkErrorDialog();
      }));
}

// The Veltrane flags travel as gearCard entries, while their message uses the character name. The
// flag and the star text must name the same rarity, because nothing checks one against the other.
void OptionController::OnValueChangedThreeStarredVeltrane(bool isOn) {
  ChangeProtection(&CardProtectionSettings::isProtectedVeltraneRare3, isOn, Message::OPTION_FAVORITE_CHARACTER_NAME,
                   Message::OPTION_FAVORITE_THREE_STAR);
}
void OptionController::OnValueChangedFourStarredVeltrane(bool isOn) {
  ChangeProtection(&CardProtectionSettings::isProtectedVeltraneRare4, isOn, Message::OPTION_FAVORITE_CHARACTER_NAME,
                   Message::OPTION_FAVORITE_FOUR_STAR);
}
void OptionController::OnValueChangedFiveStarredVeltrane(bool isOn) {
  ChangeProtection(&CardProtectionSettings::isProtectedVeltraneRare5, isOn, Message::OPTION_FAVORITE_CHARACTER_NAME,
                   Message::OPTION_FAVORITE_FIVE_STAR);
}
void OptionController::OnValueChangedSixStarredVeltrane(bool isOn) {
  ChangeProtection(&CardProtectionSettings::isProtectedVeltraneRare6, isOn, Message::OPTION_FAVORITE_CHARACTER_NAME,
                   Message::OPTION_FAVORITE_SIX_STAR);
}
// The Zederir flags travel as supportCard entries, for rarities 3 to 5, and their message uses the
// magic item name.
void OptionController::OnValueChangedThreeStarredZederir(bool isOn) {
  ChangeProtection(&CardProtectionSettings::isProtectedZederirRare3, isOn, Message::OPTION_FAVORITE_MAGIC_ITEM_NAME,
                   Message::OPTION_FAVORITE_THREE_STAR);
}
void OptionController::OnValueChangedFourStarredZederir(bool isOn) {
  ChangeProtection(&CardProtectionSettings::isProtectedZederirRare4, isOn, Message::OPTION_FAVORITE_MAGIC_ITEM_NAME,
                   Message::OPTION_FAVORITE_FOUR_STAR);
}
void OptionController::OnValueChangedFiveStarredZederir(bool isOn) {
  ChangeProtection(&CardProtectionSettings::isProtectedZederirRare5, isOn, Message::OPTION_FAVORITE_MAGIC_ITEM_NAME,
                   Message::OPTION_FAVORITE_FIVE_STAR);
}
void OptionController::OnValueChangedMaterialInclusive(bool isOn) {
  ChangeProtection(&CardProtectionSettings::isProtectedMaterial, isOn, "", "");
}

// Cache.

void OptionController::OnClickCacheClear() { StartRoutine(cacheClear()); }

Routine OptionController::cacheClear() {
  // Waits for the clearing to end before reporting it, since the popup that follows leads to a
  // restart.
  co_await LumoShell::Instance()->ClearCacheAtOnline();
  view->OnCompleteCacheClear();
}

// Last step of the cache chain, called from the completion popup.
void OptionController::OnClickAppRestart() { LumoShell::Instance()->RestartAppFromSplashScene(); }

}  // namespace Lumo
