// The store screen: one page of things to buy or to exchange.
#pragma once

#include "data/player/records/item_records.h"
#include "platform/purchase/purchase_managers.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class ShopListController : public BaseController {
 public:
  void CreateStoneList(const Shared<ProductList>& productList) { Unbuilt(); }
  void CreateTicketList(PlayKitProductType productType, const Shared<ProductList>& productList,
                        const SharedList<Ticket>& ticketStatusList) {
    Unbuilt();
  }
  void CreateItemPackList(const Shared<ProductList>& productList,
                          const SharedList<PackDataRecord>& packDataRecordList) {
    Unbuilt();
  }
};

}  // namespace Lumo
