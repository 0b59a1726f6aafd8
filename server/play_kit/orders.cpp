// Compiles the descriptions of the records of orders.h here, once for the whole program.
#include "server/play_kit/orders.h"

namespace Lumo::Server {

LUMO_RECORD_TYPE(StoreOrder);
LUMO_RECORD_TYPE(StorePass);

}  // namespace Lumo::Server
