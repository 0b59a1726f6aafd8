/*
 * Groups the rows of the index response by gacha type and builds one entity from each group, with
 * its draws ordered by card count. Each draw points back weakly to its entity, so whoever keeps
 * the list keeps the entities alive. The later queries work on these stored values: the step-up
 * ones derive the current step from a running count, and those of a draw ask the server clock and
 * the player's inventory at the moment of the call.
 */
#include "outgame/gacha/gacha_entity.h"

#include "api/server_time_utility.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "data/player/user_inventory_manager.h"

namespace Lumo {

namespace {
constexpr int kListedDraw = 11;
}

SharedList<GachaEntity> GachaEntity::BuildClassifiedEntitieList(const Shared<GachaIndexRes>& res) {
  if (!res) return {};
  // The constructor reads the master of every row unchecked, so rows without one are dropped here.
  // A group has at least one row, which makes its first row safe to read.
  const auto typed = seq::Where(
      res->GachaList, [](const auto& row) { return row && row->GachaMst && !row->GachaMst->gachaType.empty(); });
  SharedList<GachaEntity> entities;
  for (const auto& [type, rows] : seq::GroupBy(typed, [](const auto& row) { return row->GachaMst->gachaType; })) {
    const auto isOfType = [&](const auto& row) { return row && row->gachaType == type; };
    const auto name = seq::Find(res->GachaNameMstList, isOfType);
    if (!name) {
      Debug::LogErrorFormat("GachaEntity ArgumentNull: {0}", type);
      continue;
    }
    const auto images =
        seq::SortedBy(seq::Where(res->GachaImageMstList, isOfType), [](const auto& image) { return image->view; });
    const auto entity = MakeShared<GachaEntity>(GachaEntity(rows, *name, images));
    // Set only now, because the constructor has no shared pointer to hand out. A strong pointer
    // would form a cycle with the entity's own list of draws.
    for (const auto& action : entity->gachaActionList) action->gachaEntity = entity.Pointer();
    entities.push_back(entity);
  }
  return seq::SortedBy(entities, [](const auto& entity) { return entity->sortOrder; });
}

GachaEntity::GachaEntity(const SharedList<GachaData>& rows, const GachaNameMstRecord& name,
                         const SharedList<GachaImageMstRecord>& images) {
  // Values common to the type are taken from the first row; the period, the display flag and the
  // draws come from all rows.
  const GachaData& first = *rows.at(0);
  const auto masters = seq::Select(rows, [](const auto& row) { return row->GachaMst; });
  gachaType = first.GachaMst->gachaType;
  isPremium = isPremiumGacha(first.GachaMst);
  isTicketOnly = isTicketOnlyGacha(masters);
  objectId = first.GachaMst->objectId;
  nextGuaranteeImagePath = first.GachaMst->filePath;
  pickupCardMstIdList = first.pickupCardMstIdList;
  windowDisplayCardMstIdList = first.windowDisplayCardMstIdList;
  gachaStepUpMst = first.GachaStepUpMst;
  stepUpCount = first.stepUpCount;
  setCardMstId = first.setCardMstId;
  // Without a detail row the defaults stay, so the entity sorts with order 0.
  if (const auto& detail = first.GachaDetailMst) {
    sortOrder = detail->sortPriority;
    tickerText = detail->tickerText;
    displayText = detail->displayText;
    bottomText = detail->bottomText;
    badgeType = detail->badgeType;
    newLimit = detail->newLimit;
  }

  // The period spans all draws of the type, from the earliest start to the latest close; each draw
  // still checks its own times in OnSale.
  startTime = seq::MinBy(masters, [](const auto& master) { return master->startTime; })->startTime;
  endTime = seq::MaxBy(masters, [](const auto& master) { return master->closeTime; })->closeTime;
  IsDisplayPeriod = seq::Any(masters, [](const auto& master) { return master->isDisplayTime == 1; });
  for (const auto& master : seq::SortedBy(masters, [](const auto& each) { return each->drawNum; }))
    gachaActionList.push_back(MakeShared<GachaAction>(master));
  if (const auto eleven = seq::Find(rows, [](const auto& row) { return row->GachaMst->drawNum == kListedDraw; }))
    gachaDrawList = eleven->gachaDrawList;
  imageData = {name.banner, name.logoImage, seq::Select(images, [](const auto& image) {
                 return GachaMainImage{image->bgImage, image->charaImage};
               })};
}

bool GachaEntity::isPremiumGacha(const Shared<GachaMstRecord>& gachaMst) {
  static constexpr CostType kPremium[] = {CostType::free, CostType::coin, CostType::onerousCoin, CostType::item};
  return gachaMst && seq::Contains(kPremium, gachaMst->CostType());
}

bool GachaEntity::isTicketOnlyGacha(const SharedList<GachaMstRecord>& gachaMsts) {
  // The check for an empty list matters, since a test of all elements holds for none.
  return !gachaMsts.empty() &&
         seq::All(gachaMsts, [](const auto& master) { return master->CostType() == CostType::item; });
}

Shared<GachaEntity::GachaAction> GachaEntity::FindAction(int gachaMstId) const {
  return seq::Find(gachaActionList, [=](const auto& action) { return action->gachaMst->gachaMstId == gachaMstId; });
}

bool GachaEntity::IsSelectStepUpGacha() const {
  return IsStepUp() && seq::Any(gachaStepUpMst->cardMstId, [](int id) { return id > 0; });
}

int GachaEntity::StepUpCount() const {
  if (!IsStepUp()) return stepUpCount;
  // With 5 steps and 7 draws made, 7 % 5 + 1 gives step 3. A step number of 0 skips the modulo,
  // which would divide by zero.
  return (gachaStepUpMst->stepUpNum > 0 ? stepUpCount % gachaStepUpMst->stepUpNum : stepUpCount) + 1;
}

bool GachaEntity::IsOutOfService() const {
  // With 5 steps and 2 cycles this holds from the 10th draw on, when StepUpCount is back at 1. The
  // product is taken in 64 bits so that it cannot overflow.
  return IsStepUp() && stepUpCount >= int64_t{gachaStepUpMst->stepUpNum} * gachaStepUpMst->maxStepUp;
}

bool GachaEntity::GachaAction::OnSale() const {
  if (!gachaMst) return false;
  const DateTime now = ServerTimeUtility::Now();
  // A close time equal to NullDateTime stands for no end.
  const bool hasClosed = gachaMst->closeTime != CommonConst::NullDateTime && gachaMst->closeTime < now;
  return now >= gachaMst->startTime && !hasClosed;
}

bool GachaEntity::GachaAction::HasEnoughInventory() const {
  return gachaMst && UserInventoryManager::HasInstance() &&
         UserInventoryManager::Instance()->IsEnoughToConsume(gachaMst->CostType(), gachaMst->objectId, gachaMst->num);
}

bool GachaEntity::GachaAction::HasEnoughSlot() const {
  return UserInventoryManager::HasInstance() && UserInventoryManager::Instance()->NumFreeCardSlot() > 0;
}

}  // namespace Lumo
