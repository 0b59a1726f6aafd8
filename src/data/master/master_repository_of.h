// Gives each master repository through a plain function, defined in the file of its family, for the one list of them
// all (MasterDataManager::MasterRepositories). Naming the repositories there would compile the code of every one, a
// template on its record, in that file.
#pragma once

#include "base/record.h"

namespace Lumo {

class RepositoryCore;

}  // namespace Lumo

#define LUMO_MASTER_REPOSITORY(Name)                                            \
  ::Lumo::RepositoryCore* MasterRepositoryOf(::Lumo::RecordTag<Name##Record>) { \
    return Name##ModelRepository::Instance();                                   \
  }                                                                             \
  static_assert(true)
