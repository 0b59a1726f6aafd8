// Builds the description of a master table's record once, as LUMO_RECORD_TYPE does, and beside it the maker of an
// empty list of its rows that the tables' index declares. A file that keeps a list of every table, not knowing which
// is which, then compiles none of them: each list is a template of its own.
#pragma once

#include <memory>

#include "base/record.h"

namespace Lumo::detail {

// A plain function, so that all the lists share one kind of shared pointer.
template <class Record>
void DeleteList(void* list) {
  delete static_cast<SharedList<Record>*>(list);
}

}  // namespace Lumo::detail

#define LUMO_MASTER_RECORD_TYPE(Type)                                                \
  LUMO_RECORD_TYPE(Type);                                                            \
  std::shared_ptr<void> NewListOf(::Lumo::RecordTag<Type>) {                         \
    return std::shared_ptr<void>(static_cast<void*>(new ::Lumo::SharedList<Type>()), \
                                 &::Lumo::detail::DeleteList<Type>);                 \
  }                                                                                  \
  static_assert(true)
