// A plain row for one product or pass, with its campaign spelt out. The store screen has richer rows of its own.
#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/node.h"
#include "platform/purchase/purchase_managers.h"

namespace Lumo {

class PurchasePlayKitProductPrefab : public Component {
 public:
  Ref<UiButton> BuyButton;

  ui::Node Layout();
  void setProduct(const Product& product);
  void setProduct(PlayKitProductSaleType saleType, const Product& product);
  void setProduct(const Product& product, const Ticket& ticket);

 private:
  void ShowCampaign(Color color, const std::string& text);

  Ref<UiText> Price;
  Ref<UiText> Title;
  Ref<UiText> DiscountInfo;
  Ref<UiText> Description;
};

}  // namespace Lumo
