// The JSON library, precompiled for the few files of base that use it (see compiler.cmake): its header alone took
// each of them a second.
#include "cmake/standard_headers.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
