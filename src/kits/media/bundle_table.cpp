// The descriptions of a bundle's table, compiled here once, apart from the loading of bundles.
#include "kits/media/bundle_table.h"

#include "base/json.h"

namespace Lumo {

LUMO_RECORD_TYPE(BundleMember);
LUMO_RECORD_TYPE(BundleTable);

BundleTable ReadBundleTable(std::string_view text) { return Json::Read<BundleTable>(text); }

}  // namespace Lumo
