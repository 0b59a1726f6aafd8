// A watchdog for dialogs that nothing may cover: it keeps switching the spinner, its cover and the filter off.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class SupressLoadingCover : public Component {
 protected:
  void OnFirstFrame() override { StartRoutine(Supress()); }

 private:
  Routine Supress();
};

}  // namespace Lumo
