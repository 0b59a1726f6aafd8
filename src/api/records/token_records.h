// The request for an access token of the content network.
#pragma once

#include "base/record.h"

namespace Lumo {

struct CreateTokenReq {};
LUMO_RECORD(CreateTokenReq, void);

struct CreateTokenRes {
  std::string token;
};
LUMO_RECORD(CreateTokenRes, void, token);

}  // namespace Lumo
