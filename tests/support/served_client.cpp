#include "tests/support/served_client.h"

#include "api/transport/vosk_api.h"
#include "core/container.h"
#include "engine/net/network.h"
#include "engine/scene/host.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "tests/support/fresh_process.h"

namespace Lumo {
namespace {

std::filesystem::path ContentFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "content"; }

}  // namespace

void ServedClient::SetUp() {
  WallClock::Set(DateTime(2026, 4, 1, 3, 0, 0, DateTimeKind::Utc));
  StartServer();
  Folders::Use(folder, ContentFolder() / "packaged");
  Preferences::Reload();
  Settings::Current() = Settings::Load(folder);
  net::TrustCertificate(Settings::Current().certificateFile);
  AppConfig::Initilize();
  StartAsAFreshProcess();
  LogIn();
}

void ServedClient::TearDown() {
  Host::Shutdown();
  DefaultContainer::Resolve<IVoskAPIFactory>()->DefaultSignHandler = std::exchange(gameSigning, nullptr);
  server = nullptr;
}

void ServedClient::StartServer() {
  const int port = server ? server->Port() : 0;
  server = nullptr;
  server = std::make_unique<Server::LocalServer>(Server::Options{folder, ContentFolder(), port, 1});
}

void ServedClient::LogIn() {
  VoskUserInfo::UUID = "test-device";
  server->Transact([&](Server::Call& call) {
    Server::Player& player = call.CreatePlayer();
    VoskUserInfo::UserId = player.Id();
    VoskUserInfo::SessionId = call.StartSession(player, VoskUserInfo::UUID, keys.publicKey);
  });
  gameSigning = DefaultContainer::Resolve<IVoskAPIFactory>()->DefaultSignHandler;
  DefaultContainer::Resolve<IVoskAPIFactory>()->DefaultSignHandler =
      Guard([this](const ApiCall&, const std::string& body) -> RequestSigning {
        return [key = keys.privateKey, digest = ToBase64(Sha1(body))] {
          return HttpHeaders{{"X-post-signature", SignText(key, digest)}};
        };
      });
}

bool ServedClient::RunUntil(const std::function<bool()>& holds, float seconds) {
  const auto onlyStalls = [&] {
    return net::TransfersInFlight() > 0 && net::TransfersInFlight() <= server->Faults().StalledCount();
  };
  for (const float end = Time::Real() + seconds; !holds(); Host::RunFrame()) {
    if (Time::Real() >= end) return false;
    while (!Host::WaitUntilIdle(0.001) && !onlyStalls()) {
    }
    WallClock::Set(DateTime::UtcNow().AddSeconds(Host::kFrameSeconds));
  }
  return true;
}

std::vector<Server::LoggedRequest> ServedClient::Requests(std::string_view path) const {
  auto requests = server->Requests();
  std::erase_if(requests, [&](const auto& request) { return request.path != path; });
  return requests;
}

}  // namespace Lumo
