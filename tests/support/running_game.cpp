#include "tests/support/running_game.h"

#include "app/application.h"
#include "base/seq.h"
#include "engine/scene/catalogue.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pointer.h"
#include "kits/device/journal.h"
#include "platform/login/telmo_mng.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_loader.h"
#include "tests/support/frames.h"
#include "tests/support/fresh_process.h"
#include "tools/drive/sight.h"

namespace Lumo {
namespace {

class BlankScreen : public BaseController {
 public:
  BlankScreen() { isContainHeader = false; }
  ui::Node Layout() { return FullPage(ui::Stack().As(stage)); }
  void Initialize(const Shared<BaseInitialData>&) override { PopupManager::Instance()->SetActiveMiniLoading(false); }

  Ref<SceneObject> stage;
};

}  // namespace

void RunningGame::SetUp() {
  WallClock::Set(DateTime(2026, 4, 1, 3, 0, 0, DateTimeKind::Utc));
  server =
      std::make_unique<Server::LocalServer>(Server::Options{temporary.path, DefaultContentFolder(), 0, 1, account});
  Folders::Use(temporary.path, DefaultContentFolder() / "packaged");
  Preferences::Reload();
  Settings::Current() = Settings::Load(temporary.path);
  StartAsAFreshProcess();
  Host::Logged().Add(Guard([this](const LogEntry& entry) {
    if (entry.level >= LogLevel::Error) errors.push_back(entry.message);
  }));
  Catalogue::Get().AddScene(SceneName::Top, {ui::View<BlankScreen>()});
  journalBefore = device::Journal::ThisRun().size();
  StartApplication(temporary.path, DefaultContentFolder());
}

void RunningGame::TearDown() {
  for (const std::string& error : errors) {
    EXPECT_TRUE(seq::Any(allowedErrors, [&](const std::string& piece) { return str::Contains(error, piece); }))
        << error;
  }
  Host::Shutdown();
}

bool RunningGame::RunUntil(const std::function<bool()>& holds, float seconds) {
  for (const float deadline = Time::Real() + seconds; !holds(); RunFrames()) {
    if (Time::Real() >= deadline) return false;
    WallClock::Set(DateTime::UtcNow().AddSeconds(Host::kFrameSeconds));
  }
  return true;
}

void RunningGame::RunFor(float seconds) {
  RunUntil([] { return false; }, seconds);
}

bool RunningGame::WaitForTitle() {
  return RunUntil([] { return Scenes::ActiveName() == SceneName::Top && !SceneLoader::Instance()->IsLoadingScene; });
}

void RunningGame::LogIn() {
  ASSERT_TRUE(WaitForTitle());
  const RoutineHandle login = TelmoMng::Instance()->AttemptLoginUntilDone();
  ASSERT_TRUE(RunUntil([&] { return !login.IsRunning(); }));
  ASSERT_TRUE(TelmoMng::Instance()->IsLoggedIn());
}

bool RunningGame::ShowsText(const std::string& piece) const { return Drive::Sight().ShowsText(piece); }

bool RunningGame::WaitForText(const std::string& piece) {
  return RunUntil([&] { return ShowsText(piece); });
}

void RunningGame::Tap(const std::string& target) {
  std::optional<Vec2> point;
  const auto isAtRest = [&] {
    const std::optional<Vec2> before = std::exchange(point, Drive::Sight().Locate(target));
    return point && point == before;
  };
  ASSERT_TRUE(RunUntil(isAtRest)) << "cannot tap " << target;
  Pointer::Press(*point);
  RunFrames();
  Pointer::Release(*point);
  RunFrames();
}

Ref<SceneObject> RunningGame::Stage() const { return Scenes::FindComponent<BlankScreen>()->stage; }

}  // namespace Lumo
