// Compiles the descriptions of the records of stock_records.h here, once for the whole program.
#include "api/records/stock_records.h"
#include "data/player/records/card_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(StockCardDataReq);
LUMO_RECORD_TYPE(CardStockExtendReq);
LUMO_RECORD_TYPE(CardStockCheckExtendReq);
LUMO_RECORD_TYPE(StockCardDataRes);
LUMO_RECORD_TYPE(CardStockExtendRes);
LUMO_RECORD_TYPE(CardStockCheckExtendRes);
LUMO_RECORD_TYPE(CardToStockReq);
LUMO_RECORD_TYPE(CardFromStockReq);
LUMO_RECORD_TYPE(CardToStockRes);
LUMO_RECORD_TYPE(CardFromStockRes);

}  // namespace Lumo
