// The JSON library, precompiled on top of the standard headers for the few files of base that use it (see
// compiler.cmake): its header alone took each of them a second.
#include <fmt/format.h>

#include <nlohmann/json.hpp>
