// A logged-in client with the resource managers and no screens, and a content network whose files a test can change.
#pragma once

#include <gmock/gmock.h>

#include "api/app_api_operation.h"
#include "core/common_system_init.h"
#include "core/telmo_coroutine.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/host.h"
#include "platform/login/telmo_mng.h"
#include "resource/download/resource_entry_manager.h"
#include "resource/file_util.h"
#include "resource/mdw_mng.h"
#include "resource/resource_mng.h"
#include "resource/resource_util.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/task/thread_mng.h"
#include "tests/support/served_client.h"
#include "tools/content_builder/art/art_builder.h"
#include "tools/content_builder/art/files.h"

namespace Lumo {

// Adds an error log to the served client. Anything logged at error level or above is kept until a
// test takes it, so an unexpected error fails the test even when its other checks pass.
class ResourceClient : public ServedClient {
 protected:
  void SetUp() override {
    ServedClient::SetUp();
    Host::Logged().Add(Guard([this](const LogEntry& entry) {
      if (entry.level >= LogLevel::Error) errors.push_back(entry.message);
    }));
    Keep<MdwMng>()->ManualInit();
    Keep<ThreadMng>();
    Keep<ResourceMng>();
    Keep<MdwSoundMng>();
    Keep<TelmoMng>();
    Keep<CommonSystemInit>()->SetEnabled(false);  // the test answers the retry prompt
    Instantiate(Catalogue::Get().Template("Prefabs/ResourceLoaders"))->KeepAcrossScenes();
  }

  void TearDown() override {
    EXPECT_THAT(errors, testing::IsEmpty());
    ServedClient::TearDown();
  }

  // Creates an object from a view of T and marks it to outlive scene changes, so a manager is not
  // lost when a test switches scenes.
  template <class T>
  static Ref<T> Keep() {
    const Ref<T> manager = Instantiate<T>(ui::View<T>());
    manager->Object()->KeepAcrossScenes();
    return manager;
  }

  // Waits for the end of the reload and then asks for success, so a failed reload returns false
  // instead of using up the time limit.
  bool ReloadEntryList() {
    std::string version;
    server->EditData([&](Server::GameData& data) { version = data.AssetVersion(); });
    const auto reload = ResourceEntryManager::Instance()->ReloadEntryList(version);
    return RunUntil([&] { return reload->IsDone(); }) && reload->IsSucceeded();
  }

  // From now on the server has only the files given here, in this call or an earlier one.
  void Publish(const std::map<std::string, std::string>& files) {
    for (const auto& [path, bytes] : files)
      Art::WriteWhole(folder / "content/served" / FileUtil::GetStreamingPath(path), bytes);
    Art::WriteEntryList(folder / "content");
    // The port is read while the server still exists. The old server must then be destroyed before
    // the new one is built, since a plain assignment would construct the new one while the old
    // still held the same port.
    const int port = server->Port();
    server = nullptr;
    server = std::make_unique<Server::LocalServer>(Server::Options{folder, folder / "content", port, 1});
    ASSERT_TRUE(ReloadEntryList());
  }

  // True means that the routine ended, not that it succeeded; failures show up in the error log.
  bool Run(Routine routine) {
    const RoutineHandle handle = TelmoCoroutine::Process(std::move(routine));
    return RunUntil([&] { return !handle.IsRunning(); });
  }

  size_t Fetches(const std::string& path) const { return Requests("/cdn/" + FileUtil::GetStreamingPath(path)).size(); }
  // Empties the list as it returns it, so an error is checked once and teardown sees only those
  // that came later.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

 private:
  std::vector<std::string> errors;
};

}  // namespace Lumo
