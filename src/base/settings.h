// The settings of one installation, shared by the client and the local server: addresses, keys and salts.
// They live in settings.json in the data folder, readable by the owner only. Never log them.
#pragma once

#include <filesystem>
#include <string>

namespace Lumo {

// Where one deployment of the servers is, and how the game identifies itself to the game library there.
struct ServerEnvironment {
  std::string apiServerDomain;
  std::string cdnServerDomain;  // host and path prefix
  std::string webServerDomain;  // host and path prefix
  std::string playkitPaymentAppId;
  std::string playkitPaymentAppSecret;
};

struct Settings {
  ServerEnvironment live;
  ServerEnvironment review;  // used while this version is in store review
  std::string webSiteRoot;   // "https://host", without a closing slash
  std::string certificateFile;

  // Shared with the server.
  std::string msgPackKey;
  std::string hashKey;
  std::string hashSalt;
  std::string cdnTokenKey;

  // The client's own.
  std::string defaultMsgPackKey;
  std::string cryptoSeed;
  std::string deviceIdSeed;
  std::string ksrle;
  std::string localCipherKey;
  std::string localCipherSalt;
  std::string battleSaveKey;
  std::string appCenterAppId;
  std::string adjustAppToken;

  // Fresh secrets, and no addresses yet.
  static Settings MakeFresh();
  // Throw when the file is damaged; Load also when it is missing.
  static Settings Load(const std::filesystem::path& dataFolder);
  static Settings LoadOrCreate(const std::filesystem::path& dataFolder);
  void Save(const std::filesystem::path& dataFolder) const;

  // Points every address at the server on this machine.
  void UseLocalServer(int port);

  // The settings this process runs with; the host fills them before the game starts.
  static Settings& Current();
};

}  // namespace Lumo
