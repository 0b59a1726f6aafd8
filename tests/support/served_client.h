// A logged-in client without screens, against a local server of its own in a temporary data folder.
#pragma once

#include <gtest/gtest.h>

#include "api/callbacks.h"
#include "api/transport/vosk_api.h"
#include "base/crypto.h"
#include "server/frame/local_server.h"
#include "tests/support/temporary_folder.h"

namespace Lumo {

class ServedClient : public testing::Test, public Lifetime {
 protected:
  void SetUp() override;
  void TearDown() override;

  void StartServer();
  // Steps frames, waiting for all transfers but the stalled ones. False when the game time ran out first.
  bool RunUntil(const std::function<bool()>& holds, float seconds = 30);
  void RunFor(float seconds) {
    RunUntil([] { return false; }, seconds);
  }
  std::vector<Server::LoggedRequest> Requests(std::string_view path) const;

  // The server answers the next call with this in place of its handler's response.
  template <class Res>
  void Prepare(const Res& res) {
    const Bytes packed = MessagePack::Pack(VoskResContainerOf<Res>{{.status = 200}, MakeShared<Res>(res)});
    server->Faults().Add({.kind = Server::Fault::Kind::Prepared, .reason = std::string(AsText(packed))});
  }

  TemporaryFolder temporary;
  const std::filesystem::path& folder = temporary.path;
  std::unique_ptr<Server::LocalServer> server;
  SigningKeys keys = MakeSigningKeys();

 private:
  void LogIn();

  // The client's own signing, which this fixture's stands in for until it ends.
  Callback<RequestSigning(const ApiCall&, const std::string& body)> gameSigning;
};

}  // namespace Lumo
