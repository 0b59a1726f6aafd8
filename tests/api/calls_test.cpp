// A call's road through the scheduler, the default handlers and the dialogs, against the real server.
#include "api/app_msg_pack_data_api.h"
#include "api/endpoints/gacha_api.h"
#include "api/endpoints/music_api.h"
#include "api/endpoints/shop_api.h"
#include "api/endpoints/user_api.h"
#include "api/plain/file_downloader.h"
#include "api/records/containers.h"
#include "api/recovery/error_api_sync_logic.h"
#include "api/recovery/error_api_sync_manager.h"
#include "api/retry_manager.h"
#include "api/server_time_utility.h"
#include "api/transport/vosk_api_event_manager.h"
#include "base/files.h"
#include "base/message_pack.h"
#include "core/constants/common_const.h"
#include "core/save/pref_store_key.h"
#include "core/telmo_coroutine.h"
#include "data/player/user_repositories.h"
#include "data/storage/master_data_manager.h"
#include "engine/net/network.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "engine/storage/file_notices.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_text.h"
#include "screen/scene/scene_name.h"
#include "tests/support/served_client.h"

namespace Lumo {
namespace {

using Kind = Server::Fault::Kind;
constexpr int kAlways = Server::Fault::kAlways;

// Request, response and stored record in one. The answer is the running total, so a request
// applied twice shows in the numbers.
struct Tally : AppReqBase {
  int count = 0;
};
LUMO_RECORD(Tally, AppReqBase, count);
LUMO_RECORD_TYPE(Tally);

Tally AddToTally(Server::Player& player, const Tally& request) {
  return {.count = player.One<Tally>()->count += request.count};
}
constexpr ApiEndpoint<Tally, Tally> kTally{"/api/test/tally"};
LUMO_ENDPOINT(kTally, AddToTally);
// The same, declared as a call that changes the player's items.
constexpr ApiEndpoint<Tally, Tally> kItemTally{"/api/test/item_tally", {RivalData::Item}};
// Both endpoints run the same function on the same record, so they share one total per player.
LUMO_ENDPOINT(kItemTally, AddToTally);

// Add sends a call and collects the totals of those that succeed; the other helpers watch and tap
// the dialogs as a player would, and read which calls are still recorded as unfinished.
class Calls : public ServedClient {
 protected:
  void SetUp() override {
    ServedClient::SetUp();
    Preferences::SetInt(PrefStoreKey::TutorialEndKey, CommonConst::iTutorialEnd);
    Scenes::Load(SceneName::Common, LoadMode::Additive);
    RunFor(0.2f);
  }

  // The error callback stays empty, so refusals go to the default handler. An empty network
  // callback likewise leaves a failed connection to the default. The returned call lets a test
  // cancel it or ask whether it is done.
  ApiCall Add(int count, const OnNetworkError& onNetworkError = {},
              const ApiEndpoint<Tally, Tally>& endpoint = kTally) {
    const OnSuccess<Tally> onSuccess = Guard([this](const Shared<Tally>& res) { totals.push_back(res->count); });
    return AppMsgPackDataApi::Post(endpoint, Tally{.count = count}, onSuccess, {}, onNetworkError);
  }

  // Returns the first label that contains the text, or null when there is none.
  static Ref<UiText> FindText(std::string_view text) {
    for (const auto& label : Scenes::FindComponents<UiText>()) {
      if (str::Contains(label->PlainText(), text)) return label;
    }
    return nullptr;
  }
  // The game time that passed, or -1 when it never showed.
  float SecondsUntilText(std::string_view text) {
    const float start = Time::Real();
    // The limit of 20 seconds lies above the longest wait tested, the 15 seconds of a silent
    // server.
    return RunUntil([&] { return FindText(text) != nullptr; }, 20) ? Time::Real() - start : -1;
  }
  // The text must be on the screen already, as FindText's result is used unchecked. The second
  // beforehand lets a dialog settle, and the one afterwards lets the tap take effect, including a
  // call sent again.
  void Tap(std::string_view text) {
    RunFor(1);
    const Vec2 point = Screen::FromUnits(FindText(text)->Object()->WorldRect().Center());
    Pointer::Press(point);
    RunFor(0.1f);
    Pointer::Release(point);
    RunFor(1);
  }
  // Unfinished calls are rows of the recovery repository, matched here by their url.
  static bool IsUnfinished(std::string_view path) {
    return std::ranges::any_of(RecoverApiRepository::Instance()->allRecordList(),
                               [&](const auto& row) { return row->url == path; });
  }

  std::vector<int> totals;
};

TEST_F(Calls, SendASignedContainerStoreTheAnswerAndCarryTheNewToken) {
  server->SetClockOffset(TimeSpan::FromDays(3));
  size_t storedBeforeCaller = 0;
  // The rows are counted inside the callback, which shows that the answer was stored before the
  // caller heard of it.
  UserApi::GetUserData(
      Guard([&] { storedBeforeCaller = UserDataModelRepository::Instance()->allRecordList().size(); }));
  RunFor(0.2f);
  EXPECT_EQ(storedBeforeCaller, 1u);
  // The local clock is left alone: the server's three days, or 72 hours, must come out of the
  // server time learnt from the answer.
  EXPECT_NEAR((ServerTimeUtility::Now() - DateTime::Now()).TotalHours(), 72, 0.001);
  const auto first = Requests(Endpoints::UserData.path).at(0);
  EXPECT_TRUE(first.isSigned);
  // Compares the exact text sent, so the order of the fields matters too. The action time is taken
  // from the request itself, since it differs on each run. No token has been received yet, hence
  // the null.
  EXPECT_EQ(
      first.wire,
      Format(
          R"({{"payload":{{}},"uuid":"test-device","userId":{0},"sessionId":"{1}","actionToken":null,"ctag":null,"actionTime":{2}}})",
          VoskUserInfo::UserId, VoskUserInfo::SessionId, first.container.actionTime));

  // The token that came with the first answer; the next request has to carry it.
  const std::string token = VoskUserInfo::ActionToken;
  EXPECT_FALSE(MasterDataManager::Instance()->GetUpdateApp());
  // New data is published between the two calls, so the second answer is the one that reports an
  // update.
  server->EditData([](Server::GameData& data) { data.Republish(); });
  Add(1);
  RunFor(0.2f);
  EXPECT_EQ(Requests(kTally.path).at(0).container.actionToken, token);
  EXPECT_TRUE(MasterDataManager::Instance()->GetUpdateApp());
}

TEST_F(Calls, RunFiveAtATime) {
  // Each answer is held back, so calls keep their places until one is released.
  server->Faults().Add({.kind = Kind::Stall, .times = kAlways});
  for (int i = 1; i <= 6; ++i) Add(i);
  RunFor(1);
  EXPECT_EQ(Requests(kTally.path).size(), 5u);
  server->Faults().Release(1);
  RunFor(1);
  EXPECT_EQ(Requests(kTally.path).size(), 6u);
  // The release frees one place, which the sixth call takes. Its own answer is held back as well,
  // so there is still just one total.
  EXPECT_EQ(totals.size(), 1u);
}

TEST_F(Calls, ARetryAfterALostAnswerSendsTheSameContainerAndIsAppliedOnce) {
  // The server applies the call and then its answer is lost, so the client cannot tell whether it
  // took effect.
  server->Faults().Add({.kind = Kind::DropAfter});
  Add(5, &RetryManager::OfferRetry);
  ASSERT_GE(SecondsUntilText("リトライ"), 0);
  EXPECT_TRUE(IsUnfinished(kTally.path));
  Tap("リトライ");
  EXPECT_EQ(Requests(kTally.path).at(0).wire, Requests(kTally.path).at(1).wire);
  Add(5);
  RunFor(0.2f);
  // The retry learns the first total, 5, and the new call makes it 10. Had the retry been applied
  // again, the totals would be 10 and 15.
  EXPECT_EQ(totals, std::vector({5, 10}));
  EXPECT_FALSE(IsUnfinished(kTally.path));
}

// An answer that cannot be read leaves what the server did unknown, as a lost one does. A call that changes the player
// offers リトライ without being asked to, and learns the kept answer; one that only reads still offers the way back.
TEST_F(Calls, AGarbledOrLostAnswerToACallThatChangesThePlayerIsLearntByTheSameContainer) {
  for (const Kind kind : {Kind::Garbage, Kind::DropAfter, Kind::DropBefore, Kind::GarbageAfter}) {
    SCOPED_TRACE(static_cast<int>(kind));
    totals.clear();
    server->ForgetRequests();
    server->Faults().Add({.kind = kind});
    // No network callback is given: the retry has to be offered because the endpoint declares that
    // it changes items.
    Add(5, {}, kItemTally);
    ASSERT_GE(SecondsUntilText("リトライ"), 0);
    EXPECT_TRUE(IsUnfinished(kItemTally.path));
    Tap("リトライ");
    RunFor(0.5f);
    ASSERT_EQ(Requests(kItemTally.path).size(), 2u);
    EXPECT_EQ(Requests(kItemTally.path).at(0).wire, Requests(kItemTally.path).at(1).wire);
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_FALSE(IsUnfinished(kItemTally.path));
  }
  // The list is cleared on each pass but the server's total is not, so four calls of 5 leave 20
  // only if each was applied exactly once.
  EXPECT_EQ(totals, std::vector({20}));
}

// Once an answer was lost, a refusal of the container sent again cannot be told from the server's refusal to make
// again what it made: only a success settles the call. Whatever else the retry meets, what the call can change is
// fetched again at once, and the call stays unfinished until that is stored. A refusal of a first send settles it.
TEST_F(Calls, OnlyASuccessSettlesACallWhoseAnswerWasLost) {
  // Each case names what the call meets: whether its first answer is lost, which fault the last
  // send gets, and whether the items must then be fetched again.
  struct Case {
    const char* name;
    bool lost;
    Server::Fault retried;
    bool fetchesAgain;
  };
  const Case cases[] = {
      {"refused in its answer", true, {.kind = Kind::Refusal, .reason = "もうありません"}, true},
      {"refused with a code", true, {.value = 100, .reason = "もうありません"}, true},
      {"refused with a code the client does not know", true, {.value = 7, .reason = "もうありません"}, true},
      {"refused in its answer at once", false, {.kind = Kind::Refusal, .reason = "もうありません"}, false},
  };
  const std::string use = Endpoints::UseItem.path;
  // Taken by value, because the cases are constant and the fault still needs its path.
  for (Case each : cases) {
    SCOPED_TRACE(each.name);
    server->ForgetRequests();
    // Added before the other fault, so that the first send is lost and the retry meets the
    // refusal.
    if (each.lost) server->Faults().Add({.kind = Kind::DropBefore, .path = use});
    each.retried.path = use;
    server->Faults().Add(each.retried);
    bool answered = false;
    // Both callbacks set the flag: what counts is that the caller hears an end, not which one.
    UserApi::UseItem(Guard([&] { answered = true; }), Guard([&] { answered = true; }), 1);
    if (each.lost) {
      ASSERT_GE(SecondsUntilText("リトライ"), 0);
      Tap("リトライ");
    }
    RunFor(1);
    EXPECT_TRUE(answered) << "the caller hears of the refusal";
    EXPECT_EQ(Requests(Endpoints::ItemData.path).size(), each.fetchesAgain ? 1u : 0u);
    EXPECT_FALSE(IsUnfinished(use)) << "settled once fetched";
  }
}

// The fetch that settles a call is awaited: one that fails or is refused, in any way, offers リトライ rather than a
// toast over the old store, and the call stays unfinished until each of its groups has been stored.
TEST_F(Calls, AFetchAgainThatFailsOrIsRefusedOffersRetryAndSettlesTheCallOnceStored) {
  const std::string exchange = Endpoints::ExchangeItem.path;
  const Server::Fault faults[] = {
      {.kind = Kind::HttpStatus, .value = 500},       {.value = 100, .reason = "試験用のエラーです。"},
      {.value = 7, .reason = "試験用のエラーです。"}, {.kind = Kind::Refusal, .reason = "試験用のエラーです。"},
      {.kind = Kind::ContainerStatus, .value = 401},  {.kind = Kind::Garbage},
  };
  for (Server::Fault fault : faults) {
    SCOPED_TRACE(static_cast<int>(fault.kind));
    server->ForgetRequests();
    // Records the exchange as started without sending it, which leaves the state of a call whose
    // answer never came.
    ErrorApiSyncLogic::SetApiStart(exchange);
    // Hits the first group to be fetched, the items; the music comes after it.
    fault.path = "get_item_data";
    server->Faults().Add(fault);
    ErrorApiSyncManager::SettleNow(exchange);
    ASSERT_GE(SecondsUntilText("リトライ"), 0);
    // The reason must not appear as a toast; the offer to retry takes its place.
    EXPECT_EQ(FindText("試験用のエラーです。"), nullptr);
    EXPECT_TRUE(IsUnfinished(exchange));
    EXPECT_EQ(server->Requests().size(), 1u) << "the next group waits for the first";
    Tap("リトライ");
    RunFor(1);
    // The items are asked for twice, once in vain and once for the retry, and the music once after
    // that.
    EXPECT_EQ(Requests(Endpoints::ItemData.path).size(), 2u);
    EXPECT_EQ(Requests(Endpoints::MusicData.path).size(), 1u);
    EXPECT_FALSE(IsUnfinished(exchange));
  }
}

TEST_F(Calls, ACallCancelledBeforeItLeavesSendsNothingAndHoldsUpNoOther) {
  bool isCancelled = false;
  const ApiCall cancelled = Add(5);
  cancelled->OnCancel.Add(Guard([&] { isCancelled = true; }));
  // Cancelled before any time has run, so the call is still waiting to be sent.
  cancelled->Cancel();
  Add(1);
  RunFor(0.2f);
  EXPECT_TRUE(isCancelled);
  EXPECT_EQ(Requests(kTally.path).size(), 1u);
  // A total of 1 and not 6 shows that the cancelled 5 never reached the server.
  EXPECT_EQ(totals, std::vector({1}));
}

TEST_F(Calls, WaitForTheNetworkToComeBack) {
  net::SetReachable(false);
  Add(1);
  // Eight seconds stay below the ten after which a call offline gives up, as the next test shows.
  RunFor(8);
  net::SetReachable(true);
  RunFor(1);
  EXPECT_EQ(totals, std::vector({1}));
}

TEST_F(Calls, GiveUpAfterTenSecondsOffline) {
  net::SetReachable(false);
  Add(1);
  EXPECT_NEAR(SecondsUntilText("通信エラー"), 10, 0.3);
}

TEST_F(Calls, AnExceptionInACallbackIsShownAndLeavesTheCallUnfinished) {
  // The call itself succeeds and the caller's own callback throws. The record of an unfinished
  // call must outlive that, since the answer was not fully handled.
  AppMsgPackDataApi::Post(kTally, Tally{}, OnSuccess<Tally>([] { throw std::runtime_error("on purpose"); }), {});
  EXPECT_GE(SecondsUntilText("アプリケーションエラーが発生しました。"), 0);
  EXPECT_TRUE(IsUnfinished(kTally.path));
}

// One way a call can go wrong: the text the player gets to see, the seconds until it shows, how
// often the call was sent by then, and whether it stays recorded as unfinished.
struct Trouble {
  const char* name;
  Server::Fault fault;
  const char* text;
  float seconds;
  size_t sends;
  bool staysUnfinished;
};

class TroubledCalls : public Calls, public testing::WithParamInterface<Trouble> {};

// Whatever the trouble, some text has to appear within 0.7 seconds of its expected time, and the
// success callback must not run.
TEST_P(TroubledCalls, NeverLeaveThePlayerWaiting) {
  const Trouble& trouble = GetParam();
  server->Faults().Add(trouble.fault);
  Add(1);
  EXPECT_NEAR(SecondsUntilText(trouble.text), trouble.seconds, 0.7);
  EXPECT_EQ(Requests(kTally.path).size(), trouble.sends);
  EXPECT_EQ(IsUnfinished(kTally.path), trouble.staysUnfinished);
  EXPECT_TRUE(totals.empty());
}

INSTANTIATE_TEST_SUITE_P(
    , TroubledCalls,
    testing::Values(
        Trouble{"Silence", {.kind = Kind::Stall}, "通信エラー", 15, 1, true},
        Trouble{"Garbage", {.kind = Kind::Garbage}, "通信エラー", 0, 1, true},
        Trouble{"Http500", {.kind = Kind::HttpStatus, .value = 500}, "通信エラー", 0, 1, true},
        Trouble{"Refused", {.value = 101, .reason = "足りません"}, "足りません", 0, 1, false},
        Trouble{"RefusedWithoutItsRecord", {.kind = Kind::Refusal}, "通信エラー", 0, 1, true},
        Trouble{"SealedAsFailed", {.kind = Kind::ContainerStatus, .value = 500}, "通信エラー", 0, 1, true},
        Trouble{"SealedAsUnauthorized", {.kind = Kind::ContainerStatus, .value = 401}, "通信エラー", 0, 1, true},
        Trouble{"Polled", {.value = 20000, .times = kAlways}, "通信エラー", 5.3f, 6, true},
        Trouble{"Recoverable", {.value = 21000}, "通信エラー", 0, 1, true},
        Trouble{"Fatal", {.value = 50000}, "エラーコード：50000", 0, 1, true}),
    [](const auto& each) { return each.param.name; });

TEST_F(Calls, AnAnswerWithBytesAfterItsContainerIsRefusedAsGarbage) {
  // A complete container packed by hand. It is sent as it is first, which proves that it can be
  // read, so the failure below can only come from the added byte.
  const std::string answer{
      AsText(MessagePack::Pack(VoskResContainerOf<Tally>{{.status = 200}, MakeShared<Tally>(Tally{.count = 5})}))};
  server->Faults().Add({.kind = Kind::Prepared, .reason = answer});
  Add(1);
  RunFor(1);
  EXPECT_EQ(totals, std::vector{5});

  // The extra byte is a whole MessagePack value, a nil. A reader that stopped at the end of the
  // container would not notice it.
  server->Faults().Add({.kind = Kind::Prepared, .reason = answer + '\xc0'});
  Add(1);
  EXPECT_GE(SecondsUntilText("通信エラー"), 0);
  // Still the one total from before: the second answer was not handed to the caller.
  EXPECT_EQ(totals, std::vector{5});
  EXPECT_TRUE(IsUnfinished(kTally.path));
}

TEST_F(Calls, AnInterruptedDrawStaysRecordedUntilEveryRefetchHasSucceeded) {
  // Keeps the draw on its way, so that cancelling it leaves a call whose outcome is unknown.
  server->Faults().Add({.kind = Kind::Stall});
  const ApiCall draw = GachaApi::DrawGacha(1, {});
  RunFor(0.2f);
  draw->Cancel();
  server->Faults().Clear();

  // Refuses the music once, in the middle of the fetches that are to settle the draw.
  server->Faults().Add({.path = "get_music_data", .value = 101});
  server->ForgetRequests();
  // Empties what is held in memory, so the check has to find the unfinished draw in storage, as it
  // would after a restart.
  RepositoryCore::ClearAllCaches();
  TelmoCoroutine::Process(ErrorApiSyncManager::RetryApiCheck());
  ASSERT_GE(SecondsUntilText("リトライ"), 0);
  EXPECT_TRUE(IsUnfinished(Endpoints::GachaDraw.path));
  Tap("リトライ");
  RunFor(1);
  // Six groups and the second try for the music make seven; the draw is not counted, as the
  // requests were forgotten after it.
  EXPECT_EQ(server->Requests().size(), 7u) << "each group once, and the music twice";
  EXPECT_FALSE(IsUnfinished(Endpoints::GachaDraw.path));
}

// A maintenance logs the player out: every call of the login, on its way or waiting on its retry, ends as cancelled,
// unheard by the screens that the maintenance takes over from, and a retry afterwards sends none of them.
TEST_F(Calls, AMaintenanceEndsEveryCallOfTheLogin) {
  // The first call loses its connection and waits for the player to choose a retry.
  server->Faults().Add({.kind = Kind::DropBefore, .path = kTally.path});
  const ApiCall waiting = Add(1, &RetryManager::OfferRetry);
  ASSERT_GE(SecondsUntilText("リトライ"), 0);
  // The second call has been sent and its answer is held back, so both ways of being unfinished
  // are present when the maintenance begins.
  server->Faults().Add({.kind = Kind::Stall, .path = kItemTally.path});
  const ApiCall onItsWay = Add(2, {}, kItemTally);
  RunFor(0.5f);
  EXPECT_FALSE(waiting->IsDone());
  EXPECT_FALSE(onItsWay->IsDone());

  // A third, unrelated call brings the news of the maintenance.
  server->Faults().Add({.kind = Kind::ContainerStatus, .path = "gacha/index", .value = 503});
  GachaApi::GetGachaIndex({}, {});
  RunFor(1);
  EXPECT_TRUE(waiting->IsDone());
  EXPECT_TRUE(onItsWay->IsDone());
  // The queue behind the retry dialog has to be empty, or a later retry would send calls of a
  // login that has ended.
  EXPECT_TRUE(VoskAPIErrorQueue::Instance()->Calls().empty());
  server->ForgetRequests();
  VoskAPIErrorQueue::Instance()->Retry();
  // Lets the held answer arrive late; no total may come of it.
  server->Faults().Release(1);
  RunFor(1);
  EXPECT_TRUE(Requests(kTally.path).empty());
  EXPECT_TRUE(totals.empty());
}

TEST_F(Calls, PlainRequestsReadTheMaintenancePageAndLeaveNoFileAfterAnError) {
  for (const bool isOn : {false, true}) {
    server->SetMaintenance(isOn);
    // Stays empty if no callback runs, so a missing answer differs from the answer that there is
    // no maintenance.
    std::optional<bool> answer;
    // The callback gets a null response when no maintenance is on.
    UserApi::MaintenanceService(Guard([&](const Shared<MaintenanceRes>& res) { answer = res != nullptr; }), {}, {});
    RunFor(0.2f);
    EXPECT_EQ(answer, isOn);
  }
  const std::string site = Settings::Current().webSiteRoot;
  // Nothing has made the folder "new" before this, so the download has to create it.
  const auto found = FileDownloader(RemoteUrl(site + "/static/version.json"), folder / "new/found").Start();
  const auto missing = FileDownloader(RemoteUrl(site + "/static/none.json"), folder / "new/missing").Start();
  RunFor(0.2f);
  EXPECT_TRUE(found->IsSucceeded() && missing->HasError());
  EXPECT_TRUE(ReadFile(folder / "new/found").value().starts_with("{"));
  // One entry in the folder: the file that was found. The failed download leaves neither its
  // target nor a partial file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "new"), {}), 1);
}

// A file in the way of the folder, where the game may not remove it, stops a download or a copy as a folder that may
// not be written does: the title names the folder, and the operation fails with no exception and no file.
TEST_F(Calls, FileDownloadsIntoAFolderThatCannotBeMadeNameItAndFail) {
  WriteFileAtomically(folder / "blocker", "not a folder");
  // A path below an ordinary file, so no folder can be created there.
  const std::filesystem::path into = folder / "blocker/inside";
  const std::string site = Settings::Current().webSiteRoot;
  const auto download = FileDownloader(RemoteUrl(site + "/static/version.json"), into / "downloaded").Start();
  // Copies the blocking file itself, which does exist, so the failure comes from the destination
  // and not from the source.
  const auto copy = FileDownloader(LocalUrl((folder / "blocker").string()), into / "copied").Start();
  RunFor(0.2f);
  for (const auto& operation : {download, copy}) {
    EXPECT_TRUE(operation->HasError());
    // The operation reports that it failed but carries no exception.
    EXPECT_FALSE(operation->Error());
  }
  // Both operations fail on the same folder, and it is listed once.
  EXPECT_EQ(FileNotices::TakeUnwritable(), std::vector<std::filesystem::path>{into});
  // The file in the way is left as it was, neither removed nor overwritten.
  EXPECT_EQ(ReadFile(folder / "blocker"), "not a folder");
}

}  // namespace
}  // namespace Lumo
