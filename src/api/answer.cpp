#include "api/answer.h"

#include "api/app_api_event_handler.h"
#include "api/transport/vosk_api.h"

namespace Lumo::detail {

OnError SettlingError(const OnError& given, bool showsToastWhenEmpty, Callback<void(const Errors&)> settle) {
  // What the call would have done with this error callback alone.
  OnError handler = given;
  if (!handler && showsToastWhenEmpty) handler = &AppAPIEventHandler::ShowErrorMessageByAlertManager;
  return Unowned([handler, settle](const Errors& errors) {
    handler(errors);
    settle(errors);
  });
}

void OnCancel(const ApiCall& call, Callback<void(const ApiCall&)> then) { call->OnCancel.Add(std::move(then)); }

}  // namespace Lumo::detail
