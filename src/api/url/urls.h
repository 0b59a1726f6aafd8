// URL values that tell local files from remote addresses and know the application's folders.
#pragma once

#include <string>

namespace Lumo {

struct MotorFilePath {
  static std::string dataPath();
  static std::string persistentDataPath();
  static std::string streamingAssetsPath();
  static std::string temporaryCachePath();
  static std::string dataPathUrl() { return UrlForm(dataPath()); }
  static std::string persistentDataPathUrl() { return UrlForm(persistentDataPath()); }
  static std::string streamingAssetsPathUrl() { return UrlForm(streamingAssetsPath()); }
  static std::string temporaryCachePathUrl() { return UrlForm(temporaryCachePath()); }

  static std::string UrlForm(const std::string& path);
};

// Any URL or path. The classes below differ only in how they read the text they are given.
class UniversalUrl {
 public:
  // A relative path is taken from the current folder.
  explicit UniversalUrl(const std::string& urlOrPath);

  const std::string& AbsoluteUrl() const { return absoluteUrl; }
  std::string Scheme() const;
  bool IsLocalPath() const { return absoluteUrl.starts_with("file://"); }
  bool IsHTTP() const { return absoluteUrl.starts_with("http://"); }
  bool IsHTTPS() const { return absoluteUrl.starts_with("https://"); }
  bool IsHTTPorHTTPS() const { return IsHTTP() || IsHTTPS(); }
  bool IsStreamingAssetsPath() const;
  bool IsPersistentDataPath() const;
  bool IsDataPath() const;
  std::string PathAndQuery() const;
  std::string LocalPath() const;

 private:
  std::string absoluteUrl;
};

using LocalUrl = UniversalUrl;

// Each takes a path relative to its folder, or inside it.
struct DataUrl : LocalUrl {
  explicit DataUrl(const std::string& path);
};
struct PersistentDataUrl : LocalUrl {
  explicit PersistentDataUrl(const std::string& path);
};
struct StreamingAssetsUrl : LocalUrl {
  explicit StreamingAssetsUrl(const std::string& path);
};

struct RemoteUrl : UniversalUrl {
  // Throws std::invalid_argument unless the URL is absolute.
  explicit RemoteUrl(const std::string& absoluteUrl);
};

// A path below the API base URL.
struct VoskUrl : RemoteUrl {
  explicit VoskUrl(const std::string& relativePath);
};

}  // namespace Lumo
