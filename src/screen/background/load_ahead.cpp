/*
 * Starts loads for a coming screen's picture and character bundles without waiting for them, and
 * passes over empty names and the code None.
 */
#include "screen/background/load_ahead.h"

#include "core/constants/common_const.h"
#include "data/entity/show_chara_data_entity.h"
#include "data/master/show_chara_repositories.h"
#include "resource/loader/asset_bundle_loader.h"
#include "resource/loader/image_loader.h"
#include "screen/character/rich_spine_bundle_loader.h"

namespace Lumo::LoadAhead {

void Picture(const std::string& path) {
  if (!path.empty()) ImageLoader::Instance()->SpriteGetAfterLoad(path, nullptr, nullptr);
}

void Characters(SceneCode code) {
  if (code == SceneCode::None) return;
  const Shared<ShowCharaDataEntity> entity = ShowCharaDataEntity::CreateEntity(code);
  // Only this type is drawn by the character view, so other entities need no bundles.
  if (!entity || entity->Type() != ShowCharaDataEntity::OnlyCharacter) return;
  std::vector<std::string> bundles;
  // The view will draw its row at random later, so the bundles of all rows are fetched.
  for (const auto& detail : ShowCharaDetailMstModelRepository::Instance()->GetListByShowCode(entity->ShowCode())) {
    // A row without a character is voice only and has no bundle.
    if (!detail->character.empty()) bundles.push_back(CharacterBundleName(detail->character));
  }
  if (!bundles.empty())
    AssetBundleLoader::Instance()->GetBundlesInOrder({{std::move(bundles), RichSpineBundleLoader::BundleType}}, [] {});
}

void Backgrounds(const std::string& picture, SceneCode featured) {
  if (!picture.empty()) Picture(CommonConst::GetBackgroundImagePath(picture));
  Characters(featured);
}

}  // namespace Lumo::LoadAhead
