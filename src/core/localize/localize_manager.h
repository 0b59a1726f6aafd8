// Every text that the player sees passes through here, keyed by its Japanese source. There is only that one language,
// so the lookup gives the source back.
#pragma once

#include <string>

#include "base/format.h"
#include "core/telmo_singleton.h"

namespace Lumo {

class LocalizeManager : public TelmoSingleton<LocalizeManager> {
 public:
  std::string GetString(std::string_view text) const { return std::string(text); }

  template <class... Args>
  std::string GetString(std::string_view text, const Args&... args) const {
    return Format(GetString(text), args...);
  }
};

// Short for LocalizeManager::Instance()->GetString.
template <class... Args>
std::string Localize(std::string_view text, const Args&... args) {
  return LocalizeManager::Instance()->GetString(text, args...);
}

}  // namespace Lumo
