// What the home screen shows: its buttons' badges, the featured character, the banners and the current event.
#pragma once

#include "outgame/home/home_chara_list_view.h"
#include "outgame/home/home_widgets.h"
#include "screen/background/common_background_view.h"

namespace Lumo {

class HomeController;
class ShowBackgroundView;
class SpeechBubble;

class HomeView : public Component {
 public:
  static constexpr int MAX_BADGE_NUM = 99;

  struct ClassHomeData {
    int iPresentNum = 0;
    int iMissionNum = 0;
    bool isInfoBadge = false;
    bool isEnhanceUp = false;
    std::vector<HomeViewBannerListPrefab::ClassBannerData> listBannerData;
    std::vector<HomeViewCharaListPrefab::ClassUnitData> listUnitData;
    std::vector<HomeEventAppealElement::Data> listEventAppealData;
    bool isGachaNew = false;
    bool isGachaDailyFreeDrawable = false;
    bool isQuestCampaign = false;
    bool isPackPickup = false;
    bool isTweetButton = false;
  };

  ui::Node Layout();
  void SetUI(const ClassHomeData& data);
  void SceneOpenAnim();
  void SceneCloseAnim();
  // False until the hub has opened, and again once it closes.
  bool GetActiveCharaView() const { return charaListView->GetActiveCharaView(); }
  void SetBadgeInfoActive(bool isActive) { objBadgeInfo->SetActive(isActive); }
  // The present and mission badges: what waits to be received.
  void SetWaitingCounts(int presentNum, int missionNum);
  void SetSpeechTalk(const std::string& text);
  void SetEventSnowActive(bool isActive) { objEventSnow->SetActive(isActive); }
  void SetEventKamifubukiActive(bool isActive) { objEventKamifubuki->SetActive(isActive); }

  Ref<SceneObject> battleButton;

 private:
  void EndAnimSceneOpen();
  ui::Node Shortcuts(HomeController* controller);
  ui::Node Destinations(HomeController* controller);

  Ref<UiText> textPresentNum, textMissionNum;
  Ref<SceneObject> objBadgeInfo, objBadgePresent, objBadgeMission, objBadgeGachaNew, objBadgeGachaDailyFreeDrawable,
      objBadgeGuild, objCampaignQuest, objQuestParticle, objEventSnow, objEventKamifubuki, objPackPickupBadge,
      objEnhanceUp, objTweetButton;
  Ref<HomeViewBanner> viewBanner;
  Ref<HomeCharaListView> charaListView;
  Ref<SpeechBubble> charaSpeechBubble;
  Ref<HomeEventView> homeEventView;
  bool isCloseHome = false;
};

// The place behind the hub, which the master data may change as the story goes on.
class HomeBackgroundView : public CommonBackgroundView {
 public:
  ui::Node Layout();
  Routine SetupView(Shared<ViewData> viewData) override;

 private:
  Ref<ShowBackgroundView> showBackgroundView;
};

}  // namespace Lumo
