// Addresses on the content network, and the download and parsing of its entry list.
#pragma once

#include <string>

#include "base/shared.h"

namespace Lumo {

class AppApiOperation;

struct ResourceApi {
  static std::string GetUrl();
  static std::string GetResourceEntryUrl();
  // Puts the digest first in the query. Throws std::invalid_argument for a digest under 40 characters.
  static std::string GetVersionedResourceUrl(const std::string& url, const std::string& digest);

  static Shared<AppApiOperation> GetEntryList(const std::string& url);
  // Replaces the entry table. False, with the table left as it was, when no line is valid.
  static bool ParseAndSaveResponse(const std::string& text);
};

}  // namespace Lumo
