// The header and footer, in the scene "HeaderFooter", which stays while screens with a header follow each other.
#pragma once

#include <string>

#include "core/singleton.h"
#include "screen/header/header_view.h"

namespace Lumo {

class BaseController;
class WebViewController;
class WebViewPopupPrefab;

class FooterView : public Component {
 public:
  void OnClickHome();
  void OnClickShop();
};

class HeaderFooterController : public SingletonSceneAgent<HeaderFooterController> {
 public:
  enum class HeaderTransionType { Common, BackButton };

  // The footer's three buttons stand at the bottom right; its explanation line scrolls in the room to their left,
  // between these insets from the screen's sides.
  static constexpr int kFooterButtons = 3;
  static constexpr float kFooterButtonWidth = 136, kFooterGap = 8, kFooterMargin = 16;
  // The line stops a clear gap short of the buttons, so that its cut end does not seem to run on under them.
  static constexpr float kFooterLineLeft = 56, kFooterLineGap = 28;
  static constexpr float kFooterLineRight = (kFooterButtons * kFooterButtonWidth) +
                                            ((kFooterButtons - 1) * kFooterGap) + (2 * kFooterMargin) + kFooterLineGap;

  Ref<HeaderView> headerView;
  Ref<BaseController> baseController;

  ui::Node Layout();

  // These two are also remembered by the current screen.
  void SetHeaderTextName(const std::string& HeaderName);
  void SetExplainText(const std::string& ExplainTextData);
  void SetHelpButtonOpenUrl(const std::string& url);
  void UpdateHelpButton() { headerView->SetUIHelpButtonActive(!helpButtonUrl.empty()); }
  void HideHelpButton() { SetHelpButtonOpenUrl(""); }

  void ReloadHeaderData();
  void SetUserIcon();
  void SetUserSymbol();
  void SetPointActive(const std::string& strPointName) { headerView->SetPointActive(strPointName); }
  void SetPointActive(HeaderView::PtName pointName) { headerView->SetPointActive(pointName); }
  void SetPointHidden() { headerView->SetPointHidden(); }
  void SetEpBpCpActive(bool isActive) { headerView->SetEpBpCpActive(isActive); }
  void SetTickerActive(bool isActive) { headerView->SetTickerActive(isActive); }
  void SetExplanationShown(bool shown) { headerView->SetExplanationShown(shown); }
  void HeaderHooterActive(bool active);
  bool IsFooterShown() const { return footerView && footerView->Object()->IsActiveInHierarchy(); }
  void TopLevelHaderActive(bool active) { headerView->SetActiveTopLevel(active); }
  void HeaderAnimHide() { headerView->SetActiveAnimHide(); }
  void PlayAnimCrystalParticle() { headerView->PlayAnimCrystalParticle(); }
  void SetController(const Ref<BaseController>& controller) { baseController = controller; }

  // While a web view is registered, the back button goes to it first.
  void OpenWebView(const Ref<SceneObject>& obj);
  void OpenWebView(const Ref<WebViewPopupPrefab>& popup);
  void OpenWebView(const Ref<WebViewController>& controller);
  void CloseWebView();
  void CanGoBack(bool value) { canGoBack = value; }
  bool IsWebViewCanGoBack() const { return canGoBack; }

  void OnClickBackButton();
  void OnClickHome();
  void OnClickShop();
  void OnClickMusic();
  void OnClickPlayer();
  void OnClickHelpButton() { headerView->onClickHelpButton(helpButtonUrl); }
  void OnReturnHomeScene();
  // These leave with the close animation, dropping or extending the back history.
  void CommonTransionWithAnimation(const std::string& ToSceneName);
  void CommonTransionWithAnimationAddScenePatern(const std::string& ToSceneName);

 protected:
  void OnFirstFrame() override;

 private:
  Routine AttachToCommonCamera();
  Routine RefreshEverySecond();
  void Leave(HeaderTransionType type, Callback<> change);
  void PartyChangeConfirm(HeaderTransionType headerTransionType, Callback<> pageCahgeAction);

  Ref<SceneObject> headerBgImage;
  Ref<FooterView> footerView;
  Ref<WebViewController> webViewController;
  Ref<WebViewPopupPrefab> webViewPopupPrefab;
  bool canGoBack = false;
  bool isTapBusy = false;
  std::string helpButtonUrl;
};

}  // namespace Lumo
