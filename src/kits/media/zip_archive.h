// Reads the members of a ZIP held in memory: the container of bundles and cue sheets.
#pragma once

#include <map>
#include <string>

namespace Lumo {

using ZipContents = std::map<std::string, std::string>;

// Every member by name. Throws std::runtime_error when the archive is damaged or absurdly large.
ZipContents Unzip(const std::string& bytes);

}  // namespace Lumo
