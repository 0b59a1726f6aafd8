// The process that reads the journey, runs the local server and starts, questions and kills the client.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "server/frame/local_server.h"
#include "tools/drive/channel.h"
#include "tools/drive/script.h"

namespace Lumo::Drive {

class Supervisor {
 public:
  ~Supervisor();

  // The exit status: 0 when every step held.
  int Play(Script& script);

  // Both start on first use, so that the steps before that can change how.
  Server::LocalServer& Server();
  // Plays a step in the client. Gives what the step answered, if anything.
  std::string Ask(const std::string& clientStep);
  bool HasClient() const { return client != 0; }
  void KillClient();

  // Puts the client's data folder on a small disk of its own, which "fill disk" fills and "free disk" empties. The
  // server's own folder in it stays on the machine's disk.
  void UseSmallDisk();
  void FillDisk();
  void FreeDisk();

  // Gives or takes the write permission of a file, or of a folder and all that it holds. What was taken is given
  // back as the run ends.
  void SetWritable(const std::filesystem::path& path, bool writable);
  // Takes every permission from a file or a folder, which a client without the override of file modes then can neither
  // read nor write, nor look into; gives back the modes that it had. What was taken is given back as the run ends.
  void SetReadable(const std::filesystem::path& path, bool readable);

  // A file that a step names, inside the run's folder, whose folders are made.
  std::filesystem::path RunFile(std::string_view path) const;

  // The player's server, as `./play` starts it, but for the journeys' seed and the content's own day (see
  // docs/journeys.md). It takes no development calls unless a journey turns them on.
  Server::Options serverOptions = JourneysServer();
  ClientSetup clientSetup;
  // The file of the journey played, beside which the files that steps name are found.
  std::filesystem::path journey;
  // Where the screenshots go, the one of a failure too: the data folder's parent, or the folder that --shots names.
  std::filesystem::path runFolder;
  // Once the server has had this many requests, the client is killed, and a new one begins the same step again.
  std::optional<size_t> killAtRequest;
  // Or once the server has had a request whose path ends so.
  std::optional<std::string> killAtPath;
  // Once the server has had this many requests whose path ends so, the step under way is given up with the rest of
  // every file included, and the journey goes on at its own next line: the way on after a call whose answer is lost
  // for good, where the file's own landmark may never come.
  struct RequestCount {
    std::string path;
    int count = 1;
  };
  std::optional<RequestCount> leaveAtRequest;
  // The faults that a kill of the client arms, each for the first request to its path after the kill.
  std::vector<Server::Fault> faultsAfterKill;
  // The faults armed once the server has had so many requests to a path, each for the next request to its own.
  std::vector<std::pair<RequestCount, Server::Fault>> faultsAtRequest;

 private:
  static Server::Options JourneysServer();
  void StartClient();
  bool HasKillingRequest() const;
  bool HasLeavingRequest() const;
  void ArmFaultsAtRequest();
  int CallOffGivenUp(const std::string& givenUp);
  void Finish();
  void Report(const Line& line, const std::string& reason);

  std::vector<std::filesystem::path> madeReadOnly;
  std::map<std::filesystem::path, std::filesystem::perms> madeUnreadable;  // with the modes that they had
  // What was mounted for the run, the last first, to be let go as it ends.
  std::vector<std::filesystem::path> mounted;
  std::unique_ptr<Server::LocalServer> server;
  std::unique_ptr<Channel> channel;
  pid_t client = 0;
  int transfersGivenUp = 0;  // by the client, as it last said
  bool hasLeft = false;      // the step under way was given up, with the files included
};

// "KIND [VALUE] [skip N] [times N|always] [REASON]" of "server fault", for a fault on PATH.
Server::Fault ReadFault(std::string path, Arguments& arguments);

// Changes the player who logged in last, in one transaction of the server's.
template <class F>
void ChangePlayer(Supervisor& supervisor, F change) {
  supervisor.Server().Transact([&](Server::Call& call) {
    if (call.PlayerCount() == 0) throw Failure("Nobody has logged in yet");
    change(call.Find(call.NewestPlayerId()));
  });
}

}  // namespace Lumo::Drive
