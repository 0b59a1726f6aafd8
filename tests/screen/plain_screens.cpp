#include "api/endpoints/user_api.h"
#include "app/application.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/save/pref_store_key.h"
#include "data/storage/master_data_manager.h"
#include "engine/scene/catalogue.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pointer.h"
#include "platform/login/telmo_mng.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "tests/screen/plain_screens.h"

namespace Lumo {

void PlainScreen::Initialize(const Shared<BaseInitialData>& data) {
  received = data;
  if (data && data->InitParamType == "throw") throw std::runtime_error("The screen is broken");
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
}

namespace {

class PlainTitle : public PlainScreen {
 public:
  ui::Node Layout() {
    isContainHeader = false;
    return PlainScreen::Layout();
  }
};

}  // namespace

void PlainScreens::SetUp() {
  WallClock::Set(DateTime(2026, 6, 10, 3, 0, 0, DateTimeKind::Utc));
  server = std::make_unique<Server::LocalServer>(Server::Options{folder.path, DefaultContentFolder(), 0, 1, Server::AccountKind::Veteran});
  Host::Logged().Add(Guard([this](const LogEntry& entry) {
    if (entry.level >= LogLevel::Error) errors.push_back(entry.message);
  }));
  Catalogue::Get().AddScene(SceneName::Top, {ui::View<PlainTitle>()});
  for (const char* name : {SceneName::Home, SceneName::QuestTop, SceneName::QuestChapterList, SceneName::QuestSceneList, SceneName::QuestResult})
    Catalogue::Get().AddScene(name, {ui::View<PlainScreen>()});
  StartApplication(folder.path, DefaultContentFolder());
  ASSERT_TRUE(Reaches(SceneName::Top));

  Preferences::SetInt(PrefStoreKey::TutorialEndKey, CommonConst::iTutorialEnd);
  TelmoMng::Instance()->AttemptLoginUntilDone();
  ASSERT_TRUE(RunUntil([] { return TelmoMng::Instance()->IsLoggedIn(); }));
  UserApi::GetUserData(nullptr);
  RunFrames(5);
  const RoutineHandle reload = MasterDataManager::Instance()->ReloadMasterData(nullptr, false);
  ASSERT_TRUE(RunUntil([&] { return !reload.IsRunning(); }));
  SceneLoader::Instance()->StartChangeSceneClearHistory(SceneName::Home);
  ASSERT_TRUE(Reaches(SceneName::Home));
}

void PlainScreens::TearDown() {
  EXPECT_THAT(errors, testing::IsEmpty());
  Host::Shutdown();
}

bool PlainScreens::Reaches(const std::string& sceneName) {
  const bool reached = RunUntil([&] {
    return Scenes::ActiveName() == sceneName && !SceneLoader::Instance()->IsLoadingScene && !FilterManager::Instance()->IsBlocking();
  });
  RunSeconds(0.4f);
  return reached;
}

bool PlainScreens::Shows(const std::string& piece) {
  return seq::Any(Scenes::FindComponents<UiText>(), [&](const Ref<UiText>& text) { return str::Contains(text->PlainText(), piece); });
}

void PlainScreens::Tap(const std::string& text) {
  RunSeconds(0.4f);  // For popups to unfold.
  const Ref<UiText> label = seq::FindLast(Scenes::FindComponents<UiText>(), [&](const Ref<UiText>& shown) { return shown->PlainText() == text; });
  ASSERT_TRUE(label) << "Nothing reads " << text;
  const Vec2 point = Screen::FromUnits(label->Object()->WorldRect().Center());
  Pointer::Press(point);
  RunFrames();
  Pointer::Release(point);
  RunFrames();
}

void PlainScreens::PressBack() {
  Host::PressBackKey();
  RunFrames();
}

int PlainScreens::CountRequests(const std::string& path) const {
  return seq::Count(server->Requests(), [&](const Server::LoggedRequest& request) { return request.path == path; });
}

}  // namespace Lumo
