// Settles the calls that were left unfinished, by fetching again the player data they may have changed: those that an
// earlier run left, at the next start, and one whose container sent again was refused, at once.
#pragma once

#include <string>
#include <vector>

#include "api/records/api_endpoint.h"
#include "core/singleton.h"

namespace Lumo {

class ErrorApiSyncManager : public Telmo::SingletonSceneAgent<ErrorApiSyncManager> {
 public:
  // Declared with the endpoints, which name the groups they repair.
  using RivalData = Lumo::RivalData;

  // How a settling went: it is given up for now once a fetch has been called off, as a maintenance or a restart calls
  // off every call.
  struct Settling {
    bool givenUp = false;
  };

  // Ends when every recorded call has been settled, or once one is given up for now, when no other is tried. Each
  // fetch is awaited, and one that fails or is refused offers リトライ. A path stays recorded until all of its fetches
  // have been stored.
  static Routine RetryApiCheck(Shared<Settling> settling = MakeShared<Settling>());
  static Routine RetryApi(std::string SendingApi);

  // Settles the path beside whatever the player does meanwhile, in the run's own object, which no screen takes away.
  // Once what it can change has been stored, the screen on show comes in again to show it.
  static void SettleNow(const std::string& path);
  // Whether the run is settling the path's call: its fetches again have not all been stored, nor given up.
  static bool IsSettlingInRun(const std::string& path);
  // Stops the settlings under way in the run, as a maintenance or a restart ends every call of the login: their paths
  // stay recorded, for the next start to settle.
  static void GiveUpInRun();

 private:
  static Routine settleInRun(std::string path);

  std::vector<std::string> pathsInRun;
};

}  // namespace Lumo
