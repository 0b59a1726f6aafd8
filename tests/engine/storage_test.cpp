/*
 * Exercises local storage against real files: typed preferences, files kept with a second copy,
 * clearing of whatever blocks a write, path joining and the settings file. A test first puts a
 * file, folder or link into a particular state, then calls the storage code and checks both the
 * value returned and what is left on disk. Tests that work under Folders hold a LocalData for
 * their whole body. The log is shared state that is emptied by taking it, so tests that count
 * warnings drain it after their setup.
 */
#include <gtest/gtest.h>

#include "base/settings.h"
#include "engine/storage/file_notices.h"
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
  // The float was set to 1, a whole number, yet it must not come back as an int: the lookup misses
  // and gives the default.
  EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
  EXPECT_EQ(Preferences::GetString("count", "none"), "none");
}

TEST(Preferences, AWholeNumberPastAnIntIsReadAsNone) {
  const LocalData data;
  // Cut down to 32 bits, "over" would become -2147483648, "under" 2147483647 and "far" -1. The
  // default of -7 equals none of these, so a wrapped value cannot pass for a miss.
  WriteFileAtomically(Folders::Root() / "preferences.json",
                      R"({"top": 2147483647, "bottom": -2147483648, "over": 2147483648, "under": -2147483649,
                          "far": 18446744073709551615})");
  EXPECT_EQ(Preferences::GetInt("top"), 2147483647);
  EXPECT_EQ(Preferences::GetInt("bottom"), -2147483648);
  for (const char* key : {"over", "under", "far"}) EXPECT_EQ(Preferences::GetInt(key, -7), -7) << key;
}

TEST(Preferences, ADamagedFileIsSetAside) {
  const LocalData data;
  WriteFileAtomically(Folders::Root() / "preferences.json", R"({"count": 3, "na)");
  // The text breaks off inside the second key. Even "count", which is complete, is not salvaged
  // from it.
  EXPECT_FALSE(Preferences::HasKey("count"));
  EXPECT_EQ(TakeLoggedErrors().size(), 1u);
  EXPECT_TRUE(fs::exists(Folders::Root() / "preferences.json.damaged"));
}

TEST(Preferences, AFolderInTheFilesPlaceIsNamedOnceAndLeftAlone) {
  const LocalData data;
  fs::create_directory(Folders::Root() / "preferences.json");
  Preferences::SetInt("count", 3);
  Preferences::Save();
  // The value set stays readable in memory although it could not be written.
  EXPECT_EQ(Preferences::GetInt("count"), 3);
  EXPECT_EQ(FileNotices::TakeBlocked(), std::vector{Folders::Root() / "preferences.json"});
  EXPECT_TRUE(fs::is_directory(Folders::Root() / "preferences.json"));
  EXPECT_TRUE(TakeLoggedErrors().empty());
}

bool IsWord(std::string_view text) {
  // The search finds nothing in an empty text either, so emptiness needs its own check; otherwise
  // an emptied file would pass as a word.
  return !text.empty() && text.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == text.npos;
}

std::vector<std::string> TakeWarnings() {
  std::vector<std::string> warnings;
  // Entries of other levels are taken out and dropped too. Calling this and ignoring the result
  // therefore clears the log.
  for (const LogEntry& entry : EngineLog::Take()) {
    if (entry.level == LogLevel::Warning) warnings.push_back(entry.message);
  }
  return warnings;
}

TEST(KeptFile, ADamagedOrMissingFileIsPutBackFromItsCopyWithOneWarning) {
  const LocalData data;
  const fs::path file = Folders::Root() / "identity";
  const std::vector<std::pair<const char*, void (*)(const fs::path&)>> damages = {
      {"missing", [](const fs::path& path) { fs::remove(path); }},
      {"emptied", [](const fs::path& path) { WriteFileAtomically(path, ""); }},
      {"random", [](const fs::path& path) { WriteFileAtomically(path, "\x93\x01z\xff"); }},
  };
  for (const auto& [name, damage] : damages) {
    // Writes the file and its copy anew, so each kind of damage starts from the same sound pair.
    WriteKeptFile(file, "lantern");
    TakeWarnings();
    damage(file);
    const KeptRead kept = ReadKeptFile(file, &IsWord);
    EXPECT_EQ(kept.content, "lantern") << name;
    EXPECT_FALSE(kept.isLost || kept.isBlocked) << name;
    // The read repairs the file on disk as well as returning the content.
    EXPECT_EQ(ReadFile(file), "lantern") << name;
    EXPECT_EQ(TakeWarnings().size(), 1u) << name;
  }
}

TEST(KeptFile, AFolderInItsPlaceIsLeftAloneWhileTheCopyServes) {
  const LocalData data;
  const fs::path file = Folders::Root() / "identity";
  WriteKeptFile(file, "lantern");
  fs::remove(file);
  fs::create_directory(file);
  const KeptRead kept = ReadKeptFile(file, &IsWord);
  EXPECT_EQ(kept.content, "lantern");
  EXPECT_TRUE(kept.isBlocked);
  WriteKeptFile(file, "beacon");
  EXPECT_TRUE(fs::is_directory(file));
  // The folder still stands in the file's place, so the new word can only come from the copy: the
  // write updated it despite the obstacle.
  EXPECT_EQ(ReadKeptFile(file, &IsWord).content, "beacon");
}

TEST(KeptFile, IsLostOnlyWhenSomethingWasThereAndNothingCanBeRead) {
  const LocalData data;
  const fs::path file = Folders::Root() / "identity";
  // Nothing was ever written here, which counts as a first start and not as a loss.
  EXPECT_FALSE(ReadKeptFile(file, &IsWord).isLost);
  WriteKeptFile(file, "lantern");
  WriteFileAtomically(file, "");
  WriteFileAtomically(KeptCopyOf(file), "\x01");
  const KeptRead kept = ReadKeptFile(file, &IsWord);
  EXPECT_FALSE(kept.content);
  EXPECT_TRUE(kept.isLost);
}

TEST(RemakeableFolders, WhatStandsInTheWayOfAWriteGoesWithAWarning) {
  const LocalData data;
  WriteFileAtomically(Folders::Cache(), "a file");
  WriteFileAtomically(Folders::Persistent() / "Masterdata", "a file");
  // The inner folder makes the obstacle non-empty, so removing it takes a recursive delete.
  fs::create_directories(Folders::Persistent() / "UserData.db" / "inside");
  TakeWarnings();

  MakeFolders(Folders::Cache() / "downloads");
  WriteFileAtomically(Folders::Persistent() / "Masterdata" / "CardMst.dat", "rows");
  WriteFileAtomically(Folders::Persistent() / "UserData.db", "rows");
  EXPECT_TRUE(fs::is_directory(Folders::Cache() / "downloads"));
  EXPECT_EQ(ReadFile(Folders::Persistent() / "Masterdata" / "CardMst.dat"), "rows");
  EXPECT_EQ(ReadFile(Folders::Persistent() / "UserData.db"), "rows");
  EXPECT_EQ(TakeWarnings().size(), 3u);
}

TEST(RemakeableFolders, ALinkThatLeadsNowhereGoesLikeTheWrongKind) {
  const LocalData data;
  const fs::path bundles = Folders::Persistent() / "Bundle", database = Folders::Persistent() / "UserData.db";
  const fs::path dangling = Folders::Persistent() / "ItemData.db", linked = Folders::Persistent() / "CardData.db";
  // A relative target is resolved from the link's own folder, so this link and the next point at
  // themselves, while the third names something absent. Only the last link leads to a real file
  // and survives, hence three warnings for four links.
  fs::create_symlink("Bundle", bundles);
  fs::create_symlink("UserData.db", database);
  fs::create_symlink("gone", dangling);
  WriteFileAtomically(Folders::Root() / "elsewhere.db", "rows");
  fs::create_symlink(Folders::Root() / "elsewhere.db", linked);
  TakeWarnings();

  WriteFileAtomically(bundles / "common", "bundle");
  EXPECT_TRUE(ClearPlaceOfFile(database));
  EXPECT_TRUE(ClearPlaceOfFile(dangling));
  EXPECT_FALSE(ClearPlaceOfFile(linked));
  EXPECT_EQ(ReadFile(bundles / "common"), "bundle");
  EXPECT_EQ(KindAt(database), PathKind::Missing);
  EXPECT_EQ(ReadFile(linked), "rows");
  EXPECT_EQ(TakeWarnings().size(), 3u);
}

TEST(RemakeableFolders, WhatStandsInTheWayElsewhereStopsTheWrite) {
  const LocalData data;
  fs::create_directory(Folders::Root() / "identity.json");
  WriteFileAtomically(Folders::Root() / "journal", "a file");
  EXPECT_THROW(WriteFileAtomically(Folders::Root() / "identity.json", "{}"), fs::filesystem_error);
  EXPECT_THROW(MakeFolders(Folders::Root() / "journal" / "inside"), fs::filesystem_error);
  EXPECT_TRUE(fs::is_directory(Folders::Root() / "identity.json"));
  EXPECT_TRUE(fs::is_regular_file(Folders::Root() / "journal"));
}

TEST(SafeJoin, StaysInsideItsFolder) {
  EXPECT_EQ(SafeJoin("/data", "/a//b/../c"), "/data/a/c");
  EXPECT_EQ(SafeJoin("/data", "..a"), "/data/..a");
  using namespace std::string_view_literals;
  // "../data2" resolves to "/data2", which begins with the same characters as "/data", so
  // comparing plain text prefixes would let it through. The sv suffix keeps the zero byte in the
  // last path; as a C string it would end at "a".
  for (const auto path : {".."sv, "../data2"sv, "a/../../b"sv, "//../b"sv, "a\0b"sv}) {
    EXPECT_THROW(SafeJoin("/data", path), std::invalid_argument) << path;
  }
}

TEST(Settings, AreMadeOnceAndForTheOwnerOnly) {
  const TemporaryFolder folder;
  const Settings first = Settings::LoadOrCreate(folder.path);
  EXPECT_EQ(Settings::LoadOrCreate(folder.path).localCipherKey, first.localCipherKey);
  EXPECT_NE(Settings::MakeFresh().localCipherKey, first.localCipherKey);
  // Compares the whole permission set, so a single extra bit for group or others fails.
  EXPECT_EQ(fs::status(folder.path / "settings.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace Lumo
