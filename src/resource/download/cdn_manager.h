// Appends the access token to addresses on the content network, with at most one token request in flight.
#pragma once

#include <string>

#include "core/singleton.h"

namespace Lumo {

class CdnManager : public Telmo::SingletonSceneAgent<CdnManager> {
 public:
  using OnBuilt = Callback<void(const std::string&)>;

  // The only sign of a failure is that onBuilt has not been called when the handle ends.
  RoutineHandle BuildShortTimeTokenUrl(const std::string& url, OnBuilt onBuilt);
  // The content network refused an address built here: its token, if still the current one, is not used again.
  void ForgetRefusedToken(const std::string& url);
  void CancelAllUndoneRequest();

 protected:
  void OnCreate() override;

 private:
  Routine Build(std::string url, OnBuilt onBuilt);
  Routine BuildAfterRequest(std::string url, OnBuilt onBuilt);

  RoutineHandle createTokenRequest;  // in flight for as long as it is running
};

}  // namespace Lumo
