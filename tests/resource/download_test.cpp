#include "api/server_time_utility.h"
#include "api/transport/vosk_user_info.h"
#include "base/files.h"
#include "engine/net/network.h"
#include "resource/download/loading_contents_queue.h"
#include "resource/download/resource_api.h"
#include "resource/download/st_token.h"
#include "tests/resource/resource_client.h"
#include "tests/support/held_clock.h"

namespace Lumo {
namespace {

using Server::Fault;
using testing::ElementsAre;
using testing::HasSubstr;

class Download : public ResourceClient {
 protected:
  static std::optional<std::string> Local(const std::string& path) { return ReadFile(FileUtil::GetLocalPath(path)); }
  static bool IsPrompting() { return CommonSystemInit::Instance()->networkErrorFlg; }
  static void Confirm() {
    CommonSystemInit::Instance()->networkErrorFlg = false;
    CommonSystemInit::Instance()->waitRetryConfirm = true;
  }

  Ref<LoadingContentsQueue> StartQueue(const std::vector<std::string>& paths) {
    const auto queue = LoadingContentsQueue::Instance();
    queue->ClearLoadingContents();
    queue->PushNewContents(paths);
    queue->StartLoadContents();
    return queue;
  }
  bool FinishQueue() {
    return RunUntil([] { return !LoadingContentsQueue::Instance()->UpdateContents(); }, 60);
  }
};

TEST(ContentAddress, TokensAndVersionsKeepTheirForm) {
  EXPECT_EQ(STToken::Parse("t=hmac=h~x=1~exp=20~acl=a=b~st=10").ToString(), "t=st=10~exp=20~acl=~hmac=h");
  EXPECT_TRUE(STToken::Parse("t=exp=soon").IsExpired());
  EXPECT_FALSE(STToken::Parse("opaque").IsExpired());

  const std::string digest(40, 'd');
  EXPECT_EQ(ResourceApi::GetVersionedResourceUrl("https://h:8443/a?t=1", " " + digest),
            "https://h:8443/a?v=" + digest + "&t=1");
  EXPECT_THAT(
      [&] { ResourceApi::GetVersionedResourceUrl("https://h/a?t=secret", "short"); },
      testing::ThrowsMessage<std::invalid_argument>("[BuildShortTimeTokenUrl] url: https://h/a, digest: short"));
}

TEST_F(Download, BadLinesOfTheEntryListAreSkippedAndAListWithoutGoodOnesChangesNothing) {
  EXPECT_TRUE(
      ResourceApi::ParseAndSaveResponse("/Android/Asset/a\tD\t12\r\n\nCommon/b\t\t1\nCommon/c\tD\t4294967296\ncut"));
  EXPECT_FALSE(ResourceApi::ParseAndSaveResponse("<html>"));
  RunFor(0.1f);
  EXPECT_THAT(TakeErrors(), ElementsAre("Version.txt:2 カラム数が不正です。", "Version.txt:3 hash が空です。",
                                        "Version.txt:4 size の形式が不正です。"));
  EXPECT_EQ(ResourceUtil::GetFileSize("/Asset/a"), 12u);

  server->Faults().Add({.kind = Fault::Kind::HttpStatus, .path = "Version.txt", .value = 200});
  EXPECT_FALSE(ReloadEntryList());
  EXPECT_EQ(ResourceEntryManager::Instance()->LastLoadedEntryVersion(), "");
  EXPECT_EQ(ResourceUtil::GetFileSize("Asset/a"), 12u);
}

TEST_F(Download, TheQueueFetchesEachFileOnceOnOneTokenAndAgainWhenItChanges) {
  Publish({{"a.txt", "one"}, {"b.txt", "two"}, {"Asset/c", "three"}});
  const auto queue = StartQueue({"a.txt", "b.txt", "Asset/c", "unlisted"});
  EXPECT_EQ(queue->CurrentDownLoadPath, "Asset/c");
  EXPECT_EQ(queue->GetDownloadFileSize(), 6);
  ASSERT_TRUE(FinishQueue());
  EXPECT_EQ(queue->DownLoadPercentage(), 1);
  EXPECT_EQ(Requests("/api/akamai/create_token").size(), 1u);
  Run(ResourceUtil::CheckInstallCo("a.txt"));
  EXPECT_EQ(Fetches("a.txt"), 1u);

  Publish({{"a.txt", "changed"}});
  EXPECT_EQ(StartQueue({"a.txt", "b.txt"})->AllContentsCount, 1);
  ASSERT_TRUE(FinishQueue());
  EXPECT_EQ(Local("a.txt"), "changed");
}

TEST_F(Download, TwoCallersShareAnInstallWhoseRecordWaitsForTheScreenChange) {
  Publish({{"a.txt", "one"}});
  TelmoCoroutine::Process(ResourceUtil::CheckInstallCo("a.txt"));
  Run(ResourceUtil::CheckInstallCo("a.txt"));
  Run(ResourceUtil::CheckInstallCo("a.txt"));
  EXPECT_EQ(Fetches("a.txt"), 1u);
  EXPECT_FALSE(ResourceUtil::IsFileDownloaded("a.txt"));
  ResourceUtil::InsertOrReplaceStoredResourceRecordList();
  EXPECT_TRUE(ResourceUtil::IsFileDownloaded("a.txt"));
}

TEST_F(Download, ThePromptComesAfterTwoFailedAttemptsAndWaitsForThePlayer) {
  Publish({{"a.txt", "one"}});
  server->Faults().Add({.kind = Fault::Kind::HttpStatus, .path = "a.txt", .value = 503, .times = Fault::kAlways});
  StartQueue({"a.txt"});
  ASSERT_TRUE(RunUntil(IsPrompting));
  RunFor(25);
  EXPECT_EQ(Fetches("a.txt"), 2u);

  net::SetReachable(false);
  Confirm();
  ASSERT_TRUE(RunUntil(IsPrompting));

  net::SetReachable(true);
  server->Faults().Clear();
  Confirm();
  ASSERT_TRUE(FinishQueue());
  EXPECT_EQ(Local("a.txt"), "one");
}

TEST_F(Download, AStalledOrBrokenTransferLeavesNoFileAndIsTriedAgain) {
  Publish({{"a.txt", std::string(100'000, 'x')}});
  server->Faults().Add({.kind = Fault::Kind::Stall, .path = "a.txt"});
  server->Faults().Add({.kind = Fault::Kind::DropAfter, .path = "a.txt", .times = Fault::kAlways});
  StartQueue({"a.txt"});
  RunFor(14);
  EXPECT_FALSE(IsPrompting());
  // The server holds the given-up call until the end, so the frames count the next attempt as a stall too and run on
  // without waiting for its answer: on a loaded machine they can pass its own deadline first, which fails it as well.
  ASSERT_TRUE(RunUntil(IsPrompting, 30));
  EXPECT_FALSE(Local("a.txt"));

  server->Faults().Clear();
  Confirm();
  ASSERT_TRUE(FinishQueue());
  EXPECT_EQ(Local("a.txt")->size(), 100'000u);
  EXPECT_EQ(ResourceUtil::NumUsedWebInstallers(), 0);
}

// Answers of status 200 that the content network might give in a file's place, one of them as long as the file: each
// is removed as it arrives, and the next attempt fetches the file.
TEST_F(Download, AnAnswerThatIsNotTheListedFileIsNotKeptAndIsTriedAgain) {
  const std::string listed(100, 'x');
  const Fault faults[] = {{.kind = Fault::Kind::Garbage},
                          {.kind = Fault::Kind::Refusal, .reason = "refused"},
                          {.kind = Fault::Kind::ContainerStatus, .value = 404},
                          {.kind = Fault::Kind::Prepared, .reason = std::string(100, 'y')}};
  for (Fault fault : faults) {
    SCOPED_TRACE(static_cast<int>(fault.kind));
    Publish({{"a.acb", listed}});
    const size_t before = Fetches("a.acb");
    fault.path = "a.acb";
    server->Faults().Add(fault);
    ASSERT_TRUE(Run(ResourceUtil::CheckInstallCo("a.acb", false)));
    EXPECT_TRUE(Local("a.acb") == listed);
    EXPECT_EQ(Fetches("a.acb"), before + 2);
    EXPECT_TRUE(ResourceUtil::IsFileDownloaded("a.acb"));
    ResourceUtil::ForgetInstalledFile("a.acb");
  }
}

// A file cut on disk since it arrived, as a full disk or an older client might leave it, is fetched again though its
// record says that it is current.
TEST_F(Download, AKeptFileOfAnotherSizeThanTheListedOneIsFetchedAgain) {
  Publish({{"a.acb", "the listed file"}});
  Run(ResourceUtil::CheckInstallCo("a.acb", false));
  WriteFileAtomically(FileUtil::GetLocalPath("a.acb"), "cut");
  EXPECT_FALSE(ResourceUtil::IsFileDownloaded("a.acb"));
  Run(ResourceUtil::CheckInstallCo("a.acb", false));
  EXPECT_EQ(Local("a.acb"), "the listed file");
  EXPECT_EQ(Fetches("a.acb"), 2u);
}

// A device asleep with the game open stops the time since the start, which the server's clock here runs on, while the
// device's own clock and the content network's go on: a token held for its lifetime by the device's clock is asked
// for again before the next file.
TEST_F(Download, ATokenHeldForItsLifetimeWhileTheDeviceSleptIsAskedForAgain) {
  const HeldClock clock(DateTime::UtcNow());
  Publish({{"a.txt", "one"}, {"b.txt", "two"}});
  Run(ResourceUtil::CheckInstallCo("a.txt"));
  WallClock::Set(DateTime::UtcNow().AddHours(25));
  Run(ResourceUtil::CheckInstallCo("b.txt"));
  EXPECT_EQ(Local("b.txt"), "two");
  EXPECT_EQ(Requests("/api/akamai/create_token").size(), 2u);
  EXPECT_EQ(Fetches("b.txt"), 1u);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// The content network refuses a lapsed token as it refuses a file: an install's first refusal has a new token asked
// for, and only a refusal of that one gives the file up.
TEST_F(Download, AFileRefusedOnceIsFetchedWithANewTokenAndRefusedAgainIsGivenUp) {
  Publish({{"a.acb", "one"}, {"b.acb", "two"}});
  server->Faults().Add({.kind = Fault::Kind::HttpStatus, .path = "a.acb", .value = 403});
  Run(ResourceUtil::CheckInstallCo("a.acb", false));
  EXPECT_EQ(Local("a.acb"), "one");
  EXPECT_EQ(Requests("/api/akamai/create_token").size(), 2u);

  server->Faults().Add({.kind = Fault::Kind::HttpStatus, .path = "b.acb", .value = 403, .times = Fault::kAlways});
  Run(ResourceUtil::CheckInstallCo("b.acb", false));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("b.acb: HTTP 403")));
  EXPECT_EQ(Fetches("b.acb"), 2u);
  EXPECT_EQ(Requests("/api/akamai/create_token").size(), 3u);
}

TEST_F(Download, AForbiddenOrStoppedInstallRecordsNothingAndHoldsNothing) {
  Publish({{"a.acb", "one"}});
  server->Faults().Add({.kind = Fault::Kind::HttpStatus, .path = "a.acb", .value = 403, .times = Fault::kAlways});
  Run(ResourceUtil::CheckInstallCo("a.acb", false));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a.acb: HTTP 403")));

  TelmoCoroutine::Process(ResourceUtil::CheckInstallCo("a.acb", false)).Stop();
  EXPECT_EQ(ResourceUtil::NumStartedInstalls() + ResourceUtil::NumUsedWebInstallers(), 0);
  EXPECT_FALSE(ResourceUtil::IsFileDownloaded("a.acb"));
  EXPECT_TRUE(ResourceEntryManager::Instance()->GetModifiedResourceEntry("a.acb"));
}

// Installs are called off when the player is logged out, for the maintenance screen or a restart, and by the queue when
// a file goes missing. Those who waited for one, the caller that began it among them, neither end without the file
// nor begin again before the player is back; then one install fetches it whole for them all.
TEST_F(Download, AnInstallCalledOffIsTakenUpAgainOnceThePlayerIsBack) {
  const std::string listed(100'000, 'x');
  for (const bool isLoggedOut : {false, true}) {
    SCOPED_TRACE(isLoggedOut);
    Publish({{"a.acb", listed}});
    server->Faults().Add({.kind = Fault::Kind::Stall, .path = "a.acb"});
    const size_t before = Fetches("a.acb");
    const RoutineHandle first = TelmoCoroutine::Process(ResourceUtil::CheckInstallCo("a.acb", false));
    const RoutineHandle second = TelmoCoroutine::Process(ResourceUtil::CheckInstallCo("a.acb", false));
    ASSERT_TRUE(RunUntil([] { return ResourceUtil::NumRunningInstallers() == 1; }));
    ResourceUtil::ClearAllInstallStatus();
    if (isLoggedOut) {
      const auto session = std::tuple(VoskUserInfo::UUID, VoskUserInfo::UserId, VoskUserInfo::SessionId);
      TelmoMng::Instance()->Logout();
      RunFor(20);
      EXPECT_TRUE(first.IsRunning() && second.IsRunning());
      EXPECT_EQ(ResourceUtil::NumStartedInstalls() + ResourceUtil::NumUsedWebInstallers(), 0);
      EXPECT_FALSE(Local("a.acb"));
      std::tie(VoskUserInfo::UUID, VoskUserInfo::UserId, VoskUserInfo::SessionId) = session;
    }
    ASSERT_TRUE(RunUntil([&] { return !first.IsRunning() && !second.IsRunning(); }));
    EXPECT_TRUE(Local("a.acb") == listed);
    EXPECT_EQ(Fetches("a.acb"), before + 2);  // the stalled one, and the one taken up
    EXPECT_TRUE(ResourceUtil::IsFileDownloaded("a.acb"));
    ResourceUtil::ForgetInstalledFile("a.acb");
  }
}

TEST_F(Download, ATokenThatTheServersClockHasPassedIsRenewed) {
  Publish({{"a.txt", "one"}});
  ServerTimeUtility::SetNow(DateTime::Now().AddDays(2));
  Run(ResourceUtil::CheckInstallCo("a.txt"));
  EXPECT_EQ(Requests("/api/akamai/create_token").size(), 2u);
  EXPECT_EQ(Local("a.txt"), "one");
}

TEST_F(Download, NoListedPathLeavesTheDataFolder) {
  ResourceApi::ParseAndSaveResponse("Common/../../escape.txt\t" + std::string(40, 'd') + "\t1\n");
  Run(ResourceUtil::CheckInstallCo("../../escape.txt"));
  // The list refuses the line, and an install asked for by name refuses the path again.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("フォルダの外を指しています"), HasSubstr("leads out")));
  EXPECT_THROW(FileUtil::Delete("../settings.json"), std::invalid_argument);
  FileUtil::DeleteCache();
  EXPECT_TRUE(std::filesystem::exists(folder / "settings.json"));
}

}  // namespace
}  // namespace Lumo
