// The header, menu locks, point recovery and the loading screen, against the local server.
#include "api/endpoints/user_api.h"
#include "core/save/player_mng.h"
#include "data/player/item_repositories.h"
#include "data/player/quest_repositories.h"
#include "data/player/recover_time_calc.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "resource/download/loading_contents_queue.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/use_item_popup_view.h"
#include "screen/loading/loading_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/restriction/menu_restriction_controller.h"
#include "screen/restriction/menu_restriction_logic.h"
#include "screen/scene/scene_loader.h"
#include "screen/widgets.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/rows.h"
#include "tests/screen/plain_screens.h"

namespace Lumo {
namespace {

using Server::Fault;

// Adds ways to change the account behind the client's back and to open the recovery dialog on the
// current page.
class SharedScreens : public PlainScreens {
 protected:
  // Changes the account on the server, and fetches the player's record and items again.
  void EditPlayer(const std::function<void(Server::Player&)>& edit) {
    // The edit runs inside a server transaction, on the newest player, which is the account that
    // the set-up logged in.
    server->Transact([&](Server::Call& call) { edit(call.Find(call.NewestPlayerId())); });
    UserApi::GetUserData(nullptr);
    // The whole repository is replaced, so no item count from before the edit is left over.
    UserApi::GetItemData(
        [](const Shared<ItemDataRes>& res) { ItemDataModelRepository::Instance()->ReplaceAll(res->itemData); });
    // Neither call is waited for by its answer, so the frames run here have to be enough for both
    // to arrive.
    RunFor(1.1f);
  }

  void RunShortOfAp(int items) {
    EditPlayer([&](Server::Player& player) {
      // Spends all but one point: with 80 points it spends 79. The points are then below their
      // maximum and the recovery clock runs.
      EXPECT_TRUE(
          Server::Points::Spend(player, Server::Point::Ap, Server::Points::Current(player, Server::Point::Ap) - 1));
      ObtainedStuffs obtained;
      // Granting one first makes sure that the stack exists; its number is then set outright, also
      // to zero.
      Server::Grant(player, {"item", 1000, 1}, obtained);
      Server::ItemStack(player, 1000)->num = items;
    });
  }

  static Ref<UseItemPopupView> OpenRecovery(UseItemPopupView::EnumItemType kind) {
    const Ref<UseItemPopupView> popup =
        Instantiate<UseItemPopupView>(ui::View<UseItemPopupView>(), Current()->objPopupInner);
    // The kind has to be set before the popup is handed to the manager, which shows it as it
    // stands.
    popup->Initialize(kind);
    PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, popup->Object());
    return popup;
  }

  // Counts what the client believes it has, which follows the server only once an answer has been
  // taken in.
  static int ApItems() { return ItemDataModelRepository::Instance()->GetNumByItemMstId(1000); }
};

TEST_F(SharedScreens, TheHeaderShowsMoneyAndCountsPointsDown) {
  EditPlayer([](Server::Player& player) { player.One<UserDataRecord>()->virtualMoney = 12000; });
  EXPECT_TRUE(ShowsText("12,000"));
  // Full points have no time to count down to, so the clock shows dashes until some are spent.
  EXPECT_TRUE(ShowsText("--:--"));
  RunShortOfAp(0);
  EXPECT_FALSE(ShowsText("--:--"));
  // The text is taken before the wait; two seconds later a running clock can no longer show the
  // same one.
  const std::string before = RecoverTimeCalc::NextApRecoverTimeString();
  RunFor(2.1f);
  EXPECT_FALSE(ShowsText(before));
}

TEST_F(SharedScreens, TheFootersExplanationScrollsBesideItsButtonsNotUnderThem) {
  const Ref<SceneObject> header = HeaderFooterController::Instance()->Object();
  const Ref<SceneObject> line = header->FindDescendant("Explanation");
  const Ref<SceneObject> buttons = header->FindDescendant("Footer");
  ASSERT_TRUE(line && buttons);
  // Because the line clips its children, scrolling text cannot reach past its rectangle, and
  // comparing the two rectangles is enough.
  ASSERT_TRUE(line->clipsChildren);
  EXPECT_LE(line->WorldRect().Max().x, buttons->WorldRect().Min().x);
}

TEST_F(SharedScreens, AnItemRecoversApOnceAndARefusalChangesNothing) {
  RunShortOfAp(1);
  bool wentOn = false;
  OpenRecovery(UseItemPopupView::EnumItemType::AP)->SetActionUseItemClose(Guard([&] { wentOn = true; }));
  // The fault answers one request and is then used up, so the second tap on OK gets through
  // without clearing it.
  server->Faults().Add({.kind = Fault::Kind::Refusal, .path = "use_item", .reason = "今は使えません"});
  Tap("OK");
  ASSERT_TRUE(WaitForText("今は使えません"));
  // After the refusal the dialog is still open with its first text, and the item has not been
  // taken.
  EXPECT_TRUE(ShowsText("冒険ポイントが不足しています。"));
  EXPECT_EQ(ApItems(), 1);

  // The refused request is dropped from the log, so that the count below covers the accepted one
  // alone.
  server->ForgetRequests();
  Tap("OK");
  ASSERT_TRUE(WaitForText("冒険ポイントを全回復しました。"));
  // This OK belongs to the message of success. It must close the dialog and run the close action
  // without sending another request.
  Tap("OK");
  EXPECT_EQ(CountRequests("/api/item/use_item"), 1);
  EXPECT_EQ(ApItems(), 0);
  EXPECT_TRUE(RecoverTimeCalc::isMaxAp() && wentOn);
  EXPECT_FALSE(PopupManager::Instance()->GetPopupView());
}

TEST_F(SharedScreens, StonesRecoverApButNeverFp) {
  RunShortOfAp(0);
  UserInventoryManager::Instance()->ReloadGemBalance();
  RunFor(1);
  const int stones = UserInventoryManager::Instance()->NumPremiumStone();
  OpenRecovery(UseItemPopupView::EnumItemType::AP);
  Tap("OK");
  // One recovery costs 100 stones, so a balance of 500 would have to read 400 before the test goes
  // on.
  ASSERT_TRUE(RunUntil([&] { return UserInventoryManager::Instance()->NumPremiumStone() == stones - 100; }));
  Tap("OK");

  // With no items left, stones would be the only means. For FP they are not offered, so the dialog
  // has no OK.
  ItemDataModelRepository::Instance()->DeleteAll();
  OpenRecovery(UseItemPopupView::EnumItemType::FP);
  EXPECT_FALSE(ShowsText("OK"));
}

TEST_F(SharedScreens, ALockedMenuExplainsItselfAndIsAnnouncedOnce) {
  constexpr auto kMenu = MenuRestrictionType::GuildWorldBoss;
  const int unlockingScene = MenuRestrictionRepository::Instance()->GetByMenuType(kMenu)->questSceneMstId;
  const auto progress = QuestProgressDataModelRepository::Instance()->GetByMstId(unlockingScene);
  // Taking back the clear of the quest scene that opens this menu locks it, before the controller
  // reads the state in Initialize.
  progress->clearCount = 0;
  QuestProgressDataModelRepository::Instance()->InsertOrReplace(progress);
  PlayerMng::Instance()->MenuRestrictionDataLsd.Reset();
  MenuRestrictionLogic::GetNotificationUnlockRecords(true);
  Add<MenuRestrictionController>(ui::Lockable(kMenu, ui::Button("迷宮")).With<MenuRestrictionController>())
      ->Initialize();
  Tap("/Lock");
  RunFor(0.3f);
  EXPECT_TRUE(ShowsText("開放条件") && ShowsText("バトル ヘ"));
  PopupManager::Instance()->CloseAllPopupViews();
  // Time enough for a notice to appear; checked at once, its absence would prove nothing.
  RunFor(1.1f);
  EXPECT_FALSE(Scenes::FindObject("HomeNotice"));

  progress->clearCount = 1;
  // The cleared record is passed in as news of progress, and that brings the notice.
  MenuRestrictionLogic::ModifyUnlockMenu({progress});
  RunFor(1.1f);
  EXPECT_TRUE(Scenes::FindObject("HomeNotice"));
  EXPECT_EQ(MenuRestrictionLogic::GetNotificationUnlockRecords(true).size(), 1u);
  // Loads the stored record again. The notice must be gone afterwards, so the announcement has to
  // have reached storage.
  PlayerMng::Instance()->MenuRestrictionDataLsd.Load();
  RunFor(1.1f);
  EXPECT_FALSE(Scenes::FindObject("HomeNotice"));
}

TEST_F(SharedScreens, LoadingWaitsForTheConfirmationAndResumesAfterAFailure) {
  const Ref<LoadingContentsQueue> queue = LoadingContentsQueue::Instance();
  for (const char* item : {"1", "2", "3"})
    queue->PushNewContents(std::string("Asset/Bundle/asset/image/item/icon/") + item);
  ASSERT_EQ(queue->GetDownLoadFileCount(), 3);
  // The size is read while all three files are still queued, to compare with what the confirmation
  // shows.
  const std::string size = PopupManager::getRoundedByteTextFromSize(queue->GetDownloadFileSize());
  bool finished = false;
  queue->LoadincFinishCallBack = Guard([&] { finished = true; });
  const auto data = MakeShared<LoadingSceneInitData>();
  data->isShowDownloadSizeConfirmPopup = true;
  SceneLoader::Instance()->StartChangeScene(SceneName::Loading, data);
  ASSERT_TRUE(Reaches(SceneName::Loading));
  // Two seconds without an answer: the three files must still be waiting, with no progress made.
  RunFor(2);
  EXPECT_TRUE(ShowsText(size) && ShowsText("0.00%"));
  EXPECT_EQ(queue->GetDownLoadFileCount(), 3);

  // The fault lasts until it is cleared, so the client's own repeats cannot get past the second
  // file.
  server->Faults().Add({.kind = Fault::Kind::HttpStatus, .path = "icon/2", .value = 503, .times = Fault::kAlways});
  Tap("OK");
  ASSERT_TRUE(RunUntil([&] { return ShowsText("通信エラー"); }, 120));
  // Progress goes by files: one of three is done, which gives 33.33%.
  EXPECT_TRUE(ShowsText("33.33%"));
  // Cleared before the retry, which would otherwise run into the same fault.
  server->Faults().Clear();
  Tap("リトライ");
  ASSERT_TRUE(RunUntil([&] { return finished; }));
  EXPECT_TRUE(ShowsText("100.00%"));
  EXPECT_FALSE(PopupManager::Instance()->GetPopupView());
}

}  // namespace

}  // namespace Lumo
