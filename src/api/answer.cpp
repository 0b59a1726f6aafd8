#include "api/answer.h"

#include "api/app_api_event_handler.h"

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

}  // namespace Lumo::detail
