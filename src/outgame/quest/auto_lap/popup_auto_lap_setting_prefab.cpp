/*
 * Ties two slider blocks to one set of totals. A block reports its slider and toggle through
 * callbacks; the popup stores them, works out how many laps the AP and the items pay for and shows
 * the totals. That maximum limits the lap slider, so changes run from the item block to the lap
 * block and not back.
 */
#include "outgame/quest/auto_lap/popup_auto_lap_setting_prefab.h"

#include "base/format.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_logic.h"
#include "engine/ui/controls.h"
#include "outgame/quest/auto_lap/auto_lap_logic.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/widget/button_ext.h"

namespace Lumo {

void PopupAutoLapSettingBlock::SetUI(const PopupAutoLapSettingBlockData& data) {
  onChangeSlider = data.onChangeSliderAction;
  onChangeToggle = data.onChangeToggleAction;
  sliderMaxValue = data.sliderMaxValue;
  // The handlers are called by hand after the silent change, so that the popup gets the state in
  // any case. The value comes last because the range for it must be in place first.
  toggle->SetOnSilently(data.isOnToggle);
  OnChangeSlider();
  OnChangeToggle();
  slider->SetValue(static_cast<float>(data.sliderNowValue));
}

void PopupAutoLapSettingBlock::SetSliderMaxValue(int max) {
  // Remembered while the toggle is off too, so that switching it on offers what can be paid for by then.
  sliderMaxValue = max;
  if (!toggle->IsOn()) return;
  // Lowers the value before the range, so that the popup hears of it through the slider: with 8
  // chosen and a new maximum of 5, it is told 5.
  if (Value() > max) slider->SetValue(static_cast<float>(max));
  slider->SetRange(0, static_cast<float>(max));
  UpdateButtons();
}

int PopupAutoLapSettingBlock::Value() const { return ToInt(slider->Value()); }

void PopupAutoLapSettingBlock::OnChangeSlider() {
  UpdateButtons();
  onChangeSlider(Value());
}

void PopupAutoLapSettingBlock::OnChangeToggle() {
  // Switching off discards the number: after 6, off and on again, the slider stands at 0 with the
  // full range open.
  if (!toggle->IsOn()) slider->SetValue(0);
  slider->SetRange(0, toggle->IsOn() ? static_cast<float>(sliderMaxValue) : 0);
  onChangeToggle(toggle->IsOn());
  UpdateButtons();
}

void PopupAutoLapSettingBlock::Step(int by) { slider->SetValue(static_cast<float>(Value() + by)); }

void PopupAutoLapSettingBlock::UpdateButtons() {
  const auto light = [this](UiImage& image, ButtonExt& feedback, bool isActive) {
    image.color = isActive ? Color() : colorButtonMask;
    feedback.SetActiveMaterial(isActive);
  };
  textSliderHandleValue->SetText(ToText(Value()));
  light(*imageMinusButton, *buttonExtMinus, slider->Value() > slider->MinValue());
  light(*imagePlusButton, *buttonExtPlus, slider->Value() < slider->MaxValue());
  light(*imageMaxButton, *buttonExtMax, slider->Value() < slider->MaxValue());
}

void PopupAutoLapSettingPrefab::SetUI(const PopupAutoLapSettingData& data) {
  // Stored before the blocks are set up, since their callbacks run at once and read it.
  settingData = data;
  settingData.apItemNum = std::min(data.apItemNum, AutoLapUI::AUTO_LAP_MAX_USE_AP_ITEM);
  const AutoLapSaveData saved = *PlayerMng::Instance()->AutoLapDataLsd.Value;
  isSetLaps = saved.IsSettingLapsNum;
  isAutoUse = saved.IsAutoUseApItem;
  textUseAp->SetText(ToText(data.useAp));
  CardLogic::updateButtonAlpha(imageAutoLapButton, data.canChallengeBattle);

  using Self = PopupAutoLapSettingPrefab;
  // The item block goes first: its callbacks fill in useRecoverApItemNum, which GetMaxLapsNum
  // needs for the lap block.
  blockAutoUseApItem->SetUI({settingData.apItemNum, saved.SettingAutoUseApItemNum,
                             Method(this, &Self::OnChangeItemSlider), Method(this, &Self::OnChangeItemToggle),
                             saved.IsAutoUseApItem});
  blockAutoLap->SetUI({GetMaxLapsNum(), saved.SettingAutoLapNum, Method(this, &Self::OnChangeLapSlider),
                       Method(this, &Self::OnChangeLapToggle), saved.IsSettingLapsNum});
}

int PopupAutoLapSettingPrefab::GetMaxLapsNum() const {
  // 30 AP plus 2 items of 50 at 20 AP a lap: 130 / 20 gives 6 laps, if the cap allows.
  return AutoLapLogic::LapsFor(settingData.nowAp + GetRecoverAp(), settingData.useAp);
}

void PopupAutoLapSettingPrefab::OnChangeLapSlider(int value) {
  settingAutoLapNum = value;
  ShowTotals();
}

void PopupAutoLapSettingPrefab::OnChangeLapToggle(bool isOn) {
  isSetLaps = isOn;
  ShowTotals();
}

void PopupAutoLapSettingPrefab::OnChangeItemSlider(int value) {
  useRecoverApItemNum = value;
  blockAutoLap->SetSliderMaxValue(GetMaxLapsNum());
  // Needed even after the new maximum: with the lap toggle off the lap block reports nothing, yet
  // the totals then use that maximum.
  ShowTotals();
}

void PopupAutoLapSettingPrefab::OnChangeItemToggle(bool isOn) {
  isAutoUse = isOn;
  if (!isOn) blockAutoLap->SetSliderMaxValue(GetMaxLapsNum());
}

void PopupAutoLapSettingPrefab::ShowTotals() {
  textConsumptionAp->SetText(ToText(GetConsumptionAp()));
  textLapNum->SetText(ToText(GetSetttingAutoLapNum()));
}

void PopupAutoLapSettingPrefab::OnClickAutoLapButton() {
  if (GetSetttingAutoLapNum() != 0) return settingData.OnClickAutoLapButton();
  AlertMessageManager::Instance()->Show(Localize(AutoLapUI::AUTO_LAP_LAPS_NUM_ZERO_ALERT_MESSAGE));
}

void PopupAutoLapSettingPrefab::SaveAutoLapSetting() const {
  auto& entry = PlayerMng::Instance()->AutoLapDataLsd;
  // The laps to run, while SettingAutoLapNum keeps the slider's number: with the lap toggle off
  // and AP for 6 laps, the entry gets 6 here and 0 there.
  entry.Value->AutoLapNum = GetSetttingAutoLapNum();
  entry.Value->IsSettingLapsNum = isSetLaps;
  entry.Value->IsAutoUseApItem = isAutoUse;
  entry.Value->SettingAutoLapNum = settingAutoLapNum;
  entry.Value->SettingAutoUseApItemNum = useRecoverApItemNum;
  entry.Save();
}

}  // namespace Lumo
