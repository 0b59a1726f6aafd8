#include "platform/purchase/product_row.h"

#include "core/localize/localize_manager.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node PurchasePlayKitProductPrefab::Layout() {
  return Parchment(Row({Column({Ink().As(Title).Bold(), Ink().As(Description), Ink().As(DiscountInfo)}).Grow(),
                        Ink().As(Price), Button("購入", Hue::Gold).As(BuyButton)})
                       .Gap(16));
}

void PurchasePlayKitProductPrefab::setProduct(const Product& product) {
  Title->SetText(product.mName);
  Description->SetText(product.mDescription);
  Price->SetText(product.mFormattedPrice);
  ShowCampaign(Color::Black(), "");
}

void PurchasePlayKitProductPrefab::setProduct(PlayKitProductSaleType saleType, const Product& product) {
  constexpr Color blue{0, 0, 1, 1}, green{0, 1, 0, 1}, cyan{0, 1, 1, 1};
  const std::string end = PlayKitDateTimeConverter::ConvertDateTimeYmd(product.mEndDatetime);
  const std::string limited = PlayKitDateTimeConverter::ConvertDateTimeYmd(product.mLimitedDatetime);
  const double discount = product.mDefaultPrice - product.mPrice;
  setProduct(product);
  switch (saleType) {
    using enum PlayKitProductSaleType;
    case FirstLimited:
      return ShowCampaign(Color::Red(), "");
    case CountLimited:
      return ShowCampaign(blue, Localize("{0}まで後{1}回", limited, product.mLimitedCount));
    case Increase:
      return ShowCampaign(green, Localize("{0}まで{1}({2}個増量)", end, product.getTotal(), product.mIncreaseGem));
    case PriceDown:
      return ShowCampaign(cyan, Localize("{0}まで{1}割引き)", end, discount));
    case IncreaseLimited:
      return ShowCampaign(green, Localize("{0}まで{1}({2}個増量)後{3}回", end, product.getTotal(), product.mIncreaseGem,
                                          product.mLimitedCount));
    case PriceDownLimited:
      return ShowCampaign(cyan, Localize("{0}まで{1}割引後{2}回", end, discount, product.mLimitedCount));
    default:
      return;
  }
}

void PurchasePlayKitProductPrefab::setProduct(const Product& product, const Ticket& ticket) {
  setProduct(product);
  DiscountInfo->SetText(
      Localize("{0}まで適用中", PlayKitDateTimeConverter::ConvertStandardDateTime(ticket.TicketEndDatetime)));
  BuyButton->SetActive(ticket.AllowNextPurchase == Ticket::TICKET_NEXT_PURCHASE_ALLOWED);
}

void PurchasePlayKitProductPrefab::ShowCampaign(Color color, const std::string& text) {
  Description->color = color;
  DiscountInfo->SetText(text);
}

}  // namespace Lumo
