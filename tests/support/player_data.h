// A player with empty tables, save entries and a server clock, for tests of the rules that read them.
#pragma once

#include <gmock/gmock.h>

#include "api/server_time_utility.h"
#include "core/save/player_mng.h"
#include "engine/scene/scene_object.h"
#include "tests/support/local_data.h"

namespace Lumo {

class PlayerDataTest : public testing::Test {
 protected:
  PlayerDataTest() {
    SceneObject::Create("PlayerMng")->AddComponent<PlayerMng>();
    ServerTimeUtility::SetNow(now);
  }

  template <class Repository>
  static void Store(const std::vector<typename Repository::Record>& rows) {
    for (const auto& row : rows) Repository::Instance()->InsertOrReplace(MakeShared<typename Repository::Record>(row));
  }

  // Forgets everything that is only in memory.
  static void Restart() {
    Preferences::Save();
    Preferences::Reload();
    PlayerMng::Instance()->Initialize();
    RepositoryCore::ClearAllCaches();
  }

  LocalData data;
  const DateTime now{2026, 3, 10, 12, 0, 0, DateTimeKind::Local};  // a Tuesday
};

}  // namespace Lumo
