// The headers of the files that post every declared endpoint's request, precompiled on top of the game's (see
// compiler.cmake): every one of those files reads them all, and they took half of each file's time.
#include "api/app_msg_pack_data_api.h"
#include "api/records/every_endpoint.h"
