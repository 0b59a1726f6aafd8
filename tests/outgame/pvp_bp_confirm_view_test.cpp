// The battle points' refill question: its text names the premium stones and their count, and its link opens the page
// of the commercial-transactions law.
#include "outgame/arena/pvp_bp_confirm_view.h"
#include "base/seq.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "kits/web_view/url.h"
#include "kits/web_view/web_view.h"
#include "tests/support/running_game.h"

namespace Lumo {
namespace {

class BpConfirm : public RunningGame {
 protected:
  void SetUp() override {
    RunningGame::SetUp();
    LogIn();
  }

  static bool ShowsPage(const std::string& piece) {
    return seq::Any(Scenes::FindComponents<web_view::WebView>(), [&](const Ref<web_view::WebView>& view) {
      return view->Object()->IsActiveInHierarchy() && web_view::Unescape(view->Url()).find(piece) != std::string::npos;
    });
  }
};

TEST_F(BpConfirm, AsksInTheStonesNameAndOpensTheLawPage) {
  Instantiate(Catalogue::Get().Template(PvpBpConfirmView::kTemplate), Stage());
  ASSERT_TRUE(WaitForText("zarx100を消費して討伐ポイントを満タンにしますか？"));
  Tap("/Law");
  EXPECT_TRUE(RunUntil([] { return ShowsPage("law-android/?from=ingame"); }));
}

}  // namespace
}  // namespace Lumo
