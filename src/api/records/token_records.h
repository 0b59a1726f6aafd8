// The request for an access token of the content network.
#pragma once

#include "api/records/api_endpoint.h"
#include "base/record.h"

namespace Lumo {

struct CreateTokenReq {};
LUMO_RECORD(CreateTokenReq, void);

struct CreateTokenRes {
  std::string token;
};
LUMO_RECORD(CreateTokenRes, void, token);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/token_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
