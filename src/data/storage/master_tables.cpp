#include "data/master/master_repositories.h"
#include "data/master/records/mst_record.h"
#include "data/storage/master_data_manager.h"

namespace Lumo {

std::vector<RepositoryCore*> MasterDataManager::MasterRepositories() {
#define LUMO_REPOSITORY(Name) &*Name##ModelRepository::Instance(),
  return {LUMO_MASTER_TABLES(LUMO_REPOSITORY)};
#undef LUMO_REPOSITORY
}

}  // namespace Lumo
