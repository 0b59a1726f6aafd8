/*
 * Runs the bar at the top of the raid screen: tabs, difficulty, filter, reload and shop. Taps are
 * turned into the callbacks in calls, which must be set before the player can use the bar. The
 * view keeps no separate record of its state: the current tab is the toggle that is on, and the
 * current difficulty is the button that is active.
 */
#include "outgame/raid/raid_top_view.h"

#include "engine/ui/controls.h"
#include "resource/sound/sound_call_logic.h"

namespace Lumo {

using RaidConst::RaidTabType;

bool RaidTopTab::IsOn() const { return tabToggle->IsOn(); }

void RaidTopTab::OnClick() { onClickEvent(tabType); }

// For selecting a tab from code: the toggle is set silently, so that this does not count as a tap.
void RaidTopTab::SetIsOn(bool isOn) { tabToggle->SetOnSilently(isOn); }

// Gives null when no tab has the type, in which case SetTab changes nothing.
Ref<RaidTopTab> RaidTopView::FindTabByType(RaidTabType type) const {
  for (const auto& tab : toggleTabs)
    if (tab->TabType() == type) return tab;
  return nullptr;
}

void RaidTopView::SetTab(RaidTabType type) {
  if (const auto tab = FindTabByType(type)) tab->SetIsOn(true);
}

// The second argument tells a plain change of tab, false, from the reload button, true.
void RaidTopView::OnChangeTab(RaidTabType type) { calls.changeTab(type, false); }

// Asks for the tab that is on now to be loaded again. With no tab on, nothing happens.
void RaidTopView::OnClickReload() {
  for (const auto& tab : toggleTabs) {
    if (tab->IsOn()) {
      calls.changeTab(tab->TabType(), true);
      return;
    }
  }
}

void RaidTopView::SetButtonFilter(int index) {
  // Checked before the buttons are hidden, so an index out of range leaves the current button
  // visible.
  if (index < 0 || static_cast<size_t>(index) >= buttonFilter.size()) return;
  for (const auto& button : buttonFilter) button->SetActive(false);
  buttonFilter[index]->SetActive(true);
}

// Reads the difficulty back from the visible button, falling back to 0, the button for all
// difficulties, when none is active.
int RaidTopView::GetActiveButtonFilter() const {
  for (size_t index = 0; index < buttonFilter.size(); ++index)
    if (buttonFilter[index] && buttonFilter[index]->IsActiveSelf()) return static_cast<int>(index);
  return 0;
}

// Takes the button to switch to, not the one tapped; its position in buttonFilter is the
// difficulty passed on. During the callback the old button is still the active one, so the new
// index has to come from the argument.
void RaidTopView::OnClickButtonFilter(const Ref<SceneObject>& button) {
  const auto found = std::ranges::find(buttonFilter, button);
  if (found == buttonFilter.end()) return;
  const int index = static_cast<int>(found - buttonFilter.begin());
  calls.changeFilter(index);
  SetButtonFilter(index);
}

void RaidTopView::OnClickFilter() {
  PlayConformSE();
  calls.openFilter();
}

void RaidTopView::OnClickShopButton() {
  PlayConformSE();
  calls.openShop();
}

// The badge shows that rewards are waiting, not how many.
void RaidTopView::SetRewardCount(int count) { objRewardCount->SetActive(count > 0); }

void RaidTopView::PlayConformSE() { SeCallLogic::PlaySeCommonConfirm(); }

}  // namespace Lumo
