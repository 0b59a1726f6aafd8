/*
 * Answers a permission request from the state the device keeps, or asks the player when there is
 * none yet. A known state calls one of the two callbacks before Request returns; otherwise Ask
 * opens a popup and the callback waits for a button.
 */
#include "platform/native/permission_request.h"

#include "core/localize/localize_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

using device::Permission;
using device::PermissionState;

void PermissionRequest::Request(Permission permission, Callback<> onGranted, Callback<> onRefused) {
  switch (device::CheckPermission(permission)) {
    case PermissionState::Granted:
      return onGranted();
    case PermissionState::Denied:
      return onRefused();
    case PermissionState::NotAsked:
      return Ask(permission, std::move(onGranted), std::move(onRefused));
  }
}

void PermissionRequest::Ask(Permission permission, Callback<> onGranted, Callback<> onRefused) {
  const bool isLocation = permission == Permission::Location;
  // Permissions other than Location get the notification wording, so a new kind needs its own text
  // here.
  const std::string question = isLocation ? "位置情報の利用を許可しますか？" : "通知を許可しますか？";
  const auto answer = [permission](bool isGranted, const Callback<>& then) {
    return Unowned([permission, isGranted, then] {
      // Stored before the callback runs, so a request made inside the callback finds the answer
      // and does not open the popup again.
      device::RememberPermission(permission, isGranted);
      then();
    });
  };
  PopupManager::Instance()->OpenPopupOkNo(
      EnumPopupType::Normal, Localize(question), Localize(isLocation ? "位置情報の利用" : "通知"),
      answer(true, onGranted), answer(false, onRefused), nullptr, Localize("許可する"), Localize("許可しない"));
}

}  // namespace Lumo
