/*
 * Lets the player pick one attribute and one category, and turns the stored choice into toggles,
 * an icon and filter names. Init loads the stored option and makes the category toggles, and has
 * to come before the other steps, since SetUI does nothing without it. A choice is held as two
 * indexes into the toggle lists, with NoSelectNum for none. Saving reads the indexes back from the
 * toggles, stores them and then calls onSaved.
 */
#include "outgame/raid/raid_top_popup_filter.h"

#include "base/format.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/save/player_mng.h"
#include "engine/ui/controls.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/widgets.h"

namespace Lumo {

// The stored option and the icon are refreshed on every call, but the toggles are made only on the
// first; categories passed later have no effect.
void RaidTopPopupFilter::Init(const std::vector<std::string>& categories) {
  lsd = PlayerMng::Instance()->RaidFilterOptionLsd.Value;
  if (!isInit) {
    try {
      for (const std::string& category : categories) tglSortList2.push_back(MakeCategoryToggle(category));
    } catch (const std::exception& error) {
      Debug::LogError(std::string("マルチバトルのフィルタ生成に例外が発生しました。") + error.what());
    }
    // Set even after an exception, so a later call does not make the same toggles a second time.
    isInit = true;
  }
  SetFilterIcon(lsd->filterAttr);
}

Ref<UiToggle> RaidTopPopupFilter::MakeCategoryToggle(const std::string& category) {
  const auto toggle = Instantiate<UiToggle>(ui::Chip(category).Size(180, 48), tglNotAttrGroupObject);
  toggle->SetGroup(tglNotAttrGroupObject->GetComponent<UiToggleGroup>());
  // Labels and toggles are added in the same order, so one index serves both lists;
  // GetSortIndexName relies on this.
  categoryLabels.push_back(category);
  return toggle;
}

void RaidTopPopupFilter::SetUI() {
  if (!isInit) return;
  const auto bind = [this](const Ref<UiToggle>& toggle) {
    // SetUI can run many times on the same toggles. Without the clearing, each run would add
    // another handler and the sound would play more than once.
    toggle->onValueChanged.Clear();
    toggle->onValueChanged.Add(Method(this, &RaidTopPopupFilter::onChangeToggle));
  };
  for (const auto& toggle : tglSortList) bind(toggle);
  for (const auto& toggle : tglSortList2) bind(toggle);
  // The categories change with the masters: an index that names no toggle any more counts as none.
  const int attr = Valid(lsd->filterAttr, tglSortList.size());
  const int other = Valid(lsd->filterOther, tglSortList2.size());
  if (attr != NoSelectNum) tglSortList[attr]->SetOnSilently(true);
  if (other != NoSelectNum) tglSortList2[other]->SetOnSilently(true);
  setAllButton(attr == NoSelectNum && other == NoSelectNum);
}

void RaidTopPopupFilter::setAllButton(bool b) {
  isActiveAll = b;
  buttonAllOn->SetActive(b);
  buttonAllOff->SetActive(!b);
}

bool RaidTopPopupFilter::AnyOn() const {
  const auto on = [](const Ref<UiToggle>& toggle) { return toggle->IsOn(); };
  return std::ranges::any_of(tglSortList, on) || std::ranges::any_of(tglSortList2, on);
}

// Keeps the "all" button in step with the toggles: on when none is on, off as soon as one is. It
// acts only on a change, not on every frame.
void RaidTopPopupFilter::OnFrame() {
  if (!isActiveAll && !AnyOn()) setAllButton(true);
  if (isActiveAll && AnyOn()) setAllButton(false);
}

void RaidTopPopupFilter::onClickAllOn() { SeCallLogic::PlaySeCommonConfirm(); }

void RaidTopPopupFilter::onClickAllOff() {
  SeCallLogic::PlaySeCommonConfirm();
  for (const auto& toggle : tglSortList) toggle->SetOnSilently(false);
  for (const auto& toggle : tglSortList2) toggle->SetOnSilently(false);
  lsd->filterAttr = NoSelectNum;
  lsd->filterOther = NoSelectNum;
  setAllButton(true);
}

void RaidTopPopupFilter::onChangeToggle(bool isOn) {
  if (isOn) {
    SeCallLogic::PlaySeCommonConfirm();
  } else {
    MdwSoundMng::Instance()->PlaySe("common", "se_cancel");
  }
}

// Gives the lowest index that is on, or NoSelectNum when none is.
int RaidTopPopupFilter::FirstOn(const std::vector<Ref<UiToggle>>& toggles) {
  for (size_t index = 0; index < toggles.size(); ++index)
    if (toggles[index]->IsOn()) return static_cast<int>(index);
  return NoSelectNum;
}

void RaidTopPopupFilter::OnClickSaveButton() {
  SeCallLogic::PlaySeCommonConfirm();
  lsd->filterAttr = FirstOn(tglSortList);
  lsd->filterOther = FirstOn(tglSortList2);
  PlayerMng::Instance()->RaidFilterOptionLsd.Save();
  SetFilterIcon(lsd->filterAttr);
  // Comes last, so that the handler already finds the new choice stored.
  onSaved();
}

// Before Init there is no option yet, which counts as no choice.
int RaidTopPopupFilter::GetSortIndex() const { return lsd ? lsd->filterAttr : NoSelectNum; }

void RaidTopPopupFilter::SetFilterIcon(int index) {
  // NoSelectNum equals no icon's index, so it hides them all.
  for (size_t icon = 0; icon < filterIcons.size(); ++icon)
    filterIcons[icon]->SetActive(static_cast<int>(icon) == index);
}

RaidTopPopupFilter::ClassFilterData RaidTopPopupFilter::GetSortIndexName() {
  ClassFilterData data;
  // Before Init the answer is the default, "ALL" for both the name and the category list.
  if (!isInit) return data;
  try {
    const int attr = Valid(lsd->filterAttr, tglSortList.size());
    const int other = Valid(lsd->filterOther, categoryLabels.size());
    // Toggles count from 0 and attributes from 1, so the toggle at index 2 stands for attribute 3.
    const std::string attrLabel = attr == NoSelectNum ? "" : CommonConst::GetAttributeString(attr + 1);
    const std::string categoryLabel = other == NoSelectNum ? "" : categoryLabels.at(other);
    if (attr != NoSelectNum && other != NoSelectNum) {
      data.filterName = Format("{0}・{1}", attrLabel, categoryLabel);
    } else if (other != NoSelectNum) {
      data.filterName = categoryLabel;
    } else if (attr != NoSelectNum) {
      data.filterName = attrLabel;
    }
    // The list has three places in a fixed order, and a part that is not chosen is an empty
    // string. With no choice at all it is "ALL" and two empty strings, while the name keeps its
    // default "ALL".
    data.filterCategory = {"ALL", attrLabel, categoryLabel};
  } catch (const std::exception& error) {
    Debug::LogError(std::string("マルチバトルのテキスト生成に例外が発生しました。") + error.what());
  }
  return data;
}

}  // namespace Lumo
