// Settles the calls that an earlier run left unfinished, by fetching again the player data they may have changed.
#pragma once

#include <string>

#include "api/records/api_endpoint.h"
#include "engine/scene/component.h"

namespace Lumo {

class ErrorApiSyncManager : public Component {
 public:
  // Declared with the endpoints, which name the groups they repair.
  using RivalData = Lumo::RivalData;

  // Ends when the fetches have been started. A path stays recorded until all of its fetches have succeeded.
  static Routine RetryApiCheck();
  static Routine RetryApi(std::string SendingApi);
};

}  // namespace Lumo
