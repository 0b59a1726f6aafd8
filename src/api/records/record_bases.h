// The bases of the game's request and response records.
#pragma once

#include "base/record.h"

namespace Lumo {

struct AppReqBase {};
LUMO_RECORD(AppReqBase, void);

struct AppResBase {};
LUMO_RECORD(AppResBase, void);

}  // namespace Lumo
