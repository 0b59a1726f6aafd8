// lumo-server: runs the local server until it is interrupted or terminated.
#include <malloc.h>

#include <csignal>
#include <iostream>

#include "server/frame/local_server.h"

namespace {

constexpr const char* kUsage =
    "usage: lumo-server --data DIR [--port N] [--content DIR] [--seed N] [--account fresh|veteran] [--development]";

Lumo::Server::Options ReadOptions(std::vector<std::string> arguments) {
  Lumo::Server::Options options = Lumo::Server::PlayersOptions({});
  if (std::erase(arguments, "--development") > 0) options.takesDevelopmentCalls = true;
  if (arguments.size() % 2 != 0) throw std::invalid_argument(kUsage);
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& name = arguments[i];
    const std::string& value = arguments[i + 1];
    if (name == "--data") {
      options.dataFolder = value;
    } else if (name == "--content") {
      options.contentFolder = value;
    } else if (name == "--port") {
      options.port = Lumo::str::ParseInt(value);
    } else if (name == "--seed") {
      options.seed = Lumo::str::ParseLong(value);
    } else if (name == "--account" && (value == "fresh" || value == "veteran")) {
      options.newAccounts = value == "fresh" ? Lumo::Server::AccountKind::Fresh : Lumo::Server::AccountKind::Veteran;
    } else {
      throw std::invalid_argument(kUsage);
    }
  }
  if (options.dataFolder.empty()) throw std::invalid_argument(kUsage);
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  // Two arenas for every thread: each worker's arena of its own kept the buffers of a burst of large requests, which
  // the listener's trim after each cannot give back, since it leaves the top of a thread's arena as it is.
  mallopt(M_ARENA_MAX, 2);
  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t stops;
  sigemptyset(&stops);
  for (const int stop : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, stop);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  try {
    const Lumo::Server::LocalServer server(ReadOptions({argv + 1, argv + argc}));
    std::cout << "listening on https://127.0.0.1:" << server.Port() << std::endl;
    int received = 0;
    sigwait(&stops, &received);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
