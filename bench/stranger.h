// What the benchmarks of the local server share: a server of their own, and players who sign and seal their requests
// as the client does, so that what is measured is the server's part.
#pragma once

#include <chrono>
#include <filesystem>

#include "api/records/containers.h"
#include "base/crypto.h"
#include "base/date_time.h"
#include "base/message_pack.h"
#include "base/settings.h"
#include "engine/net/network.h"
#include "engine/net/web_request.h"
#include "server/frame/local_server.h"
#include "tests/support/temporary_folder.h"

namespace Lumo {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A local server in a folder of its own, whose certificate the client trusts.
struct ServerToMeasure {
  explicit ServerToMeasure(Server::AccountKind newAccounts = Server::AccountKind::Fresh)
      : server({.dataFolder = folder.path,
                .contentFolder = std::filesystem::canonical("/proc/self/exe").parent_path() / "content",
                .newAccounts = newAccounts}),
        settings(Settings::Load(folder.path)) {
    net::TrustCertificate(settings.certificateFile);
  }

  TemporaryFolder folder;
  Server::LocalServer server;
  Settings settings;
};

// A player with a session of their own, who signs and seals requests as the client does.
struct Stranger {
  Stranger(Server::LocalServer& server, const Settings& settings)
      : key(DerivePayloadKey(settings.hashKey, settings.hashSalt, settings.msgPackKey)), address(settings.webSiteRoot) {
    server.Transact([&](Server::Call& call) {
      Server::Player& player = call.CreatePlayer();
      session.userId = player.Id();
      session.uuid = "device-" + std::to_string(player.Id());
      session.sessionId = call.StartSession(player, *session.uuid, keys.publicKey);
    });
  }

  struct Sealed {
    std::string url, body;
    HttpHeaders headers;
  };

  // Each request is a container of its own, as the client's are: the server answers a repeat from what it kept.
  template <class Req>
  Sealed Seal(const std::string& path, const Req& request) const {
    VoskReqContainer container = session;
    container.actionTime = ++sealed;
    std::string body =
        EncryptPayload(key, AsText(MessagePack::Pack(VoskReqContainerOf<Req>{container, MakeShared<Req>(request)})));
    HttpHeaders headers{{"X-post-signature", SignText(keys.privateKey, ToBase64(Sha1(body)))},
                        {"Content-Type", kMsgPackContentType}};
    return {address + path, std::move(body), std::move(headers)};
  }

  static Shared<WebRequest> Send(const Sealed& sealed) {
    return WebRequest::Post(sealed.url, sealed.body, sealed.headers);
  }

  SigningKeys keys = MakeSigningKeys();
  VoskReqContainer session;
  mutable int64_t sealed = (DateTime::UtcNow() - DateTime(1601, 1, 1)).ticks;
  std::string key;
  std::string address;
};

}  // namespace Lumo
