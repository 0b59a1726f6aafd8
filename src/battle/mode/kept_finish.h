// A battle's finish, kept in the preferences from the moment the battle is decided until its outcome is known. The
// battle was decided and paid for on the client: a finish that met a maintenance or a refusal, or whose client was
// killed before it went or at its dialog, is sent again at the next start or visit, before anything else of its mode,
// and the server records it then or refuses it as one whose outcome it knows already.
#pragma once

#include <optional>
#include <string>

#include "api/answer.h"
#include "api/records/battle_status.h"
#include "base/engine_log.h"
#include "base/error.h"
#include "base/json.h"
#include "engine/storage/preferences.h"

namespace Lumo {

// Whether the answer settles a finish's outcome: the server took it, or refused it as one whose outcome it knows.
bool SettlesFinish(const Errors& refusal);
template <class Res>
bool SettlesFinish(const Reply<Res>& answer) {
  return answer || SettlesFinish(answer.errors);
}

// The finish's request, kept whole under its key.
template <class Req>
class KeptFinish {
 public:
  explicit KeptFinish(std::string key) : key(std::move(key)) {}

  // Stored as the battle is decided.
  void Keep(const Req& request) const {
    Preferences::SetString(key, Json::Write(request));
    Preferences::Save();
  }
  // Once its outcome is known.
  void Forget() const {
    if (!Preferences::HasKey(key)) return;
    Preferences::DeleteKey(key);
    Preferences::Save();
  }
  // The finish kept, if any; a stored text that does not read as one is forgotten with a warning.
  std::optional<Req> Kept() const {
    if (!Preferences::HasKey(key)) return std::nullopt;
    const std::string stored = Preferences::GetString(key);
    try {
      return Json::Read<Req>(stored, true);
    } catch (const FormatError&) {
      EngineLog::Warning("The kept finish " + key + " does not read as one and is forgotten: " + stored);
      Forget();
      return std::nullopt;
    }
  }
  // Forgets the finish once the answer settles it; a refusal is told in a warning, and one that does not settle it
  // leaves it kept for the next time.
  template <class Res>
  void Settle(const Reply<Res>& answer) const {
    if (!answer) {
      for (const auto& error : answer.errors) EngineLog::Warning("The kept finish was refused: " + error->reason);
    }
    if (SettlesFinish(answer)) Forget();
  }

 private:
  std::string key;
};

}  // namespace Lumo
