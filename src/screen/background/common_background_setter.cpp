/*
 * Puts together the common setting of a painted place with an optional featured character.
 */
#include "screen/background/common_background_setter.h"

namespace Lumo {

CommonBackgroundSetterBase::BaseSetting CommonBackgroundSetterBase::BaseSetting::Of(const std::string& picture,
                                                                                    SceneCode featured,
                                                                                    BackgroundTemplate view) {
  BaseSetting setting{
      .sceneCode = featured, .bgViewPrefabs = {BackgroundTemplate::Picture(picture)}, .bgLoadType = BgLoadType::Change};
  // The picture stays first and the character's view follows; with None the list holds one entry
  // and the view argument goes unused.
  if (featured != SceneCode::None) setting.bgViewPrefabs.push_back(std::move(view));
  return setting;
}

}  // namespace Lumo
