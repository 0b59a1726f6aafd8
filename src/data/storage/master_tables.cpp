#include "data/master/records/mst_record.h"
#include "data/storage/master_data_manager.h"

namespace Lumo {

// Each made in the file of its family (LUMO_MASTER_REPOSITORY).
#define LUMO_REPOSITORY_OF(Name) RepositoryCore* MasterRepositoryOf(RecordTag<Name##Record>);
LUMO_MASTER_TABLES(LUMO_REPOSITORY_OF)
#undef LUMO_REPOSITORY_OF

std::vector<RepositoryCore*> MasterDataManager::MasterRepositories() {
#define LUMO_REPOSITORY(Name) MasterRepositoryOf(RecordTag<Name##Record>()),
  return {LUMO_MASTER_TABLES(LUMO_REPOSITORY)};
#undef LUMO_REPOSITORY
}

}  // namespace Lumo
