/*
 * Holds two small helpers, one ordering units by slot and one loading a card picture into an icon.
 */
#include "battle/party/party_change.h"

#include "base/seq.h"
#include "battle/unit/general_unit_controller.h"
#include "core/constants/common_const.h"
#include "resource/loader/image_loader.h"

namespace Lumo {

UnitList InSlotOrder(const UnitList& units) {
  return seq::SortedBy(units, [](const UnitRef& unit) { return unit->unitData->position; });
}

void ShowCardClip(const Ref<UiImage>& icon, const std::string& cardImageName) {
  const std::string path = CommonConst::GetClipImagePath(cardImageName);
  // The callback holds its own copies of icon and path, since loading may end after this function
  // has returned.
  ImageLoader::Instance()->SpriteGetAfterLoad(path, icon->Guard([icon, path] {
    icon->SetSprite(ImageLoader::Instance()->GetLoadedSprite(path));
    icon->SetActive(true);
  }));
}

}  // namespace Lumo
