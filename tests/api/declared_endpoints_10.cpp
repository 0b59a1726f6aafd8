// One part of the posts of declared_endpoints.h.
#include "tests/api/declared_endpoints.h"

template std::vector<Lumo::Declared> Lumo::DeclaredEndpoints<10>();
