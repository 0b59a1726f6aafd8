/*
 * Puts the running client on a plain Home screen and gives tests the means to wait for a screen,
 * press back and count requests. The set-up swaps the real screens' rows for plain ones before it
 * logs in and loads master data, then enters Home through the loader.
 */
#include "tests/screen/plain_screens.h"

#include "api/endpoints/user_api.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/save/pref_store_key.h"
#include "data/storage/master_data_manager.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/host.h"
#include "engine/storage/preferences.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

// Keeps the record before it may throw, and opens at once when it does not.
void PlainScreen::Initialize(const Shared<BaseInitialData>& data) {
  received = data;
  if (data && data->InitParamType == "throw") throw std::runtime_error("The screen is broken");
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
}

void PlainScreens::SetUp() {
  // Has to be chosen before the base set-up, which works from it.
  account = Server::AccountKind::Veteran;
  RunningGame::SetUp();
  for (const char* name : {SceneName::Home, SceneName::QuestTop, SceneName::QuestChapterList, SceneName::QuestSceneList,
                           SceneName::QuestResult})
    Catalogue::Get().AddScene(name, {ui::View<PlainScreen>()});
  LogIn();
  Preferences::SetInt(PrefStoreKey::TutorialEndKey, CommonConst::iTutorialEnd);
  UserApi::GetUserData(nullptr);
  RunFor(0.2f);
  // The reload must have ended before Home is entered.
  const RoutineHandle reload = MasterDataManager::Instance()->ReloadMasterData(nullptr, false);
  ASSERT_TRUE(RunUntil([&] { return !reload.IsRunning(); }));
  SceneLoader::Instance()->StartChangeSceneClearHistory(SceneName::Home);
  ASSERT_TRUE(Reaches(SceneName::Home));
}

// The active name alone is not enough: a scene is active before its change has ended and while the
// mask still takes the taps. The short run afterwards happens on failure too.
bool PlainScreens::Reaches(const std::string& sceneName) {
  const bool reached = RunUntil([&] {
    return Scenes::ActiveName() == sceneName && !SceneLoader::Instance()->IsLoadingScene &&
           !FilterManager::Instance()->IsBlocking();
  });
  RunFor(0.4f);
  return reached;
}

void PlainScreens::PressBack() {
  Host::PressBackKey();
  // One frame, so that the key is handled before the caller checks anything.
  RunFor(Host::kFrameSeconds);
}

int PlainScreens::CountRequests(const std::string& path) const {
  return seq::Count(server->Requests(), [&](const Server::LoggedRequest& request) { return request.path == path; });
}

}  // namespace Lumo
