/*
 * Turns one GachaEntity into the flat data of a gacha block. Of copies the texts, image paths and
 * dates, picks the view mode and then splits the entity's draws into single and multi, for which
 * AddSingleDraw and AddMultiDraw record price, cost type and draw id. A ticket draw keeps its id
 * apart from the other cost types, so the data can hold both. CardInfoDrawId picks one of those
 * ids.
 */
#include "outgame/gacha/gacha_block_data.h"

#include "base/format.h"
#include "core/constants/common_const.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "outgame/gacha/gacha_entity.h"
#include "presentation/new_stuff/new_stuff_get_controller.h"

namespace Lumo {

// The order of the checks decides: a gacha that is not premium is Friend whatever else is set, and
// step-up comes before ticket-only.
GachaBlockData::EnumViewMode GachaBlockData::decideGachaBlockViewMode(const GachaEntity& entity) {
  if (!entity.isPremium) return EnumViewMode::Friend;
  if (entity.IsStepUp())
    return entity.IsSelectStepUpGacha() ? EnumViewMode::RareSelectStepUp : EnumViewMode::RareStepUp;
  return entity.isTicketOnly ? EnumViewMode::RareTicketOnly : EnumViewMode::Rare;
}

// Ids below 1 count as absent. With 0, 12 and 30 in the three listed fields the result is 12; when
// none of them qualifies, the multi-draw ticket id is returned as it stands.
int GachaBlockData::CardInfoDrawId() const {
  for (const int id : {iGachaIdOne, iGachaIdOneTicket, iGachaIdTen})
    if (id >= 1) return id;
  return iGachaIdTenTicket;
}

Shared<GachaBlockData> GachaBlockData::Of(const GachaEntity& entity) {
  const auto data = MakeShared<GachaBlockData>();
  if (entity.DesiredCardMstId() > 0) {
    const auto desired = NewCardPreview(entity.DesiredCardMstId());
    // No block is made when the desired card has no preview, so the caller has to expect null.
    if (!desired) return nullptr;
    data->desiredCardData = ClassCardCommonData::Of(desired);
    data->desiredCardData->iLv = -1;
  }
  data->enumViewMode = decideGachaBlockViewMode(entity);
  data->strGachaType = entity.gachaType;
  data->isPickUp = !entity.windowDisplayCardMstIdList.empty();
  data->iFriendPoint = UserDataModelRepository::Instance()->GetUserData()->friendPoint;
  data->iBannerBadge = entity.badgeType;
  data->dateBannerBadgeNew = entity.newLimit;
  data->strCommentTenList = entity.gachaDrawList;
  data->strDisplay = entity.displayText;
  data->strRule = entity.bottomText;
  data->strTicker = entity.tickerText;
  data->datePeriod = entity.endTime;
  data->isDisplayPeriod = entity.IsDisplayPeriod;
  data->isOutOfService = entity.IsOutOfService();
  if (const auto& stepUp = entity.gachaStepUpMst) {
    data->hasInformationLink = !stepUp->url.empty();
    data->maxStepUpCount = stepUp->stepUpNum;
  }
  data->strBannerPath = Format("Asset/Image/Gacha/{0}.png", entity.imageData.BannerName);
  for (const auto& image : entity.imageData.MainImages)
    data->strMainImagePathList.push_back({CommonConst::GetGachaBgImagePath(image.BgImageName),
                                          CommonConst::GetGachaCharaImagePath(image.CharaImageName)});

  // A later draw of the same group and cost type overwrites an earlier one. Ten in the field names
  // covers any count above 1: a draw of 5 goes there and sets iGachaDrawNum to 5.
  for (const auto& action : entity.gachaActionList) {
    if (action->gachaMst->drawNum == 1) data->AddSingleDraw(*action->gachaMst);
    if (action->gachaMst->drawNum > 1) data->AddMultiDraw(*action->gachaMst);
  }
  return data;
}

void GachaBlockData::AddSingleDraw(const GachaMstRecord& draw) {
  switch (draw.CostType()) {
    case CostType::free:
    case CostType::coin:
    case CostType::onerousCoin:
      iPayOne = draw.num;
      break;
    case CostType::freeFriendPoint:
      isNoChargeOne = true;
      strCommentTen = draw.buttonText;
      break;
    case CostType::friendPoint:
      iFriendOne = draw.num;
      iGachaDrawNum = 1;
      break;
    case CostType::item:
      iTicketNumOwned = UserInventoryManager::Instance()->NumItem(draw.objectId);
      iTicketNum = draw.num;
      break;
    // Another cost type leaves before the id is set, so the draw adds nothing.
    default:
      return;
  }
  costTypeOne = draw.CostType();
  (costTypeOne == CostType::item ? iGachaIdOneTicket : iGachaIdOne) = draw.gachaMstId;
}

void GachaBlockData::AddMultiDraw(const GachaMstRecord& draw) {
  switch (draw.CostType()) {
    case CostType::free:
    case CostType::coin:
    case CostType::onerousCoin:
      iPayTen = draw.num;
      strCommentTen = draw.buttonText;
      break;
    case CostType::friendPoint:
      iFriendTen = draw.num;
      break;
    case CostType::item:
      iTicketNumTenOwned = UserInventoryManager::Instance()->NumItem(draw.objectId);
      iTicketNeedTen = draw.num;
      break;
    // freeFriendPoint ends here too, as it is taken only as a single draw.
    default:
      return;
  }
  costTypeTen = draw.CostType();
  (costTypeTen == CostType::item ? iGachaIdTenTicket : iGachaIdTen) = draw.gachaMstId;
  iGachaDrawNum = draw.drawNum;
  // Friend-point draws keep their count but take no appeal effect or text.
  if (costTypeTen == CostType::friendPoint) return;
  iAppealEffect = draw.appealEffect;
  strAppealText = draw.appealText;
}

}  // namespace Lumo
