// The callbacks that endpoint functions take.
#pragma once

#include "api/records/containers.h"
#include "base/callback.h"

namespace Lumo {

class VoskAPI;
class TelmoHttpException;

// The handle of a call (api/transport/vosk_api.h). The call goes on when it is dropped.
using ApiCall = Shared<VoskAPI>;

// Runs after the endpoint's response hook has stored the player data.
template <class Res>
using OnSuccess = Callback<void(const Shared<Res>&)>;

// For result codes below 20000. Without one, the first error's reason is shown as a toast.
using OnError = Callback<void(const Errors&)>;

// Replaces the default dialog for a failed connection. RetryManager::OfferRetry is the usual one.
using OnNetworkError = Callback<void(const ApiCall&, const TelmoHttpException&)>;

}  // namespace Lumo
