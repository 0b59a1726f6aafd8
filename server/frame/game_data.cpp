/*
 * Holds the game's content in two shapes: tables of records for the server's own use, and the
 * bytes it serves, where master tables are encrypted. Tables are read from disk on first use and
 * then kept, while served bytes are looked up in memory before the disk. A change to the served
 * bytes has to be followed by ListEntries, which rebuilds from them the list of hashes and sizes
 * and the asset version.
 */
#include "server/frame/game_data.h"

#include "base/crypto.h"
#include "base/files.h"
#include "base/format.h"
#include "base/message_pack.h"
#include "data/master/records/mst_record.h"
#include "server/frame/content_calendar.h"
#include "server/tables.h"

namespace Lumo::Server {
namespace {

constexpr const char* kEntryList = "Android/Version.txt";
constexpr const char* kMasterFolder = "Common/Asset/Masterdata/";

// Goes from the list through its element to the record: ContentCalendarRecord gives
// ContentCalendar.dat.
std::string FileName(const TypeInfo& listType) {
  const std::string& record = listType.element().element().name;
  return record.substr(0, record.rfind("Record")) + ".dat";
}

}  // namespace

GameData::GameData(std::filesystem::path contentFolder, Settings serverSettings, std::optional<DateTime> today)
    : folder(std::move(contentFolder)),
      settings(std::move(serverSettings)),
      payloadKey(DerivePayloadKey(settings.hashKey, settings.hashSalt, settings.msgPackKey)) {
  // With the error code, a missing folder gives an empty loop instead of an exception.
  std::error_code notBuilt;
  for (const auto& file : std::filesystem::directory_iterator(folder / "served" / kMasterFolder, notBuilt)) {
    masterFiles[kMasterFolder + file.path().filename().string()] = EncryptPayload(payloadKey, ReadFile(file).value());
  }
  // The calendar moves first, as ListEntries hashes the master files that it repacks.
  if (today) MoveCalendarTo(*today);
  ListEntries();
}

// The tables read so far are read again with their dates moved, and each master file is packed anew from its table.
// Content that names no day of its own is served as written.
void GameData::MoveCalendarTo(DateTime today) {
  if (!is_regular_file(folder / "server_tables" / FileName(TypeOf<SharedList<ContentCalendarRecord>>()))) return;
  const auto& calendar = Table<ContentCalendarRecord>();
  if (calendar.empty()) return;
  calendarShift = CalendarShift(calendar.front()->contentDay, today);
  // The shift must be worked out before this, since clearing can free the rows that calendar
  // refers to. Load then reads each table again and moves its dates by the new shift.
  tables.clear();
  const auto repack = [&](const TypeInfo& listType, std::shared_ptr<void> (*make)()) {
    const auto path = kMasterFolder + FileName(listType);
    if (!masterFiles.contains(path)) return;
    std::string packed = EncryptPayload(payloadKey, AsText(MessagePack::PackValue(listType, Load(listType, make))));
    const std::unique_lock lock(servedMutex);
    masterFiles[path] = std::move(packed);
  };
#define LUMO_REPACK(Name) repack(TypeOf<SharedList<Name##Record>>(), &NewList<Name##Record>);
  LUMO_MASTER_TABLES(LUMO_REPACK)
#undef LUMO_REPACK
}

// Hashes the old version into a new one and leaves files and list untouched. The next ListEntries
// sets the version from the list again.
void GameData::Republish() { assetVersion = ToHex(Sha1(assetVersion)); }

void GameData::ReplaceFile(const std::string& path, std::string bytes) {
  {
    const std::unique_lock lock(servedMutex);
    replacedFiles[path] = std::move(bytes);
  }
  // Called once the lock is released, as ListEntries locks servedMutex itself and would otherwise
  // deadlock.
  ListEntries();
}

void GameData::PublishNextFiles() {
  const auto root = folder / "republished";
  std::error_code notBuilt;
  for (const auto& file : std::filesystem::recursive_directory_iterator(root, notBuilt)) {
    if (!file.is_regular_file()) continue;
    std::string bytes = ReadFile(file).value();
    const std::unique_lock lock(servedMutex);
    nextFiles[file.path().lexically_relative(root).string()] = std::move(bytes);
  }
  ListEntries();
}

std::optional<std::string> GameData::ServedFile(const std::string& path) const {
  const auto root = (folder / "served").lexically_normal();
  const auto file = SafeJoin(root, path);
  const std::string name = file.lexically_relative(root);
  {
    // Each return below copies the bytes while the lock is held, so a later change cannot touch an
    // answer already given.
    const std::shared_lock lock(servedMutex);
    if (name == kEntryList) return entryList;
    if (masterFiles.contains(name)) return masterFiles.at(name);
    if (replacedFiles.contains(name)) return replacedFiles.at(name);
    if (nextFiles.contains(name)) return nextFiles.at(name);
  }
  return is_regular_file(file) ? ReadFile(file) : std::nullopt;
}

void* GameData::Load(const TypeInfo& listType, std::shared_ptr<void> (*make)()) const {
  if (!tables.contains(&listType)) {
    auto file = ReadFile(folder / "served" / kMasterFolder / FileName(listType));
    if (!file) file = ReadFile(folder / "server_tables" / FileName(listType));
    if (!file) throw std::runtime_error("the content has no table " + FileName(listType));
    const auto rows = make();
    MessagePack::UnpackValue(listType, rows.get(), AsBytes(*file));
    MoveDates(listType, rows.get(), calendarShift);
    // Stored only once the rows are unpacked and dated, so a file that fails to unpack leaves no
    // half-read table behind.
    tables[&listType] = rows;
  }
  return tables[&listType].get();
}

// Takes the rows as they are, without moving their dates. A master table also gets its encrypted
// file and the list renewed; for another table only the rows in memory change.
void GameData::Replace(const TypeInfo& listType, std::shared_ptr<void> rows) {
  if (const auto file = masterFiles.find(kMasterFolder + FileName(listType)); file != masterFiles.end()) {
    std::string packed = EncryptPayload(payloadKey, AsText(MessagePack::PackValue(listType, rows.get())));
    {
      const std::unique_lock lock(servedMutex);
      file->second = std::move(packed);
    }
    ListEntries();
  }
  tables[&listType] = std::move(rows);
}

void GameData::ListEntries() {
  std::string listed;
  const auto listFile = [&](const std::string& path, const std::string& file) {
    listed += Format("{0}\t{1}\t{2}\n", path, ToHex(Sha1(file)), file.size());
  };
  for (const std::string& line : str::Split(ReadFile(folder / "served" / kEntryList).value_or(""), "\n")) {
    const std::string path = line.substr(0, line.find('\t'));
    // Master and replaced files are listed below from the bytes in memory, so their old lines,
    // with old hashes, are dropped here.
    if (line.empty() || line.starts_with(kMasterFolder) || replacedFiles.contains(path)) continue;
    if (nextFiles.contains(path)) {
      listFile(path, nextFiles.at(path));
    } else {
      listed += line + "\n";
    }
  }
  for (const auto* files : {&masterFiles, &replacedFiles}) {
    for (const auto& [path, file] : *files) listFile(path, file);
  }
  // Hashed before the list is moved away; a changed hash or size in any line gives another
  // version.
  assetVersion = ToHex(Sha1(listed));
  const std::unique_lock lock(servedMutex);
  entryList = std::move(listed);
}

}  // namespace Lumo::Server
