// The mission screen's page: the tabs with their badges, the list of a tab (recycled rows, or plain rows under event
// banners) and the popups that follow a receive. It reports tab changes and taps to MissionController.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/event.h"
#include "outgame/mission/mission_element_view.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class MenuRestrictionController;
class MissionController;
class MissionReceiveAllResultPopup;
class MissionReceiveResultView;
class OverMaxCardPopupView;
class UiGroup;
class UiScroll;
class UiImage;
class UiToggle;
struct ItemIconData;

// One tab: its pair, its toggle and its number badge. Only a toggle turning on acts.
class MissionCategoryTab : public Component {
 public:
  int category = 0;
  int type = 0;
  bool IsPlaySE = true;
  bool IsExcuteCallback = true;

  // Takes the tab's toggle and badge from its children.
  void SetUp(int tabCategory, int tabType);
  void OnToggleValueChange(bool isOn);
  // Switches the toggle with these flags for this change only.
  void SetToggleStatus(bool isOn, bool isPlaySE, bool isExcuteCallback);
  void SetBadgeActivity(bool isActive);
  void SetBadgeNumber(int number);
  void SetToggleTurnOnAction(Callback<void(int, int)> action) { ToggleTurnOnAction = std::move(action); }

 private:
  Ref<UiToggle> toggle;
  Ref<SceneObject> numberBadge;
  Ref<UiText> badgeText;
  Callback<void(int, int)> ToggleTurnOnAction;
};

// The banner above a run of event missions.
class MissionCampaignImagePrefab : public Component {
 public:
  ui::Node Layout();
  void SetUI(const std::string& imagePath);

 private:
  Ref<UiImage> imageBanner;
};

class MissionView : public Component {
 public:
  using ElementData = MissionElementView::ClassMissionElementData;
  using RecieveData = MissionElementView::ClassRecieveData;
  using Pair = std::pair<int, int>;
  struct ClassMissionData {
    const std::map<Pair, int>* canReceiveCountDic = nullptr;
  };

  Ref<MissionController> controller;
  Ref<MenuRestrictionController> menuRestrictionController;
  Event<int, int> OnChangeCategoryAction;
  int SelectedCategory = 0;
  int SelectedLimitedType = 0;
  std::vector<ElementData> MissionElementDataList;

  ui::Node Layout();
  void SetUIInit(int category, int type);
  // Empties the recycled list, when it was built.
  void Init();
  void ChangeCategory(int category, int type);
  void InitMissionList(const std::vector<ElementData>& list);
  void InitEventMissionList(const std::vector<ElementData>& list);
  void HideMissionListOneMoment();
  void SetTabsBadge(const ClassMissionData& data);
  void SetReceiveAllLit(bool isLit);
  void OpenCompletePopup(const RecieveData& data, Callback<> onOpened);
  void OpenReceiveAllResultPopup(const SharedList<ItemIconData>& rewards, Callback<> onOpened);
  void OpenCardMaxPopup();
  void OnClickReceiveAll();
  static void PlayConformSE();

 private:
  static constexpr char kFallbackBanner[] = "bannerCampaign_1029_1_mission";

  void BindRow(MissionElementView& row, const ElementData& data);
  void OnClickRecieveButton(const RecieveData& data);
  void OnClickMoveButton(SceneCode code);
  static void OnLongTabCardIcon(const Shared<CardDetailParamEntity>& cardDetailData);
  void BuildEventList(std::vector<ElementData> sorted);
  void UnloadPendingBanners();
  Routine ShowListAgain();

  std::vector<Ref<MissionCategoryTab>> missionCategoryTabs;
  Ref<UiImage> imageButtonReceiveAll;
  Ref<SceneObject> emptyMissionText, eventMissionList, objEventContent, objListGroup;
  Ref<UiScroll> eventScroll;
  Ref<UiGroup> listFade;
  Ref<ListScrollViewLoop> scrolLoop;
  ScrollLoopLogic<ElementData> scrollLoopLogic;
  bool isInit = false;
  Shared<std::vector<std::string>> eventImageList;
  Ref<MissionReceiveResultView> missionReceiveResultPrefab;
  Ref<MissionReceiveAllResultPopup> missionReceiveAllResultPopup;
  Ref<OverMaxCardPopupView> popupCardMax;
};

}  // namespace Lumo
