// Compiles the descriptions of the records of resource_manifest_records.h here, once for the whole program.
#include "api/records/resource_manifest_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(ResourceManifestReq);
LUMO_RECORD_TYPE(AssetManifest);
LUMO_RECORD_TYPE(ResourceManifestRes);

}  // namespace Lumo
