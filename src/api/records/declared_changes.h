// What each path's calls change, as its endpoint's row says: one table read from every_endpoint.def, which the
// client's repair of unfinished calls and the drive's checks of what a call changed both read.
#pragma once

#include <map>
#include <string>

#include "api/records/api_endpoint.h"

namespace Lumo {

// Every path of a row, a shared row's too, with the groups that it names: none for a row of Nothing. The paths of a
// shared row's other request records are its own.
const std::map<std::string, RivalDataList>& DeclaredChangesByPath();

}  // namespace Lumo
