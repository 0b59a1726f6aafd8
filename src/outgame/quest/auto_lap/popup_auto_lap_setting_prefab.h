// The party screen's popup that sets up an automatic repetition: how many laps, and how many AP items to spend.
#pragma once

#include "engine/ui/node.h"

namespace Lumo {

class ButtonExt;
class UiSlider;
class UiToggle;

struct PopupAutoLapSettingData {
  int nowAp = 0;
  int itemRecoverAp = 0;  // what one item gives
  int apItemNum = 0;
  int useAp = 0;  // of one lap
  Callback<> OnClickAutoLapButton;
  bool canChallengeBattle = false;  // greys the start button, which still works
};

struct PopupAutoLapSettingBlockData {
  int sliderMaxValue = 0;
  int sliderNowValue = 0;
  Callback<void(int)> onChangeSliderAction;
  Callback<void(bool)> onChangeToggleAction;
  bool isOnToggle = false;
};

// A number with a slider and step buttons, pinned to 0 while its toggle is off.
class PopupAutoLapSettingBlock : public Component {
 public:
  ui::Node Layout();
  void SetUI(const PopupAutoLapSettingBlockData& data);
  // Only while the toggle is on.
  void SetSliderMaxValue(int max);

  Ref<UiText> textToggle;

 private:
  void OnChangeSlider();
  void OnChangeToggle();
  void Step(int by);
  void UpdateButtons();
  int Value() const;

  Ref<UiSlider> slider;
  Ref<UiText> textSliderHandleValue;
  Ref<UiImage> imageMinusButton, imagePlusButton, imageMaxButton;
  Ref<ButtonExt> buttonExtMinus, buttonExtPlus, buttonExtMax;
  Color colorButtonMask;
  Ref<UiToggle> toggle;
  int sliderMaxValue = 0;
  Callback<void(int)> onChangeSlider;
  Callback<void(bool)> onChangeToggle;
};

class PopupAutoLapSettingPrefab : public Component {
 public:
  ui::Node Layout();
  void SetUI(const PopupAutoLapSettingData& data);
  // The popup's close action.
  void SaveAutoLapSetting() const;

  int GetMaxLapsNum() const;
  int GetSetttingAutoLapNum() const { return isSetLaps ? settingAutoLapNum : GetMaxLapsNum(); }
  int GetConsumptionAp() const { return GetSetttingAutoLapNum() * settingData.useAp; }
  int GetRecoverAp() const { return isAutoUse ? settingData.itemRecoverAp * useRecoverApItemNum : 0; }

 private:
  void OnChangeLapSlider(int value);
  void OnChangeLapToggle(bool isOn);
  void OnChangeItemSlider(int value);
  void OnChangeItemToggle(bool isOn);
  void OnClickAutoLapButton();
  void ShowTotals();

  Ref<PopupAutoLapSettingBlock> blockAutoLap, blockAutoUseApItem;
  Ref<UiText> textConsumptionAp, textLapNum, textUseAp;
  Ref<UiImage> imageAutoLapButton;
  PopupAutoLapSettingData settingData;
  int settingAutoLapNum = 0;
  int useRecoverApItemNum = 0;
  bool isSetLaps = false;
  bool isAutoUse = false;
};

}  // namespace Lumo
