// The movie scene and the retry dialog in the whole application, entered from a blank screen.
#include <gmock/gmock.h>

#include "api/app_api_operation.h"
#include "api/records/quest_records.h"
#include "base/json.h"
#include "base/seq.h"
#include "core/app.h"
#include "core/common_system_init.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/host.h"
#include "engine/ui/pointer.h"
#include "kits/media/movie_player.h"
#include "resource/download/loading_contents_queue.h"
#include "resource/download/resource_entry_manager.h"
#include "resource/movie/movie_controller.h"
#include "resource/resource_util.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "tests/support/served_client.h"

namespace Lumo {
namespace {

// A page without content or header, used as the start of a test and as the place to return to
// after a movie. It hides the small loading sign and runs the opening animation itself.
class BlankScreen : public BaseController {
 public:
  ui::Node Layout() {
    isContainHeader = false;
    return FullPage(ui::Stack());
  }
  void Initialize(const Shared<BaseInitialData>&) override {
    PopupManager::Instance()->SetActiveMiniLoading(false);
    SceneOpenAnim();
  }
};

// Starts the application through its own startup hook. Unlike a fixture that collects errors, this
// one fails at the moment an error is logged, so the failures tested here must be reported to the
// user without an error entry.
class ResourceScreens : public ServedClient {
 protected:
  void SetUp() override {
    ServedClient::SetUp();
    // The scene must be in the catalogue, and the startup hook registered, before the host starts,
    // because the start uses both.
    Catalogue::Get().AddScene("Blank", {ui::View<AppInit>(), ui::View<BlankScreen>()});
    Host::Logged().Add(Guard([](const LogEntry& entry) { EXPECT_LT(entry.level, LogLevel::Error) << entry.message; }));
    Host::BeforeFirstScene().Add(&GameSystemInitSystem::BeforeSceneLoadRuntimeMethod);
    Host::Start("Blank");
    ASSERT_TRUE(RunUntil([] { return CommonSystemInit::Instance()->IsEndCommonSceneInitialize; }));

    std::string version;
    server->EditData([&](Server::GameData& data) { version = data.AssetVersion(); });
    const auto reload = ResourceEntryManager::Instance()->ReloadEntryList(version);
    // Waits for success alone, so a failed reload runs into the time limit and stops the test
    // here.
    ASSERT_TRUE(RunUntil([&] { return reload->IsSucceeded(); }));
  }

  // Matches the whole label text and returns an empty reference when there is none, which Tap uses
  // as its sign to keep waiting.
  static Ref<UiText> FindText(const std::string& text) {
    return seq::Find(Scenes::FindComponents<UiText>(), [&](const auto& label) { return label->Text() == text; });
  }

  void Tap(const std::string& text) {
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(FindText(text)); })) << text;
    RunFor(0.5f);
    // The label is looked up again after the half second, so the tap lands where it stands now,
    // even if it moved while its window opened. Press and release are kept apart so that the
    // client can see both.
    const Vec2 point = Screen::FromUnits(FindText(text)->Object()->WorldPosition().XY());
    Pointer::Press(point);
    RunFor(0.05f);
    Pointer::Release(point);
    RunFor(0.05f);
  }

  // A missing player counts as not playing, so waiting for false also succeeds when the scene has
  // already removed it.
  bool WaitForPlaying(bool playing) {
    return RunUntil([&] {
      const auto player = Scenes::FindComponent<MoviePlayer>();
      return (player && player->GetStatus() == MoviePlayer::Status::Playing) == playing;
    });
  }

  // The clock starts when playing is first seen, which leaves loading out of the result. Both ends
  // are noticed only as the client is stepped, hence the tolerance in the checks.
  float TimeOneMovie() {
    EXPECT_TRUE(WaitForPlaying(true));
    const float start = Time::Real();
    EXPECT_TRUE(WaitForPlaying(false));
    return Time::Real() - start;
  }
};

TEST_F(ResourceScreens, ThreeMoviesPlayTheSecondIsSkippedAndAllAreReported) {
  const std::deque<std::string> movies{"Asset/Movie/gacha_pickup.usm", "Asset/Movie/sample.usm",
                                       "Asset/Movie/qvquest_00.usm"};
  // The second argument of the parameters names the scene to enter once the queue is empty.
  SceneLoader::Instance()->StartChangeScene("Movie", MakeShared<MovieController::iParam>(movies, "Blank"));
  EXPECT_NEAR(TimeOneMovie(), 2.5f, 0.1f);
  ASSERT_TRUE(WaitForPlaying(true));
  Tap("スキップ");
  RunFor(10);  // the movie stands still behind the question
  Tap("OK");
  ASSERT_TRUE(WaitForPlaying(false));
  EXPECT_NEAR(TimeOneMovie(), 3, 0.1f);
  ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Blank"; }));

  const auto report =
      Json::Read<SendPotDataStoryWatchReq>(Requests("/api/story/send_pot_data_story_watch").at(0).payload);
  // The report names movies by file name without the folder and marks a skipped one with 1.
  // Joining both values lets one comparison check order, names and flags.
  EXPECT_THAT(seq::Select(report.storyList,
                          [](const auto& story) { return Format("{0} {1}", story->storyId, story->isSkipped); }),
              testing::ElementsAre("gacha_pickup.usm 0", "sample.usm 1", "qvquest_00.usm 0"));
}

TEST_F(ResourceScreens, RetryCompletesADownloadOnceTheServerIsBack) {
  const std::string path = "Asset/Movie/sample.usm";
  // Every request for a movie file is answered with 503 until the faults are cleared, so repeating
  // alone cannot finish the download.
  server->Faults().Add(
      {.kind = Server::Fault::Kind::HttpStatus, .path = ".usm", .value = 503, .times = Server::Fault::kAlways});
  LoadingContentsQueue::Instance()->PushNewContents(path);
  LoadingContentsQueue::Instance()->StartLoadContents();
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindText("通信エラー")); }));
  // The dialog appears after two requests: the first attempt and one automatic repeat.
  EXPECT_EQ(Requests("/cdn/Common/" + path).size(), 2u);
  // The fault must go before the tap, or the retry would meet the same 503 and the dialog would
  // return.
  server->Faults().Clear();
  Tap("リトライ");
  EXPECT_TRUE(RunUntil([&] { return ResourceUtil::IsFileDownloaded(path); }, 3));
}

}  // namespace
}  // namespace Lumo
