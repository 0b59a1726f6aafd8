// "monkey with faults N": the monkey's N random moves, with the next request after every few hundred of them failed
// once in a way chosen at random, whatever its path: a connection that breaks off before or after the server acts, an
// HTTP error, garbage before or after the server acts, a stall, a refusal without its record, or a sealed error status.
// The game must go on as with none: every fault ends in a dialog with a way on.
#include <iostream>

#include "base/format.h"
#include "base/random.h"
#include "tools/drive/client.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

using Server::Fault;

constexpr int kFewestMovesBetweenFaults = 200;
constexpr int kMostMovesBetweenFaults = 400;

struct NamedFault {
  const char* name;
  Fault fault;
};

const NamedFault& RandomFault(Random& random) {
  static const NamedFault kFaults[] = {
      {"drop-before", {.kind = Fault::Kind::DropBefore}},
      {"drop-after", {.kind = Fault::Kind::DropAfter}},
      {"garbage-after", {.kind = Fault::Kind::GarbageAfter}},
      {"http 500", {.kind = Fault::Kind::HttpStatus, .value = 500}},
      {"garbage", {.kind = Fault::Kind::Garbage}},
      {"stall", {.kind = Fault::Kind::Stall}},
      {"refuse", {.kind = Fault::Kind::Refusal, .reason = "試験用のエラーです。"}},
      {"status 500", {.kind = Fault::Kind::ContainerStatus, .value = 500}},
      {"status 401", {.kind = Fault::Kind::ContainerStatus, .value = 401}},
      {"status 503", {.kind = Fault::Kind::ContainerStatus, .value = 503}},
  };
  return kFaults[random.Range(0, static_cast<int>(std::size(kFaults)))];
}

// Quitting is one of the things that a player can tap. The game is then started again.
const Step<Supervisor> kMonkeyWithFaults(
    "monkey with faults",
    "N: as `monkey N`, failing the next request after every 200 to 400 moves once, in a way chosen at random",
    [](Supervisor& supervisor, Arguments& arguments) {
      Random random(supervisor.clientSetup.seed);
      for (int left = arguments.Integer(); left > 0;) {
        const int moves = std::min(left, random.Range(kFewestMovesBetweenFaults, kMostMovesBetweenFaults + 1));
        left -= moves;
        const NamedFault& fault = RandomFault(random);
        // For whoever reads the log of a failed run, beside the scenes that the monkey names.
        std::cerr << "[monkey] the next request meets " << fault.name << '\n';
        supervisor.Server().Faults().Add(fault.fault);
        try {
          supervisor.Ask(
              Format("random moves {0} {1}{2}", moves, random.Range(0, INT32_MAX), left == 0 ? " last" : ""));
        } catch (const Failure& failure) {
          if (failure.what() != std::string_view(Client::kHasQuit)) throw;
          supervisor.KillClient();
        }
      }
    });

}  // namespace
}  // namespace Lumo::Drive
