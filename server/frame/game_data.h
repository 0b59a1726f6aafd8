// The built sample game as the server uses and serves it. Keys belong to an installation, so the master files are
// enciphered here and get digests of their own in the builder's entry list.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>

#include "base/record.h"
#include "base/settings.h"

namespace Lumo::Server {

class GameData {
 public:
  // With `today`, every date of the content is moved to stand around it as it stands around the content's own day
  // (server/frame/content_calendar.h); without, the dates are served as written.
  GameData(std::filesystem::path contentFolder, Settings serverSettings, std::optional<DateTime> today = {});

  // A master table, or one of the server's own (server/tables.h). Copy a row before changing it.
  template <class T>
  const SharedList<T>& Table() const {
    return *static_cast<SharedList<T>*>(Load(TypeOf<SharedList<T>>(), &NewList<T>));
  }
  // For a master table this also changes its file and the asset version.
  template <class T>
  void SetTable(const SharedList<T>& rows) {
    Replace(TypeOf<SharedList<T>>(), std::make_shared<SharedList<T>>(rows));
  }
  // A new asset version for the same files.
  void Republish();
  // Serves other bytes at a path of the content network, under a new digest and size.
  void ReplaceFile(const std::string& path, std::string bytes);
  // A new asset version in which the files that the content has under "republished" replace those served.
  void PublishNextFiles();

  const std::filesystem::path& Folder() const { return folder; }
  const Settings& Secrets() const { return settings; }
  const std::string& PayloadKey() const { return payloadKey; }

  // It changes with any served file.
  const std::string& AssetVersion() const { return assetVersion; }
  // A file of the content network. Throws std::invalid_argument for a path that leads out of it. It may be read
  // without the server's lock, beside a change of the served files.
  std::optional<std::string> ServedFile(const std::string& path) const;

 private:
  // A master table's list is made where its record is described, so that a file naming every table compiles none of
  // their lists; the server's own tables are few.
  template <class T>
  static std::shared_ptr<void> NewList() {
    if constexpr (requires { NewListOf(RecordTag<T>()); }) {
      return NewListOf(RecordTag<T>());
    } else {
      return std::shared_ptr<void>(new SharedList<T>());
    }
  }

  void* Load(const TypeInfo& listType, std::shared_ptr<void> (*make)()) const;
  void Replace(const TypeInfo& listType, std::shared_ptr<void> rows);
  void ListEntries();
  void MoveCalendarTo(DateTime today);

  std::filesystem::path folder;
  Settings settings;
  std::string payloadKey;
  TimeSpan calendarShift;
  mutable std::map<const TypeInfo*, std::shared_ptr<void>> tables;
  mutable std::shared_mutex servedMutex;  // guards the served files below: they are read without the server's lock
  std::map<std::string, std::string> masterFiles;
  std::map<std::string, std::string> replacedFiles;
  std::map<std::string, std::string> nextFiles;
  std::string entryList;
  std::string assetVersion;
};

}  // namespace Lumo::Server
