/*
 * Hides the spinner, cover and mask at once and then every three seconds, skipping a round while
 * no filter manager exists.
 */
#include "screen/overlay/supress_loading_cover.h"

#include "screen/overlay/filter_manager.h"

namespace Lumo {

Routine SupressLoadingCover::Supress() {
  while (true) {
    if (FilterManager::HasInstance()) {
      FilterManager::Instance()->SetActiveMiniLoading(false);
      FilterManager::Instance()->SetActiveCover(false);
      FilterManager::Instance()->CanvasFilterView(false);
    }
    co_await Seconds(3);
  }
}

}  // namespace Lumo
