/*
 * Builds the ClassShopData rows that the store's tabs display, from store products, ticket
 * statuses, pack records, exchange counts and master data. StoreRow, ExchangeRow and RecoveryRow
 * each make a basic row, and the ShopRows functions filter their source, then add or overwrite
 * what is particular to their tab. What may be bought is settled here through isSoldOut and
 * isBuyButtonMask. Stones and packs are ordered by priority and exchanges by their own key, while
 * passes keep the order of the product list and recoveries have a fixed one.
 */
#include "outgame/shop/shop_rows.h"

#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/constants/ui_messages.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/master/shop_repositories.h"
#include "data/player/item_repositories.h"
#include "outgame/shop/shop_gift.h"
#include "platform/playkit/payment_records.h"
#include "screen/format/format_utility.h"
#include "screen/item/item_icon_data.h"

namespace Lumo {

namespace {

using Row = Shared<ClassShopData>;

constexpr int kDaysShownAsLimit = 100;

// Stones and item packs have the same product type, so this thumbnail prefix is all that separates
// the two tabs.
bool IsStones(const Product& product) { return product.mThumbnail.starts_with(ShopCommonConst::THUMBNAIL_STONE); }

Row StoreRow(const Shared<Product>& product) {
  // Designated initializers must follow the order in which ClassShopData declares its fields, or
  // the code does not compile. iCostNum stays 0, since the price shown comes from the product.
  // Without an end date isLimitTime is false, and the default date is never displayed.
  return MakeShared<ClassShopData>(
      ClassShopData{.iPriority = product->mPriority,
                    .isUseful = true,
                    .strGiftImg = product->mThumbnail,
                    .strName = product->mName,
                    .iNum = 1,
                    .strCostItemImg = CommonConst::GetRealMoneyImagePath(),
                    .isLimitCount = product->mConsumable == 0,
                    .isLimitTime = !product->mEndDatetime.empty(),
                    .dateLimitTime = DateTime::TryParse(product->mEndDatetime).value_or(DateTime()),
                    .product = product});
}

SharedList<ClassShopData> ByPriority(const SharedList<ClassShopData>& rows) {
  // The highest priority comes first, and ties go by ascending iSortNo: priorities 5, 5 and 9 with
  // sort numbers 2, 1 and 7 come out as 9, then 5 with 1, then 5 with 2. The value is widened
  // before it is negated, because the negative of the smallest int does not fit in an int.
  return seq::SortedBy(rows, [](const Row& row) { return std::tuple(-int64_t{row->iPriority}, row->iSortNo); });
}

void DescribeStoragePack(ClassShopData& row, int maxCardStock) {
  // The number of packs bought is derived from the current slots, not from a purchase history. If
  // the default were 100 and a pack added 50, then 200 slots would count as 2 packs and a maximum
  // of 500 as 8, which leaves 6.
  const auto packsUpTo = [](int slots) {
    return (slots - CommonConst::STOCK_DEFAULT_NUM) / CommonConst::STOCK_ADD_NUM;
  };
  row.isLimitCount = true;
  row.iExchangedCount = packsUpTo(maxCardStock);
  row.iExchangeCount = packsUpTo(CommonConst::STOCK_CARD_MAX);
  row.isBuyButtonMask = maxCardStock >= CommonConst::STOCK_CARD_MAX;
  // Reads row.product, so the row must come from StoreRow.
  row.strInfo = Localize(
      "購入時に{0}個の{1}（有償）と、1個の冒険ポイント回復アイテムを受け取り、キャラクター/"
      "魔道具を保存できる倉庫枠を{2}枠拡張します。\n倉庫は最大{3}枠まで拡張可能です。",
      row.product->getCharge(), CommonConst::PURCHASE_ITEM_NAME, CommonConst::STOCK_ADD_NUM,
      CommonConst::STOCK_CARD_MAX);
}

void DescribePack(ClassShopData& row, const PackDataRecord& pack) {
  // Replaces what StoreRow took from the product. A limit of 0 or less means unlimited:
  // RemainingCount may then be negative, for example -3 after three purchases, and the mask below
  // tests isLimitCount first for that reason.
  row.isLimitCount = pack.purchaseLimit > 0;
  row.iExchangedCount = pack.purchaseCount;
  row.iExchangeCount = pack.purchaseLimit;
  row.isBuyButtonMask = row.isLimitCount && row.RemainingCount() <= 0;
  row.strInfo = pack.detailText;
}

void DescribeGifts(ClassShopData& row, const ShopMstRecord& shop) {
  const auto gifts = ShopGiftMstModelRepository::Instance()->GetListByShopMstId(shop.shopMstId);
  // A single gift is shown as the reward itself, with its own name, icon and amount. Several gifts
  // become a package under the shop's name, with a picture named after the shop id. With no gifts
  // the row keeps its defaults.
  if (gifts.size() == 1) {
    row.strPresentType = gifts[0]->presentType;
    row.iPresentObjectId = gifts[0]->objectId;
    row.iNum = gifts[0]->num;
    row.strName = GiftName(row.strPresentType, row.iPresentObjectId);
  } else if (!gifts.empty()) {
    row.isPackage = true;
    row.strName = shop.giftName;
    row.strGiftImg = ToText(shop.shopMstId);
  }
}

Row ExchangeRow(const ShopMstRecord& shop, const ShopDataRecord& counted, bool isExchange) {
  // An exchangeCount of 0 means no limit, so such a row is never sold out; with a limit of 3 it is
  // sold out from the third exchange. The mask is a separate matter and tells that the player owns
  // too few of the paying item: 90 owned against a cost of 100 masks the row, exactly 100 does
  // not.
  const Row row = MakeShared<ClassShopData>(
      ClassShopData{.iShopMstId = shop.shopMstId,
                    .iSortNo = shop.viewSequence,
                    .isRecommend = shop.isPickup == 1,
                    .strGiftText = shop.giftText,
                    .strCostItemImg = CommonConst::GetThumbnailImagePath(shop.paymentItemMstId),
                    .iCostItemMstId = shop.paymentItemMstId,
                    .iCostNum = shop.paymentItemNum,
                    .isLimitCount = shop.exchangeCount > 0,
                    .isSoldOut = shop.exchangeCount > 0 && counted.count >= shop.exchangeCount,
                    .iExchangedCount = counted.count,
                    .iExchangeCount = shop.exchangeCount,
                    .isLimitTime = FormatUtility::CompareRemineTime(counted.closedTime, kDaysShownAsLimit),
                    .isBuyButtonMask = OwnedItemCount(shop.paymentItemMstId) < shop.paymentItemNum,
                    .isExchange = isExchange,
                    .dateLimitTime = counted.closedTime});
  DescribeGifts(*row, shop);
  return row;
}

Row RecoveryRow(EnumUseFulType kind, const std::string& name, SpecialItemName picture, int itemMstId) {
  // There is no product here, so the view shows iCostNum as the price.
  return MakeShared<ClassShopData>(ClassShopData{.isUseful = true,
                                                 .iUsefulType = kind,
                                                 .iUsefulCostItemId = itemMstId,
                                                 .strGiftImg = EnumName(picture),
                                                 .strName = Localize(name),
                                                 .strCostItemImg = CommonConst::GetThumbnailFreeCoinImagePath(),
                                                 .iCostNum = CommonConst::RECOVERY_STONE});
}

}  // namespace

SharedList<ClassShopData> ShopRows::Stones(const ProductList& products) {
  SharedList<ClassShopData> rows;
  for (const auto& product : products.mProducts) {
    if (!IsStones(*product) || product->mProductType != Product::PRODUCT_TYPE_GEM) continue;
    // The reference points at the shared row and not at the list's slot, so it stays valid when
    // the list grows.
    ClassShopData& row = *rows.emplace_back(StoreRow(product));
    row.isStone = true;
    row.isRecommend = product->mCampaignMode > 0;
    row.iExchangeCount = product->mLimitedCount;
    row.iNum = product->getTotal();
    // The position in the full product list breaks ties in priority. Skipped products leave gaps,
    // which do not affect the order.
    row.iSortNo = seq::IndexOf(products.mProducts, product);
  }
  return ByPriority(rows);
}

SharedList<ClassShopData> ShopRows::Passes(const ProductList& products, const SharedList<Ticket>& statuses) {
  SharedList<ClassShopData> rows;
  for (const auto& product : products.mProducts) {
    if (product->mProductType != Product::PRODUCT_TYPE_TICKET) continue;
    // No match gives null, which counts as a pass that can be bought.
    const auto status =
        seq::Find(statuses, [&](const auto& each) { return each->AmenityLabel == product->mAmenityLabel; });
    ClassShopData& row = *rows.emplace_back(StoreRow(product));
    row.isSpecial = row.isHelp = true;
    // Overwrites the sales period from StoreRow. For a pass the time shown is the wait for the
    // next purchase, so it appears exactly when buying is refused, and the date below is the end
    // of the running ticket.
    row.isLimitTime = row.isBuyButtonMask =
        status && status->AllowNextPurchase == Ticket::TICKET_NEXT_PURCHASE_NOT_ALLOWED;
    row.dateLimitTime = DateTime::TryParse(status ? status->TicketEndDatetime : "").value_or(DateTime());
  }
  return rows;
}

SharedList<ClassShopData> ShopRows::ItemPacks(const ProductList& products, const SharedList<PackDataRecord>& packs,
                                              int maxCardStock) {
  SharedList<ClassShopData> rows;
  for (const auto& product : products.mProducts) {
    if (IsStones(*product) || product->mProductType != Product::PRODUCT_TYPE_GEM) continue;
    const auto pack = PackDataModelRepository::Instance()->GetDataByProductThumb(packs, product->mThumbnail);
    // A storage pack is recognised by its thumbnail and may come without a record.
    const bool isStorage = str::Contains(product->mThumbnail, "Stock_");
    // With neither a record nor a storage pack there is nothing to describe, so the product is
    // logged and left out. This check is also what allows *pack to be dereferenced below.
    if (!pack && !isStorage) {
      Debug::LogError("PackDataRecordが存在しない！！！Thumbnail = " + product->mThumbnail);
      continue;
    }
    ClassShopData& row = *rows.emplace_back(StoreRow(product));
    row.isItemPack = true;
    row.iSortNo = pack ? pack->displayOrder : 1;
    row.isHelp = !pack;
    row.isRecommend = pack && pack->isPickup == 1;
    // Storage takes precedence even when a record exists; the record then still supplies the order
    // and the recommendation.
    isStorage ? DescribeStoragePack(row, maxCardStock) : DescribePack(row, *pack);
  }
  return ByPriority(rows);
}

SharedList<ClassShopData> ShopRows::Exchanges(const SharedList<ShopDataRecord>& counts, int payingItemMstId,
                                              bool isExchange) {
  SharedList<ClassShopData> rows;
  for (const auto& counted : counts) {
    const auto shop = ShopMstModelRepository::Instance()->GetByShopMstId(counted->shopMstId);
    // Counts without a master record are dropped. A paying item of 0 or less lets all the others
    // through.
    if (shop && (payingItemMstId <= 0 || payingItemMstId == shop->paymentItemMstId))
      rows.push_back(ExchangeRow(*shop, *counted, isExchange));
  }
  // False sorts before true, so sold out rows go last and isRecommend is negated to bring
  // recommended rows forward. A recommended row that is sold out therefore still follows a plain
  // one that is available.
  return seq::SortedBy(rows,
                       [](const Row& row) { return std::tuple(row->isSoldOut, !row->isRecommend, row->iSortNo); });
}

SharedList<ClassShopData> ShopRows::Recoveries(int maxCard) {
  // The 0 means that no item can be used in place of stones.
  const Row cardBox = RecoveryRow(EnumUseFulType::OverCardExt, "所持枠追加", SpecialItemName::Card_Box_Extension, 0);
  cardBox->isLimitCount = true;
  // iExchangedCount stays 0, so the remaining count shown is this number itself.
  cardBox->iExchangeCount = ExtensionsLeft(maxCard);
  cardBox->isBuyButtonMask = maxCard >= CommonConst::CARD_MAX;
  return {RecoveryRow(EnumUseFulType::RecoveryAp, Format("{0}回復", CommonConst::AP_NAME), SpecialItemName::Ap_Recovery,
                      CommonConst::AP_ITEM_ID),
          RecoveryRow(EnumUseFulType::RecoveryCp, Format("{0}回復", CommonConst::CP_NAME), SpecialItemName::Cp_Recovery,
                      CommonConst::CP_ITEM_ID),
          cardBox};
}

int ShopRows::ExtensionsLeft(int maxCard) {
  // Only whole extensions count: 35 cards below the maximum gives 3, unless the cap for one
  // purchase is lower. A maxCard above the maximum gives 0. std::clamp requires that the cap is
  // not negative.
  return std::clamp((CommonConst::CARD_MAX - maxCard) / kCardsPerExtension, 0, CommonConst::SHOP_MULTI_BUY_MAX_CNT);
}

}  // namespace Lumo
