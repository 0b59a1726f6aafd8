/*
 * Drives the touch mask and passes spinner and cover calls on to PopupMiniLoading. A single handle
 * holds the mask's delayed hiding, so the methods here stop the old delay before they start
 * another.
 */
#include "screen/overlay/filter_manager.h"

#include "screen/overlay/popup_mini_loading.h"

namespace Lumo {
namespace {

Routine Delay(float seconds, Callback<> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void FilterManager::CanvasFilterView(bool value, float autoCloseTime, Callback<> onClose) {
  maskImage->SetActive(value);
  // Without this, the timer of an earlier call could hide a mask that has just been shown again.
  // The onClose of a stopped delay does not run.
  StopDelay();
  if (!value || autoCloseTime <= 0) return;
  DelayMethod(autoCloseTime, Guard([this, onClose] {
                maskImage->SetActive(false);
                onClose();
              }));
}

void FilterManager::OffCanvasFilterDelayEndFrame() {
  StopDelay();
  DelayMethod(0.01f, Guard([this] { maskImage->SetActive(false); }));
}

void FilterManager::DelayMethod(float waitTime, Callback<> action) {
  delayCoroutine = StartRoutine(Delay(waitTime, std::move(action)));
}

void FilterManager::StopDelay() { std::exchange(delayCoroutine, nullptr).Stop(); }

void FilterManager::SetActiveMiniLoading(bool isActive) { miniLoading->SetActiveMiniLoading(isActive); }

void FilterManager::SetWaiting(bool isWaiting) {
  // The five seconds free only the mask; the spinner stays until it is switched off.
  CanvasFilterView(isWaiting, 5);
  SetActiveMiniLoading(isWaiting);
}

void FilterManager::SetActiveCover(bool isActive) { miniLoading->SetActiveCover(isActive); }

bool FilterManager::IsActiveMiniLoading() const { return miniLoading->IsActiveMiniLoading(); }

int FilterManager::MiniLoadingChanges() const { return miniLoading->Changes(); }

}  // namespace Lumo
