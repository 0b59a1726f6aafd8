// The rows of the store's tabs, and how each tab's are made and ordered.
#pragma once

#include <string>

#include "data/player/records/item_records.h"

namespace Lumo {

struct Product;
struct ProductList;
struct Ticket;

// What a row that is paid in stones or money sells. 1 to 5 are also the kinds of ShopApi::UsefulItem.
enum class EnumUseFulType { StoreProduct, RecoveryAp, RecoveryBp, RecoveryCp, RecoveryEp, OverCardExt, DirectOrder };

struct ClassShopData {
  int RemainingCount() const { return iExchangeCount - iExchangedCount; }

  int iShopMstId = 0;  // Of an exchange row.
  int iSortNo = 0;
  int iPriority = 0;
  bool isRecommend = false;
  bool isUseful = false;  // Paid in stones or money, and not with an item.
  EnumUseFulType iUsefulType = EnumUseFulType::StoreProduct;
  int iUsefulCostItemId = 0;  // The item that a recovery takes in place of stones.
  bool isPackage = false;     // An exchange with several gifts.
  bool isSpecial = false;     // A pass.
  bool isItemPack = false;
  bool isStone = false;
  std::string strGiftImg, strGiftText, strInfo;
  std::string strPresentType;
  int iPresentObjectId = 0;
  std::string strName;
  int iNum = 0;
  std::string strCostItemImg;
  int iCostItemMstId = 0;
  int iCostNum = 0;
  bool isLimitCount = false;
  bool isSoldOut = false;
  int iExchangedCount = 0;
  int iExchangeCount = 0;  // The limit.
  bool isLimitTime = false;
  bool isBuyButtonMask = false;
  bool isHelp = false;
  bool isExchange = false;
  DateTime dateLimitTime;
  Shared<Product> product;
};

namespace ShopRows {

inline constexpr int kCardsPerExtension = 10;

SharedList<ClassShopData> Stones(const ProductList& products);
SharedList<ClassShopData> Passes(const ProductList& products, const SharedList<Ticket>& statuses);
SharedList<ClassShopData> ItemPacks(const ProductList& products, const SharedList<PackDataRecord>& packs,
                                    int maxCardStock);
// With a paying item above 0, only the rows that cost it.
SharedList<ClassShopData> Exchanges(const SharedList<ShopDataRecord>& counts, int payingItemMstId, bool isExchange);
SharedList<ClassShopData> Recoveries(int maxCard);
// How often the card box can be extended in one purchase.
int ExtensionsLeft(int maxCard);

}  // namespace ShopRows

}  // namespace Lumo
