/*
 * Drives the in-game web popup with real pages through PopupManager, from opening an address to
 * closing again. Each test starts at the title through Open, then looks for text on the screen to
 * learn what the page shows. Messages pass both ways between page and game, and a page that fails
 * to load must take the popup down with it.
 */
#include "core/constants/common_const.h"
#include "engine/scene/host.h"
#include "engine/ui/pointer.h"
#include "platform/web/web_view_popup_prefab.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "tests/support/running_game.h"

namespace Lumo {
namespace {

using Urls = CommonConst::WebViewUrls;

class WebPopup : public RunningGame {
 protected:
  void Open(const std::string& url) {
    ASSERT_TRUE(WaitForTitle());
    PopupManager::Instance()->OpenWebViewPopup(url);
    ASSERT_TRUE(IsOpen());
  }
  // Static, so that the captureless lambda given to RunUntil can call it.
  static bool IsOpen() { return PopupManager::Instance()->IsWebView(); }
};

TEST_F(WebPopup, ScrollsFollowsLinksAndTalksToTheGame) {
  Open(Urls::Information());
  const Ref<WebViewController> controller = Scenes::FindComponent<WebViewController>();
  std::vector<std::string> unread;
  // Added before the wait for the page, so the page's own first message, 4, is caught as well as
  // the 0 that follows click_read.
  controller->OnReceivedMessage.Add(
      Guard([&](const std::string&, const WebViewArguments& args) { unread.push_back(args.at("all")); }));
  ASSERT_TRUE(WaitForText("星降る夜の灯籠祭 開催中！"));
  controller->SendCustomEvent("click_read");
  EXPECT_EQ(unread, (std::vector<std::string>{"4", "0"}));

  // The quote and bracket would end a script string early if they were put into one unescaped.
  AlertMessageManager::Instance()->Show("'); とどいた");
  EXPECT_TRUE(WaitForText("'); とどいた"));

  EXPECT_FALSE(ShowsText("このゲームはサンプルです"));
  Pointer::Wheel({600, 400}, -30);
  Tap("ヘルプ");
  EXPECT_TRUE(WaitForText("メインストーリー"));
  Tap("閉じる");
  EXPECT_TRUE(RunUntil([] { return !IsOpen(); }));
}

TEST_F(WebPopup, AHelpAddressOpensAtItsTopic) {
  Open(Urls::HelpFriend());
  EXPECT_TRUE(WaitForText("助っ人"));
}

TEST_F(WebPopup, AMissingPageClosesItWithAToast) {
  Open(Urls::RootUrl() + "nothing");
  ASSERT_TRUE(WaitForText("Webページを表示できませんでした"));
  EXPECT_FALSE(IsOpen());

  // A closed popup must not go on catching the pointer, so a fresh object has to receive a tap.
  bool tapped = false;
  Instantiate(ui::Tappable().Named("Probe").OnTap(Guard([&] { tapped = true; })), Stage());
  Tap("/Probe");
  EXPECT_TRUE(tapped);
}

}  // namespace
}  // namespace Lumo
