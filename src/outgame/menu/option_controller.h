// The scene "Option": sound volumes and mutes, the conversation voice, notifications, the vibration at a battle's end,
// the skipping of special-skill cut-ins, the resolution, an adult's spending confirmation, the automatic favourite
// marking of new cards (kept by the server) and the cache clear. Every change takes effect and is stored at once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/pointer.h"
#include "screen/scene/base_controller.h"
#include "theme/palette.h"

namespace Lumo {

// The view and the controller hold a Ref to each other, so the controller has to be announced
// before the view is defined.
class OptionController;
class PurchasePlayKitAlert;
class UiSlider;
class UiToggle;
struct CardProtectionConfigRes;

struct OptionTransitonData : BaseInitialData {
  std::string SampleInitalData;
};

// Tells when the player lets go of a volume slider.
class OptionSliderRelease : public Component, public PressHandler {
 public:
  // Set by OptionView::Layout for each volume slider. It carries no value: the position itself
  // arrives separately through the slider's OnSlide.
  Callback<> onRelease;
  void OnPointerUp(const PointerEvent&) override { onRelease(); }
};

class OptionTabView : public Component {
 public:
  void SetUI(bool isOn);

  Ref<UiText> label;  // the tab's own, found on first use
  // By default both outlines are the same colour, so only the text colour tells a chosen tab from
  // the others.
  Color onText = Palette::Text, onOutline = Palette::Outline, offText = Palette::Muted, offOutline = Palette::Outline;
};

class OptionView : public Component {
 public:
  // A plain snapshot of the settings: createViewData returns one and SetUI takes one, so
  // everything the page shows at the start can pass through here.
  struct ClassOptionData {
    // Volumes are fractions here, while the sliders count whole steps from 0 to 10.
    float fBgmVolume = 0, fSeVolume = 0, fVoiceVolume = 0;
    bool isMuteBgm = false, isMuteSe = false, isMuteVoice = false;
    // isHighResolution has the opposite sense of its switch, which is labelled for low quality:
    // true here means the switch is off.
    bool isOtherAudioEnable = false, isAdvVoiceMute = false, isHighResolution = true;
    bool isNotifyApIsFull = false, isNotifyEpIsFull = false, isNotifyBpIsFull = false, isNotifyCpIsFull = false,
         isNotifyFpIsFull = false, isNotifyInformation = false, isVibrationBattleIsOver = false;
    // The defaults are all off, unlike CardProtectionSettings, where the highest rarities start
    // on. A field left unfilled therefore shows an unmarked switch.
    bool isProtectGearRare3 = false, isProtectGearRare4 = false, isProtectGearRare5 = false, isProtectGearRare6 = false;
    bool isProtectSupportRare3 = false, isProtectSupportRare4 = false, isProtectSupportRare5 = false;
    bool isProtectMaterial = false;
    bool isShowedCutinSkillSkip = false, isAllCutinSkillSkip = false, isPurchaseAlert = false;
    bool isArenaSkillSkip = false, isAdventBattleSkillSkip = false;
  };

  ui::Node Layout();
  void SetUI(const ClassOptionData& data);
  // Layout calls this only for the tab that turns on, so a change of tabs gives one call, not two.
  // It gets no argument telling which tab that is.
  void ChanegCategoryTab();
  void SetPurchaseAlertLimitBox(bool isShown);
  void OnClickCacheDelete();
  void OnValueChangedResolution(bool isLow);
  // Takes the switch itself instead of its new state; the layout drops the reported bool and
  // passes togglePurchaseAlert.
  void OnValueChangedSaveMoneyMessage(const Ref<UiToggle>& toggle);
  void OnCompleteCacheClear();

  // Set by OptionController::Layout once the view is built. The forwarding handlers dereference
  // it, so it must be set before isInteractive becomes true.
  Ref<OptionController> controller;
  // The three lists run in parallel, in the layout's order: 0 sound, 1 notifications, 2 battle, 3
  // other. A new tab needs its entry at the same index in each.
  std::vector<Ref<UiToggle>> categoryTabs;
  std::vector<Ref<SceneObject>> categoryObjects;
  std::vector<Ref<OptionTabView>> tabViews;
  Ref<UiSlider> sliderBgmVolume, sliderSeVolume, sliderVoiceVolume;
  Ref<UiText> textBgmVolume, textSeVolume, textVoiceVolume;
  Ref<UiToggle> toggleBgmMute, toggleSeMute, toggleVoiceMute;
  // Each wraps a single switch, so the whole row can be handled apart from the toggle inside it.
  Ref<SceneObject> objOtherAudioSetting, objPurchaseAlertLimirBox;
  Ref<UiToggle> toggleOtherAudioSetting, toggleAdvMuteSetting, toggleNotifyApIsFull, toggleNotifyEpIsFull,
      toggleNotifyBpIsFull, toggleNotifyCpIsFull, toggleNotifyFpIsFull, toggleNotifyInformation,
      toggleVibrationBattleIsOver, toggleThreeStarredVeltrane, toggleFourStarredVeltrane, toggleFiveStarredVeltrane,
      toggleSixStarredVeltrane, toggleThreeStarredZederir, toggleFourStarredZederir, toggleFiveStarredZederir,
      toggleMaterialInclusive, toggleShowedCutinSkillSkip, toggleAllCutinSkillSkip, togglePurchaseAlert,
      toggleResolutionSetting, toggleArenaSkillSkip, toggleAdventBattleSkillSkip;
  Ref<PurchasePlayKitAlert> purchasePlayKitAlert;
  // While false, the forwarded handlers drop what the controls report. Otherwise a value set by
  // code, such as a slider moved to 7 while filling, would come back as the player's change. The
  // tabs, the resolution, the spending confirmation and the cache clear are not held back by it in
  // the layout.
  bool isInteractive = false;
};

class OptionController : public BaseController {
 public:
  struct SoundCue {
    std::string CueSheetName, CueName;
  };

  // The automatic favourite marking as the server last confirmed it. "Veltrane" are character cards, "Zederir"
  // magic items.
  struct CardProtectionSettings {
    bool isProtectedVeltraneRare3 = false, isProtectedVeltraneRare4 = false, isProtectedVeltraneRare5 = true,
         isProtectedVeltraneRare6 = true;
    bool isProtectedZederirRare3 = false, isProtectedZederirRare4 = false, isProtectedZederirRare5 = true;
    bool isProtectedMaterial = false;

    static CardProtectionSettings From(const CardProtectionConfigRes& response);
  };

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  // The three slider handlers receive the slider's step, 0 to 10, and not a volume from 0 to 1.
  void OnValueChangedBgmVolume(float value);
  void OnValueChangedSeVolume(float value);
  void OnValueChangedVoiceVolume(float value);
  // Empty, but needed: the layout's volume row takes a release handler for each slider, and BGM
  // passes this one.
  void OnPointerUpBgmVolume() {}
  void OnPointerUpSeVolume();
  void OnPointerUpVoiceVolume();
  // The switch handlers share the signature void(bool) because the view passes them as member
  // pointers of that one type.
  void OnValueChangedBgmIsMuted(bool isOn);
  void OnValueChangedSeIsMuted(bool isOn);
  void OnValueChangedVoiceIsMuted(bool isOn);
  void OnClickSoundReset();
  void OnValueChangedOtherAudioSetting(bool isOn);
  void OnValueChangedAdvMuteSetting(bool isOn);
  void OnValueChangedShowedCutinSkillSkip(bool isOn);
  void OnValueChangedAllCutinSkillSkip(bool isOn);
  void OnValueChangedArenaSkillSkip(bool isOn);
  void OnValueChangedAdventBattleSkillSkip(bool isOn);
  void OnValueChangedNotifyApIsFull(bool isOn);
  void OnValueChangedNotifyEpIsFull(bool isOn);
  void OnValueChangedNotifyBpIsFull(bool isOn);
  void OnValueChangedNotifyCpIsFull(bool isOn);
  void OnValueChangedNotifyFpIsFull(bool isOn);
  void OnValueChangedNotifyInformation(bool isOn);
  void OnValueChangeVibrationBattleIsOver(bool isOn);
  // From here to OnValueChangedMaterialInclusive there is one handler for each flag of
  // CardProtectionSettings.
  void OnValueChangedThreeStarredVeltrane(bool isOn);
  void OnValueChangedFourStarredVeltrane(bool isOn);
  void OnValueChangedFiveStarredVeltrane(bool isOn);
  void OnValueChangedSixStarredVeltrane(bool isOn);
  void OnValueChangedThreeStarredZederir(bool isOn);
  void OnValueChangedFourStarredZederir(bool isOn);
  void OnValueChangedFiveStarredZederir(bool isOn);
  void OnValueChangedMaterialInclusive(bool isOn);
  void OnClickCacheClear();
  void OnClickAppRestart();

  // The slider's whole steps for a volume, and the volume of a step: 0.7 shows 7.
  static int SliderStep(float volume);
  static float VolumeOfStep(float step);

  Ref<OptionView> view;
  std::vector<SoundCue> playbackPreviewSeList, playbackPreviewVoiceList;
  bool isAlertSetting = false, showPurchaseAlert = false, isFinAlertLimit = false;
  // Empty means that no settings are held yet, which differs from a default-made value: that one
  // would already claim rarity 5 as protected.
  std::optional<CardProtectionSettings> cardProtectionSettings;

 private:
  Routine setup();
  Routine cacheClear();
  void loadCardProtectionSettings();
  // The member pointer picks the flag, for example
  // &CardProtectionSettings::isProtectedVeltraneRare3, so one body can serve all the rarities.
  void ChangeProtection(bool CardProtectionSettings::* flag, bool isOn, const char* kind, const char* star);
  void saveCardProtectionSettings(bool CardProtectionSettings::* flag, const char* kind, const char* star,
                                  const Ref<UiToggle>& toggle);
  OptionView::ClassOptionData createViewData() const;
  // Takes the slider's step, so 7 stands for a volume of 0.7.
  void ChangeVolume(int category, float step, const Ref<UiText>& label);
  void ChangeMute(int category, bool isOn, const char* on, const char* off);
  // The setter is a plain function pointer: a static function or a lambda without captures fits, a
  // capturing lambda does not.
  void ChangePointNotification(void (*set)(bool), bool isOn, const char* pointName);
  void PlayRandom(const std::vector<SoundCue>& cues, bool isVoice) const;
  Ref<UiToggle> ToggleOf(bool CardProtectionSettings::* flag) const;
};

}  // namespace Lumo
