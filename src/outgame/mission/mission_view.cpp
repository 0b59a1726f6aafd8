/*
 * Runs the page of the mission screen: tab changes and taps go out to the controller, and lists,
 * badges and popups are filled from the data handed in. ChangeCategory raises
 * OnChangeCategoryAction; InitMissionList or InitEventMissionList shows the missions, and BindRow
 * wires the rows of both. Both methods also keep the missions in MissionElementDataList, from
 * which the receive-all button picks. The controller must be set before a row or that button is
 * tapped.
 */
#include "outgame/mission/mission_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/seq.h"
#include "core/debug.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "engine/render/graphic.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_scroll.h"
#include "engine/ui/ui_text.h"
#include "outgame/mission/mission_controller.h"
#include "outgame/mission/mission_receive_popups.h"
#include "resource/loader/image_loader.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/popup/popup_manager.h"
#include "screen/restriction/menu_restriction_controller.h"
#include "screen/scene/scene_task_cleaner.h"
#include "screen/show_picture.h"
#include "screen/widget/button_ext.h"

namespace Lumo {

// ---- Tabs

void MissionCategoryTab::SetUp(int tabCategory, int tabType) {
  category = tabCategory;
  type = tabType;
  toggle = Object()->GetComponentInChildren<UiToggle>();
  numberBadge = Object()->Find("Badge");
  badgeText = numberBadge->GetComponentInChildren<UiText>(true);
  toggle->onValueChanged.Add(Method(this, &MissionCategoryTab::OnToggleValueChange));
}

void MissionCategoryTab::OnToggleValueChange(bool isOn) {
  if (!isOn) return;
  if (IsPlaySE) MissionView::PlayConformSE();
  if (IsExcuteCallback && ToggleTurnOnAction) ToggleTurnOnAction(category, type);
}

// The flags count only while SetOn runs, since OnToggleValueChange reads them from there; both go
// back to true so that the player's next tap sounds and calls back. SetUIInit passes true, false,
// false to light a tab in silence.
void MissionCategoryTab::SetToggleStatus(bool isOn, bool isPlaySE, bool isExcuteCallback) {
  IsPlaySE = isPlaySE;
  IsExcuteCallback = isExcuteCallback;
  toggle->SetOn(isOn);
  IsPlaySE = true;
  IsExcuteCallback = true;
}

void MissionCategoryTab::SetBadgeActivity(bool isActive) { numberBadge->SetActive(isActive); }

void MissionCategoryTab::SetBadgeNumber(int number) { badgeText->SetText(ToText(number)); }

// ---- Banners

void MissionCampaignImagePrefab::SetUI(const std::string& imagePath) {
  if (imagePath.empty()) return;
  ShowPicture(imageBanner, imagePath);
}

// ---- The page

void MissionView::SetUIInit(int category, int type) {
  menuRestrictionController->Initialize();
  for (const auto& tab : missionCategoryTabs) tab->SetToggleTurnOnAction(Method(this, &MissionView::ChangeCategory));
  const auto first = std::ranges::find_if(missionCategoryTabs, [&](const Ref<MissionCategoryTab>& tab) {
    return tab->category == category && tab->type == type;
  });
  // With no tab for the pair, no toggle is set and no change is reported.
  if (first == missionCategoryTabs.end()) return;
  (*first)->SetToggleStatus(true, false, false);
  // The toggle was set with its callback off, so the change is made here, once.
  ChangeCategory((*first)->category, (*first)->type);
}

void MissionView::Init() {
  if (isInit) scrollLoopLogic.Refresh({}, false);
}

void MissionView::ChangeCategory(int category, int type) {
  if (category == SelectedCategory && type == SelectedLimitedType) return;
  // Stored before the event, so that a handler reading the selection sees the new pair.
  SelectedCategory = category;
  SelectedLimitedType = type;
  OnChangeCategoryAction(category, type);
}

void MissionView::BindRow(MissionElementView& row, const ElementData& data) {
  row.SetUI(data, false, false);
  // Rows are recycled and bound again with other data; without clearing, handlers would pile up
  // and one tap would send the same receive twice.
  row.ClearEvent();
  row.OnRecieveBtnAction.Add(Method(this, &MissionView::OnClickRecieveButton));
  row.OnMoveBtnAction.Add(Method(this, &MissionView::OnClickMoveButton));
  row.OnShowCardDetailAction.Add(&MissionView::OnLongTabCardIcon);
  menuRestrictionController->SetMenuRestrictionElement(row.menuRestrictionElementView);
}

void MissionView::InitMissionList(const std::vector<ElementData>& list) {
  objListGroup->SetActive(true);
  eventMissionList->SetActive(false);
  MissionElementDataList = list;
  // exchange marks the list as built and tells whether it already was: the first call goes to
  // Show, which takes BindRow, and later ones to Refresh.
  if (std::exchange(isInit, true)) {
    scrollLoopLogic.Refresh(list, false);
  } else {
    scrollLoopLogic.Show<MissionElementView>(scrolLoop, list, Method(this, &MissionView::BindRow));
  }
  emptyMissionText->SetActive(list.empty());
}

void MissionView::InitEventMissionList(const std::vector<ElementData>& list) {
  eventMissionList->SetActive(true);
  objListGroup->SetActive(false);
  MissionElementDataList = list;
  objEventContent->DestroyChildren();
  eventScroll->SetVerticalPosition(1);
  emptyMissionText->SetActive(list.empty());
  if (list.empty()) return;

  std::vector<ElementData> sorted = list;
  // A higher groupSequence comes first, then cleared missions, then the lower viewSiequence; ties
  // keep their incoming order. As (group, cleared, view), the rows (1, yes, 1), (2, no, 1), (2,
  // yes, 5) come out as (2, yes, 5), (2, no, 1), (1, yes, 1).
  std::ranges::stable_sort(sorted, [](const ElementData& a, const ElementData& b) {
    const auto& x = *a.entity;
    const auto& y = *b.entity;
    if (x.groupSequence != y.groupSequence) return x.groupSequence > y.groupSequence;
    if (x.IsMissionCleared() != y.IsMissionCleared()) return x.IsMissionCleared();
    return x.viewSiequence < y.viewSiequence;
  });
  // Made once per view, so the clean-up is registered once however often the event tab is opened.
  if (!eventImageList) {
    eventImageList = MakeShared<std::vector<std::string>>();
    SceneTaskCleaner::Instance()->Add(Method(this, &MissionView::UnloadPendingBanners));
  }
  const Ref<ImageLoader> loader = ImageLoader::Instance();
  // The callback is set before loading starts and holds its own copy of the sorted missions, as it
  // may run after this method has returned. When LoadImgeFromList returns false, the list is built
  // at once instead.
  loader->SetLoadincFinishCallBack(Guard([this, sorted] { BuildEventList(sorted); }));
  if (!loader->LoadImgeFromList(true)) BuildEventList(sorted);
}

// One banner heads each run of missions with the same picture.
void MissionView::BuildEventList(std::vector<ElementData> sorted) {
  std::string currentKey;
  for (const ElementData& mission : sorted) {
    std::string key = mission.entity->imgKey;
    if (key.empty()) {
      Debug::LogError(
          Format("イベントミッションに画像名設定していない！MissionId = {0}", mission.entity->missionMstId));
      key = kFallbackBanner;
    }
    // Compares with the previous mission only: keys A, A, B, A give banners before the first,
    // third and fourth rows.
    if (key != currentKey) {
      currentKey = key;
      const std::string path = Format("Asset/Image/Mission/{0}.png", key);
      Instantiate<MissionCampaignImagePrefab>(ui::View<MissionCampaignImagePrefab>(), objEventContent)->SetUI(path);
      eventImageList->push_back(path);
    }
    const Ref<MissionElementView> row =
        Instantiate<MissionElementView>(ui::View<MissionElementView>().Height(136), objEventContent);
    BindRow(*row, mission);
  }
  ImageLoader::Instance()->ClearLoadingState();
}

// Pictures that never arrived are forgotten with the screen.
void MissionView::UnloadPendingBanners() {
  if (!eventImageList || eventImageList->empty()) return;
  const Ref<ImageLoader> loader = ImageLoader::Instance();
  for (const std::string& path : *eventImageList) {
    // A reference, so that the erase acts on the loader's own list. A path absent from it is no
    // longer pending, and its sprite is left alone.
    auto& pending = loader->LoadingImagePathList();
    const auto found = std::ranges::find(pending, path);
    if (found == pending.end()) continue;
    pending.erase(found);
    loader->UnloadCachedSprite(path);
  }
}

void MissionView::HideMissionListOneMoment() {
  listFade->alpha = 0;
  StartRoutine(ShowListAgain());
}

Routine MissionView::ShowListAgain() {
  co_await Seconds(0.01f);
  listFade->alpha = 1;
}

void MissionView::SetTabsBadge(const ClassMissionData& data) {
  for (const auto& tab : missionCategoryTabs) {
    // A pair missing from the map counts as 0 and hides the badge; a count of 3 shows it with 3.
    // The caller must set canReceiveCountDic, which is null by default.
    const auto found = data.canReceiveCountDic->find({tab->category, tab->type});
    const int count = found == data.canReceiveCountDic->end() ? 0 : found->second;
    tab->SetBadgeActivity(count >= 1);
    if (count >= 1) tab->SetBadgeNumber(count);
  }
}

// The grey button still answers taps.
void MissionView::SetReceiveAllLit(bool isLit) {
  // The helper takes the opposite flag, true for a button that is not lit.
  CardLogic::updateButtonAlpha(imageButtonReceiveAll, !isLit);
  imageButtonReceiveAll->GetComponent<ButtonExt>()->SetActiveMaterial(isLit);
}

void MissionView::OnClickRecieveButton(const RecieveData& data) { controller->SaveRecievePresent(data); }

void MissionView::OnClickMoveButton(SceneCode code) { controller->ChangeScene(code); }

void MissionView::OnLongTabCardIcon(const Shared<CardDetailParamEntity>& cardDetailData) {
  PopupManager::Instance()->ShowPopUp(cardDetailData, CardDetailRoute::RouteE);
}

void MissionView::OnClickReceiveAll() {
  // Takes the cleared missions with status 0 from the list last shown. The test for none is needed
  // because the button can be tapped while grey.
  const auto achieved = seq::Where(MissionElementDataList, [](const ElementData& mission) {
    return mission.entity->IsMissionCleared() && mission.entity->status == 0;
  });
  if (achieved.empty()) return;
  controller->ReceiveAll(achieved);
}

void MissionView::PlayConformSE() { SeCallLogic::PlaySeCommonConfirm(); }

void MissionView::OpenCompletePopup(const RecieveData& data, Callback<> onOpened) {
  missionReceiveResultPrefab->SetUI(
      {data.name,
       data.isSendPresentBox ? "所持上限に達するため、受け取ったアイテムは\n「プレゼントボックス」に送られました。"
                             : data.message,
       data.objectId, data.num, data.presentType});
  PopupManager::Instance()->OpenPopupWithFullScreenClose(
      EnumPopupType::NoCloseButton, missionReceiveResultPrefab->Object(), "報酬受け取り", nullptr, std::move(onOpened));
}

void MissionView::OpenReceiveAllResultPopup(const SharedList<ItemIconData>& rewards, Callback<> onOpened) {
  // The popup opens from SetUI's callback, a frame later, once its cells are laid out; onOpened is
  // copied into the lambda to last until then.
  missionReceiveAllResultPopup->SetUI(rewards, Guard([this, onOpened] {
                                        PopupManager::Instance()->OpenPopup(EnumPopupType::NoCloseButton,
                                                                            missionReceiveAllResultPopup->Object(), "",
                                                                            nullptr, onOpened);
                                      }));
}

void MissionView::OpenCardMaxPopup() {
  popupCardMax->Initialize();
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, popupCardMax->Object());
}

}  // namespace Lumo
