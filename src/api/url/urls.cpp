#include "api/url/urls.h"

#include <filesystem>
#include <stdexcept>

#include "api/transport/vosk_data_api.h"
#include "engine/storage/folders.h"

namespace Lumo {
namespace {

constexpr std::string_view kSchemeEnd = "://";

bool HasScheme(const std::string& text) { return text.find(kSchemeEnd) != std::string::npos; }

// A path already inside root, plain or in URL form, is kept. Any other goes below root even with a
// leading '/', so "/a.txt" under "/data" gives "/data/a.txt".
std::string InFolder(const std::string& root, const std::string& path) {
  if (path.starts_with(root) || path.starts_with(MotorFilePath::UrlForm(root))) return path;
  return root + (path.starts_with('/') ? "" : "/") + path;
}

}  // namespace

std::string MotorFilePath::dataPath() { return Folders::Root(); }
std::string MotorFilePath::persistentDataPath() { return Folders::Persistent(); }
std::string MotorFilePath::streamingAssetsPath() { return Folders::Packaged(); }
std::string MotorFilePath::temporaryCachePath() { return Folders::Cache(); }
std::string MotorFilePath::UrlForm(const std::string& path) { return HasScheme(path) ? path : "file://" + path; }

UniversalUrl::UniversalUrl(const std::string& urlOrPath)
    : absoluteUrl(HasScheme(urlOrPath) ? urlOrPath
                                       : MotorFilePath::UrlForm(std::filesystem::current_path() / urlOrPath)) {}

std::string UniversalUrl::Scheme() const { return absoluteUrl.substr(0, absoluteUrl.find(':')); }
bool UniversalUrl::IsStreamingAssetsPath() const {
  return absoluteUrl.starts_with(MotorFilePath::streamingAssetsPathUrl());
}
bool UniversalUrl::IsPersistentDataPath() const {
  return absoluteUrl.starts_with(MotorFilePath::persistentDataPathUrl());
}
// Packaged files are ruled out first, because their folder may lie below the data folder and would
// then match its prefix too.
bool UniversalUrl::IsDataPath() const {
  return !IsStreamingAssetsPath() && absoluteUrl.starts_with(MotorFilePath::dataPathUrl());
}

// A local path is taken as it stands, '#' and '?' included, since a file's name may hold them. A remote address's
// fragment is the reader's and is never sent, and its path begins where its host ends, at '/', '?' or '#'.
std::string UniversalUrl::PathAndQuery() const {
  // The constructor leaves "://" in every absoluteUrl, so this find succeeds.
  const size_t host = absoluteUrl.find(kSchemeEnd) + kSchemeEnd.size();
  if (IsLocalPath()) {
    const size_t start = absoluteUrl.find('/', host);
    return start == std::string::npos ? "/" : absoluteUrl.substr(start);
  }
  const std::string sent = absoluteUrl.substr(0, absoluteUrl.find('#'));
  const size_t start = std::min(sent.find_first_of("/?", host), sent.size());
  const std::string path = sent.substr(start);
  return path.starts_with('/') ? path : "/" + path;
}

std::string UniversalUrl::LocalPath() const {
  const std::string path = PathAndQuery();
  return IsLocalPath() ? path : path.substr(0, path.find_first_of("?#"));
}

DataUrl::DataUrl(const std::string& path) : LocalUrl(InFolder(MotorFilePath::dataPath(), path)) {}
PersistentDataUrl::PersistentDataUrl(const std::string& path)
    : LocalUrl(InFolder(MotorFilePath::persistentDataPath(), path)) {}
StreamingAssetsUrl::StreamingAssetsUrl(const std::string& path)
    : LocalUrl(InFolder(MotorFilePath::streamingAssetsPath(), path)) {}

RemoteUrl::RemoteUrl(const std::string& url) : UniversalUrl(url) {
  if (!HasScheme(url)) throw std::invalid_argument("not an absolute URL: " + url);
}

VoskUrl::VoskUrl(const std::string& relativePath) : RemoteUrl(VoskDataAPI::GetURL(relativePath)) {}

}  // namespace Lumo
