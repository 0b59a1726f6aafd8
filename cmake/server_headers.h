// The headers that most of the server's files include, precompiled once for each build on top of the standard headers
// (see compiler.cmake). Only headers that seldom change belong here: a change to any of them compiles every file of the
// server again.
#include "api/records/api_endpoint.h"
#include "api/records/containers.h"
#include "base/bytes.h"
#include "base/format.h"
#include "base/json.h"
#include "base/message_pack.h"
#include "base/ordered_map.h"
#include "base/seq.h"
#include "server/frame/player.h"
