/*
 * Dresses one icon cell to suit a reward record. SetUI first puts the shared parts into a common
 * state, then DressForType adjusts them for the present type and writes the picture's path into
 * the record. The picture is then put on at once, or queued for a batch after which the caller
 * runs LoadImageLoader. The cell keeps the shared record, and a long tap hands that same record to
 * the detail popup.
 */
#include "screen/item/item_common_element_view.h"

#include "core/constants/common_const.h"
#include "core/constants/quest_common_const.h"
#include "core/debug.h"
#include "data/master/item_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/player/records/present_data_record.h"
#include "resource/loader/image_loader.h"
#include "screen/format/format_utility.h"
#include "screen/item/item_icon_generator.h"
#include "screen/popup/popup_manager.h"
#include "screen/show_picture.h"
#include "screen/ui_sound.h"
#include "screen/view_entity.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {
namespace {

constexpr Color colorCover = {0.45f, 0.45f, 0.45f, 1};

// Returns false in all cases, so that a dressing method can log and give up in one statement.
bool Refuse(const std::string& warning, int id) {
  Debug::LogWarning(warning + ToText(id));
  return false;
}

}  // namespace

std::optional<PresentType> PresentTypeOf(const ItemIconData& data) {
  for (const PresentType type : EnumValues<PresentType>()) {
    if (str::EqualsIgnoreCase(data.strType, EnumName(type))) return type;
  }
  return std::nullopt;
}

void ItemCommonElementView::SetUI(const Shared<ClassData>& record) {
  data = record;
  objItem->SetActive(true);
  // These parts belong to single present types; DressForType switches on the ones it needs, so
  // they must be off before it runs.
  for (const Ref<SceneObject>& special :
       {objUserIcon, voiceIconImage, Ref(StoryFrame->Object()), Ref(symbolName->Object())})
    special->SetActive(false);
  SetActiveCommonBg(true);
  SetActiveFrame(true);
  // With counting enabled, iNum 0 greys the icon and hides the count, while iNum 3 leaves it
  // bright and shows "×3". With isDisableNum set, neither the grey nor the count appears.
  // DressForType may still override both, so this has to come first.
  SetActiveMask(!data->isDisableNum && data->iNum == 0);
  SetActiveCount(!data->isDisableNum && data->iNum != 0);
  itemCount->SetText("×" + FormatUtility::ToStringNumber(data->iNum));
  userIconNum->SetText("No." + FormatUtility::ToStringNumber(data->iNum));
  // A refused record stops here: no picture is requested and the tap actions are left untouched.
  if (!DressForType()) return;

  const Ref<ImageLoader> loader = ImageLoader::Instance();
  // Only a picture that is not yet cached waits for the batch; a cached one goes on immediately.
  if (data->isWatiSpriteLoad && !loader->IsCached(data->strIconPath)) {
    loader->AddImagePath(data->strIconPath);
  } else {
    LoadImageLoader();
  }
  longTap->actionLogTap = data->isLongTap ? Callback<>(Method(this, &ItemCommonElementView::LongTapIcon)) : nullptr;
  // SetOnClick therefore has to be called after SetUI, or its action is lost.
  longTap->actionClick = nullptr;
}

bool ItemCommonElementView::UsePicture(std::string path) {
  // The path is kept in the record because LoadImageLoader may need it only later, once a batch
  // has finished.
  data->strIconPath = std::move(path);
  return true;
}

bool ItemCommonElementView::DressForType() {
  // Tested before the type lookup, which finds no type for "special" and would let it pass as an
  // ordinary item. The caller's strIconPath is kept.
  if (str::EqualsIgnoreCase(data->strType, CommonConst::PRESENT_TYPE_SPECIAL)) {
    SetActiveMask(false);
    return true;
  }
  // An unknown type name is handled as an item.
  const PresentType type = PresentTypeOf(*data).value_or(PresentType::item);
  // The three currencies have fixed pictures and are settled before the id check, so a record with
  // id 0 is fine for them.
  if (type == PresentType::virtualMoney) return UsePicture(CommonConst::GetThumbnailVirtualMoneyImagePath());
  if (type == PresentType::friendPoint) return UsePicture(CommonConst::GetThumbnailFriendPointImagePath());
  if (type == PresentType::freeCoin) return UsePicture(CommonConst::GetThumbnailFreeCoinImagePath());
  if (data->iItemId < 1) return Refuse("ロード失敗  ", data->iItemId);
  if ((type == PresentType::music || type == PresentType::box) && data->fileName.empty())
    return Refuse("ファイル名未指定  ", data->iItemId);

  switch (type) {
    case PresentType::music:
      SetActiveIconOnly(false);
      return UsePicture(CommonConst::GetThumbnailMusicImagePath(data->fileName));
    case PresentType::questScene: {
      const auto scene = ItemIconGenerator::FindQuestScene(data->iItemId);
      // A scene that cannot be found takes the frame colour of view type 0.
      StoryFrame->color = QuestCommonConst::GetFrameColorCodeByViewType(scene ? scene->viewType : 0);
      StoryFrame->SetActive(true);
      SetActiveIconOnly(false);
      return UsePicture(CommonConst::GetThumbnailQuestSceneImagePath(data->iItemId));
    }
    case PresentType::voice:
      StoryFrame->SetActive(true);
      voiceIconImage->SetActive(true);
      SetActiveIconOnly(false);
      return UsePicture(CommonConst::GetThumbnailVoiceImagePath(data->fileName));
    case PresentType::dress:
      SetActiveCount(false);
      return UsePicture(CommonConst::GetThumbnailDressImagePath(data->fileName));
    case PresentType::icon:
      return DressAsUserIcon();
    case PresentType::symbol:
      SetActiveIconOnly(false);
      itemImage->SetSprite(
          ViewEntity::Pick(ViewEntity::Instance()->spriteSymbolRarity, str::TryParseInt(data->fileName).value_or(0)));
      itemImage->Object()->SetAnchors({0.06f, 0.35f}, {0.94f, 0.65f});  // A title is a flat plate, with its name.
      if (const auto symbol = SymbolMstModelRepository::Instance()->GetBySymbolMstId(data->iItemId)) {
        symbolName->SetText(symbol->name);
        symbolName->Object()->SetActive(true);
      }
      return true;
    case PresentType::box:
      SetActiveIconOnly(false);
      SetActiveMask(false);
      return UsePicture(CommonConst::GetThumbnailSpecialImagePath(data->fileName));
    default:
      // Plain items reach this branch, and so does any type without a case of its own.
      return UsePicture(CommonConst::GetThumbnailImagePath(data->iItemId));
  }
}

bool ItemCommonElementView::DressAsUserIcon() {
  const auto row = UserIconMstModelRepository::Instance()->GetMstById(data->iItemId);
  if (!row) return Refuse("[UserIconMst]データがありません。", data->iItemId);
  SetActiveCommonBg(false);
  // The item half gives way to the user icon half. LoadImageLoader reads this switch to choose its
  // target, so it must be set before the picture is put on.
  objItem->SetActive(false);
  objUserIcon->SetActive(true);
  if (ViewEntity::HasInstance())
    userIconFrame->SetSprite(ViewEntity::Pick(ViewEntity::Instance()->spriteUserIconRarity, row->grade));
  return UsePicture(CommonConst::GetUserIconImagePath(data->fileName));
}

void ItemCommonElementView::LoadImageLoader() {
  // Relies on SetUI having run, since both the target image and the path come from its work.
  ShowPicture(objUserIcon->IsActiveSelf() ? userIconImage : itemImage, data->strIconPath);
}

void ItemCommonElementView::SetOnClick(Callback<> action) { longTap->actionClick = std::move(action); }

void ItemCommonElementView::SetActiveMask(bool isActive) {
  for (const Ref<UiImage>& image : effectedByActiveMaskImages) image->color = isActive ? colorCover : Color::White();
}

void ItemCommonElementView::SetActiveIconOnly(bool isActive) {
  // Passing false strips the frame and the count and leaves the bare picture; true brings both
  // back, whatever iNum is.
  SetActiveFrame(isActive);
  SetActiveCount(isActive);
}

void ItemCommonElementView::LongTapIcon() {
  UiSound::PlayConfirm();
  PopupManager::Instance()->OpenItemDetail(data);
}

void MusicIconView::SetUI(const ViewData& data) { ShowPicture(icon, data.IconPath); }

}  // namespace Lumo
