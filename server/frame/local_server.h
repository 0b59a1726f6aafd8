// The local server: HTTPS on loopback, serving on threads of its own from construction to destruction. It writes its
// address into the data folder's settings, which it makes at first start. The controls are for tests, on any thread.
#pragma once

#include <filesystem>

#include "server/frame/api_service.h"
#include "server/frame/faults.h"

namespace Lumo::Server {

struct Options {
  std::filesystem::path dataFolder;
  std::filesystem::path contentFolder;
  int port = 0;  // any free one
  std::optional<uint64_t> seed = {};
  AccountKind newAccounts = AccountKind::Fresh;
  // The development calls (presents to oneself, the tutorial's flags) take effect only when this is set: any client
  // of a shared server could otherwise grant itself anything.
  bool takesDevelopmentCalls = false;
  // Set, the content's seasons stand around the day on which the server starts (server/frame/content_calendar.h);
  // unset, its dates stand as written, as the journeys' fixed dates need.
  bool keepsSeasonsCurrent = false;
};

// The server as a player has it: the one that `./play` starts, and that every journey plays on. lumo-server's command
// line and lumo-drive's supervisor both begin from these, so that the two cannot drift apart: the content beside the
// running program, its seasons around today, and no development calls.
Options PlayersOptions(std::filesystem::path dataFolder);

class LocalServer {
 public:
  explicit LocalServer(const Options& options);
  ~LocalServer();

  int Port() const;

  Server::Faults& Faults();
  void SetMaintenance(bool isOn);
  // Off, the server answers the development calls as a public one would: it changes nothing.
  void SetDevelopmentCalls(bool isTaken);
  // The server's clock is the process's wall clock plus this.
  TimeSpan ClockOffset() const;
  void SetClockOffset(TimeSpan offset);
  // Every request so far, the refused ones too. Only the newest are kept.
  std::vector<LoggedRequest> Requests() const;
  void ForgetRequests();
  // Reads or changes the server's state between requests, as a handler would.
  void Transact(const std::function<void(Call&)>& action);
  void EditData(const std::function<void(GameData&)>& edit);

 private:
  class Core;
  std::unique_ptr<Core> core;
};

}  // namespace Lumo::Server
