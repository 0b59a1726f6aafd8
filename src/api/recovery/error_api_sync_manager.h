// Settles the calls that an earlier run left unfinished, by fetching again the player data they may have changed.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Lumo {

class ErrorApiSyncManager : public Component {
 public:
  enum class RivalData { Item, QuestProgress, QuestOpen, Music, Pictorial, Login, Deck };

  // Ends when the fetches have been started. A path stays recorded until all of its fetches have succeeded.
  static Routine RetryApiCheck();
  static Routine RetryApi(std::string SendingApi);
};

}  // namespace Lumo
