#include "resource/download/resource_api.h"

#include "api/app_api_operation.h"
#include "api/http/connection.h"
#include "base/files.h"
#include "base/strings.h"
#include "core/application_config.h"
#include "core/debug.h"
#include "core/util/util.h"
#include "resource/download/resource_entry_manager.h"

namespace Lumo {

namespace {

constexpr size_t MinDigestLength = 40;

std::string WithoutPlatformFolder(const std::string& serverPath) {
  const size_t slash = serverPath.find('/');
  return slash == std::string::npos ? "" : serverPath.substr(slash + 1);
}

// Null, with the fault logged, for a line that is not "path TAB hash TAB size". A path that would lead out of the
// content folder is refused here, once, so that no download is ever tried for it.
Shared<ResourceEntryRecord> ParseLine(const std::string& line, int number, bool isLast) {
  const auto refuse = [number](std::string_view message) {
    Debug::LogErrorFormat(message, number);
    return nullptr;
  };
  const std::vector<std::string> columns = str::Split(Util::TrimLeadingSlashes(line), "\t");
  if (columns.size() != 3) return isLast ? nullptr : refuse("Version.txt:{0} カラム数が不正です。");
  const std::string& path = columns[0];
  if (path.empty()) return refuse("Version.txt:{0} path が空です。");
  if (LeadsOutOfFolder(path) || LeadsOutOfFolder(WithoutPlatformFolder(path)))
    return refuse("Version.txt:{0} path がフォルダの外を指しています。");
  if (columns[1].empty()) return refuse("Version.txt:{0} hash が空です。");
  const int64_t size = str::TryParseLong(columns[2]).value_or(-1);
  if (size < 0 || size > UINT32_MAX) return refuse("Version.txt:{0} size の形式が不正です。");
  return MakeShared<ResourceEntryRecord>(
      ResourceEntryRecord{{{}, WithoutPlatformFolder(path), path, path, columns[1], static_cast<uint32_t>(size)}});
}

Routine DownloadEntryList(Shared<AppApiOperation> operation, std::string url) {
  const Shared<Connection> connection = GetConnection::Create(url);
  connection->OnFinish.Add(Unowned([operation](const WebRequest& response) {
    if (response.Error().empty() && ResourceApi::ParseAndSaveResponse(response.Body())) operation->MarkAsSucceeded();
  }));
  connection->OnError.Add([] {});  // the operation simply stays failed
  co_await connection->Start();
}

}  // namespace

std::string ResourceApi::GetUrl() {
  return Format("{0}://{1}", "https", ApplicationConfig::Instance()->cdnServerDomain);
}

std::string ResourceApi::GetResourceEntryUrl() {
  return Format("{0}/{1}/Version.txt", GetUrl(), Util::GetPlatformString());
}

std::string ResourceApi::GetVersionedResourceUrl(const std::string& url, const std::string& digest) {
  const std::string address = url.substr(0, url.find('#'));
  const size_t queryStart = address.find('?');
  const std::string file = address.substr(0, queryStart);
  const std::string version = str::Trim(digest);
  // The query holds the token, so it stays out of the message.
  if (url.empty() || version.size() < MinDigestLength)
    throw std::invalid_argument("[BuildShortTimeTokenUrl] url: " + file + ", digest: " + digest);
  if (queryStart == std::string::npos) return Format("{0}?v={1}", file, version);
  return Format("{0}?v={1}&{2}", file, version, str::Replace(address.substr(queryStart), "?", ""));
}

Shared<AppApiOperation> ResourceApi::GetEntryList(const std::string& url) {
  return AppApiOperation::Run([&](Shared<AppApiOperation> operation) { return DownloadEntryList(operation, url); });
}

bool ResourceApi::ParseAndSaveResponse(const std::string& text) {
  const std::vector<std::string> lines = str::Split(text, "\n");
  SharedList<ResourceEntryRecord> entries;
  for (size_t index = 0; index < lines.size(); ++index) {
    if (const auto entry = ParseLine(lines[index], static_cast<int>(index) + 1, index + 1 == lines.size()))
      entries.push_back(entry);
  }
  if (!entries.empty()) ResourceEntryModelRepository::Instance()->ReplaceAll(entries);
  return !entries.empty();
}

}  // namespace Lumo
