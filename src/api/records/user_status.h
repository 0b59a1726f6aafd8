// What the server says of an account at login.
#pragma once

#include "base/enum_names.h"

namespace Lumo {

LUMO_ENUM(EUserStatus, NewUserStatus = 100, NormalUserStatus = 200, BannedUserStatus = 300, UnknownUserStatus = 999);
LUMO_ENUM(BanType, None = 0, CannotLogin = 1, All = 255);

}  // namespace Lumo
