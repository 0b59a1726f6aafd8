#include <gtest/gtest.h>

#include "base/settings.h"
#include "tests/support/local_data.h"

namespace Lumo {
namespace {

namespace fs = std::filesystem;

TEST(Preferences, KeepTheirKindsAcrossARestart) {
  const LocalData data;
  Preferences::SetInt("count", 3);
  Preferences::SetFloat("volume", 1);
  Preferences::SetString("name", "ルカ");
  Preferences::Save();
  Preferences::Reload();

  EXPECT_EQ(Preferences::GetInt("count"), 3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  EXPECT_EQ(Preferences::GetString("name"), "ルカ");
  EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
  EXPECT_EQ(Preferences::GetString("count", "none"), "none");
}

TEST(Preferences, ADamagedFileIsSetAside) {
  const LocalData data;
  WriteFileAtomically(Folders::Root() / "preferences.json", R"({"count": 3, "na)");
  EXPECT_FALSE(Preferences::HasKey("count"));
  EXPECT_EQ(TakeLoggedErrors().size(), 1u);
  EXPECT_TRUE(fs::exists(Folders::Root() / "preferences.json.damaged"));
}

TEST(SafeJoin, StaysInsideItsFolder) {
  EXPECT_EQ(SafeJoin("/data", "/a//b/../c"), "/data/a/c");
  EXPECT_EQ(SafeJoin("/data", "..a"), "/data/..a");
  using namespace std::string_view_literals;
  for (const auto path : {".."sv, "../data2"sv, "a/../../b"sv, "//../b"sv, "a\0b"sv}) {
    EXPECT_THROW(SafeJoin("/data", path), std::invalid_argument) << path;
  }
}

TEST(Settings, AreMadeOnceAndForTheOwnerOnly) {
  const TemporaryFolder folder;
  const Settings first = Settings::LoadOrCreate(folder.path);
  EXPECT_EQ(Settings::LoadOrCreate(folder.path).localCipherKey, first.localCipherKey);
  EXPECT_NE(Settings::MakeFresh().localCipherKey, first.localCipherKey);
  EXPECT_EQ(fs::status(folder.path / "settings.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace Lumo
