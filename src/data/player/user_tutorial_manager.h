// The server's flags of the feature tutorials.
#pragma once

#include "core/singleton.h"

namespace Lumo {

enum class UserTutorialCompleteType {
  QuestClear1_3,
  QuestClear1_10,
  QuestClear1_20,
  QuestClear3_20,
  GearCardLimitBreak,
  QVQuest
};

class UserTutorialManager : public Telmo::SingletonSceneAgent<UserTutorialManager> {
 public:
  // Refreshes the stored flags from the server.
  void RecordStep();
  // Marks one feature's guidance as shown.
  void RecordStepAndComplete(UserTutorialCompleteType step, Callback<> onCompleteAction = nullptr);
};

}  // namespace Lumo
