// One player of the sample game on a local server of its own, for tests of the server's rules.
#pragma once

#include <filesystem>
#include <functional>

#include "api/records/containers.h"
#include "base/message_pack.h"
#include "server/frame/endpoint.h"
#include "server/frame/local_server.h"
#include "tests/support/temporary_folder.h"

namespace Lumo::Server {

class Account {
 public:
  explicit Account(AccountKind kind = AccountKind::Fresh)
      : server({.dataFolder = folder.path,
                .contentFolder = std::filesystem::canonical("/proc/self/exe").parent_path() / "content",
                .newAccounts = kind}) {
    server.Transact([&](Call& call) { id = call.CreatePlayer().Id(); });
  }

  // Each Play is a transaction of its own.
  void Play(const std::function<void(Player&)>& action) {
    server.Transact([&](Call& call) { action(call.Find(id)); });
  }
  void Wait(int seconds) { WallClock::Set(DateTime::UtcNow().AddSeconds(seconds)); }
  void SetDevelopmentCalls(bool isTaken) { server.SetDevelopmentCalls(isTaken); }
  void EditData(const std::function<void(GameData&)>& edit) { server.EditData(edit); }
  const std::filesystem::path& DataFolder() const { return folder.path; }

 private:
  TemporaryFolder folder;
  LocalServer server;
  uint32_t id = 0;
};

// Runs the endpoint of that path for the player, within the transaction under way, as a client's call would.
template <class Res, class Req>
Res AskAt(Player& player, const std::string& path, const Req& request) {
  VoskReqContainerOf<Req> container;
  container.payload = MakeShared<Req>(request);
  const Bytes answer = FindEndpoint(path)->Run(player.call, &player, MessagePack::Pack(container));
  return *MessagePack::Unpack<VoskResContainerOf<Res>>(answer).payload;
}

}  // namespace Lumo::Server
