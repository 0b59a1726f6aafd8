// The scene "Information": the operator's news, web pages of the game's site in a view embedded in the screen, under
// five category tabs with unread counts. The page reports the counts, its title and whether it can go back; the
// device back key first steps back through the tabs visited before it leaves.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "screen/scene/back_button_manager.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class UiToggle;
class WebViewController;

class InformationTabView : public Component {
 public:
  struct ClassTabData {
    int count = 0;
    bool isOn = false;
  };

  void SetUI(const ClassTabData& data);

  Ref<SceneObject> badge, offText;
  Ref<UiText> badgenum;
};

class InformationView : public Component {
 public:
  struct ClassInfoData {
    std::vector<int> count;  // in tab order
    std::vector<Ref<UiToggle>> tab;
  };

  void SetUI(const ClassInfoData& data);
  void SetTabTextUI(const ClassInfoData& data);

  std::vector<Ref<UiToggle>> tab;
  std::vector<Ref<InformationTabView>> tabViews;
};

namespace Menu::Common {

struct InformationData : BaseInitialData {
  static constexpr const char* CATEGORY_ALL = "";
  static constexpr const char* CATEGORY_EVENT_CAMPAIGN = "event_campaign";
  static constexpr const char* CATEGORY_ETC = "etc";
  static constexpr const char* CATEGORY_IMPORTANT = "important";
  static constexpr const char* CATEGORY_PERSONAL = "personal";

  std::string CategoryType;
  int DetailNum = 0;
  std::string Alias;
  bool IsImp = false;
};

class InformationController : public BaseController, public IBackButtonInterface {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void OnInSight();
  void ChangeTab(const Ref<UiToggle>& toggle);
  void OnClickAllRead();
  bool ExecBeforeChangeView() override;

  // The page's address for a category and an article (0 for the list).
  static std::string PageAddress(const std::string& category, int detail, const std::string& alias, bool isImp,
                                 int bannerNum);

  Ref<InformationView> view;
  Ref<SceneObject> informationWebViewFrame, tabsContainer, allReadButton;
  Ref<WebViewController> webView;
  std::vector<Ref<UiToggle>> tabs;

 protected:
  void OnDisable() override;

 private:
  void setTab(const std::string& category);
  std::string getTab() const;
  void changeCategoryTab(const std::string& category);
  Routine showWebView(std::string category, int detail);
  void onReceiveMessage(const std::string& message, const std::map<std::string, std::string>& arguments);
  void onCompleteAction();
  void registerTabChangedToBackActionStack(const Ref<UiToggle>& toggle, const std::string& category);
  bool consumeBackActionFromStack();
  void SetInteractive(bool isInteractive);

  Shared<InformationData> informationData;  // none for a plain opening
  bool isOpenFirst = false;
  int detailNum = 0;
  std::string alias;
  bool isImp = false;
  int bannerNum = 0;
  std::optional<std::vector<std::shared_ptr<std::function<bool()>>>> backActionStack;
  std::shared_ptr<std::function<bool()>> topBackActionOnStack;
  std::string selectedTab;
  bool isInfoTop = true;
  // What the layout binds for each tab, handed to the tab's view once the tree is built.
  std::vector<Ref<SceneObject>> tabBadges, tabOffTexts;
  std::vector<Ref<UiText>> tabBadgeNumbers;
  std::vector<Ref<InformationTabView>> tabViews;
};

}  // namespace Menu::Common
}  // namespace Lumo
