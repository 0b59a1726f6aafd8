/*
 * Shows a player icon inside a given image and updates the saved "new" marks and filter flags for
 * icons. The picture is found in steps: the requested master row, then the default icon's row,
 * then a plain sprite from ViewEntity. With a row in hand, the icon is generated as a child of the
 * image. The mark methods change the option held by PlayerMng and then save it.
 */
#include "screen/header/user_icon_utility.h"

#include "api/server_time_utility.h"
#include "core/constants/common_const.h"
#include "core/save/player_mng.h"
#include "data/master/item_repositories.h"
#include "screen/item/item_common_element_view.h"
#include "screen/item/item_icon_generator.h"
#include "screen/view_entity.h"

namespace Lumo {

void UserIconUtility::ViewUserIcon(int userIconMstId, const Ref<UiImage>& image, bool iconNum) {
  if (!image) return;
  // Done before any fall-back can return, so an icon from an earlier call never stays on top of
  // the new picture.
  for (const Ref<SceneObject>& earlier : image->Object()->Children()) earlier->DestroyNow();
  auto row = UserIconMstModelRepository::Instance()->GetMstById(userIconMstId);
  if (!row) row = UserIconMstModelRepository::Instance()->GetMstById(CommonConst::USER_ICON_DEFAULT_MST_ID);
  if (!row) {
    if (ViewEntity::HasInstance()) image->SetSprite(ViewEntity::Instance()->spriteUserIcon);
    return;
  }
  const DateTime now = ServerTimeUtility::Now();
  // The start is exclusive and the close inclusive: at exactly startTime the default still shows,
  // at exactly closeTime the icon itself does.
  const int shown =
      row->startTime < now && now <= row->closeTime ? row->userIconMstId : CommonConst::USER_ICON_DEFAULT_MST_ID;
  const Ref<SceneObject> icon =
      ItemIconGenerator::GenerateGeneralIcon(image->Object(), ItemIconData::Of("ICON", shown, row->iconNo));
  if (!icon) return;
  icon->GetComponent<ItemCommonElementView>()->SetActiveUserIconNum(iconNum);
  icon->GetComponent<ItemCommonElementView>()->SetActiveUserIconTag(false);
  // It takes the image's size, and leaves taps to the button that the image may be.
  icon->FillParent();
  icon->GetOrAddComponent<UiGroup>()->catchesPointer = false;
}

bool UserIconUtility::isTargetGrade(const UserIconSortOption& data, int grade) {
  // Grades count from 1 and flags from 0, so grade 3 reads flag 2.
  return FlagOf(data.filterGradeList, grade - 1);
}

bool UserIconUtility::IsOnAllList(const FlagMap& dataList) {
  return seq::All(dataList, [](const auto& flag) { return flag.second; });
}

bool UserIconUtility::IsOffAllList(const FlagMap& dataList) {
  return !seq::Any(dataList, [](const auto& flag) { return flag.second; });
}

void UserIconUtility::ResetAllNewIcon() {
  auto& saved = PlayerMng::Instance()->UserIconOptionLsd;
  saved.Value->ResetAllNewIcon();
  saved.Save();
}

void UserIconUtility::SetNewIcon(int iconMstId) {
  auto& saved = PlayerMng::Instance()->UserIconOptionLsd;
  AddOnce(saved.Value->newIconList, iconMstId);
  saved.Save();
}

}  // namespace Lumo
