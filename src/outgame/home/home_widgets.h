// The parts of the home screen that run by themselves once filled: the banners, the event and the pass button.
#pragma once

#include <string>
#include <vector>

#include "base/shared.h"
#include "data/entity/event/event_scene_period_time.h"
#include "engine/scene/component.h"

namespace Lumo {

class CenterOnChild;
class UiImage;
class UiText;
struct Ticket;

// One dot a page, with the current one lit. A single page has none.
class HomePageIcons : public Component {
 public:
  ui::Node Layout();
  void Show(int current, int count);
};

class HomeViewBannerListPrefab : public Component {
 public:
  struct ClassBannerData {
    std::string strBannerImagePath;
    std::string strSceneName;  // A link.
  };

  ui::Node Layout();
  void SetUI(const ClassBannerData& data);

 private:
  void OnClick() const;

  Ref<UiImage> imageBanner;
  ClassBannerData viewData;
};

// Pages through the banners while nobody touches them.
class HomeViewBanner : public Component {
 public:
  ui::Node Layout();
  void SetUI(const std::vector<HomeViewBannerListPrefab::ClassBannerData>& banners);

 private:
  static constexpr float fChangeTime = 5;

  void OnFrame() override;
  void OnSnapped();

  Ref<SceneObject> transGrid;
  Ref<HomePageIcons> pageIcons;
  Ref<CenterOnChild> centerOn;
  int bannerCount = 0;
  float fCounter = 0;
  int iViewingNo = 0;
};

class HomeEventAppealElement : public Component {
 public:
  struct Data {
    int EventSceneMstId = 0;
    std::string EventImagePath;
    EventScenePeriodTime PeriodTime;
    Callback<void(int)> OnClickedAction;
  };

  ui::Node Layout();
  void SetUI(const Data& entry);
  void UpdatePeriodText();

 private:
  void OnClick() const { data.OnClickedAction(data.EventSceneMstId); }

  std::string dateFontColor;
  Ref<UiImage> eventImage;
  Ref<UiText> periodTimeLabel;
  Data data;
};

// Shows the first of the open events.
class HomeEventView : public Component {
 public:
  ui::Node Layout();
  void SetUI(const std::vector<HomeEventAppealElement::Data>& entries);

 private:
  Routine KeepPeriodUpToDate();

  Ref<HomeEventAppealElement> homeEventAppeal;
};

class HomeHelpBoxPlayKitController : public Component {
 public:
  ui::Node Layout();
  bool IsLimitTime() const { return imglimitTime->IsActiveSelf(); }
  bool GetAllowHelpBox() const { return isHelpBoxBuy == 1; }

 protected:
  void OnCreate() override;

 private:
  void ShowStatus(const SharedList<Ticket>& passes);

  Ref<UiText> textlimitTime;
  Ref<SceneObject> imglimitTime, objMark;
  int isHelpBoxBuy = 1;
};

}  // namespace Lumo
