/*
 * Passes notification schedules to the device as JSON and forwards removals. OnCreate reads the
 * upper limit from the container, so an ILocalNotificationConfig must be registered before this
 * singleton is created.
 */
#include "platform/native/local_notification_manager.h"

#include "base/json.h"
#include "core/container.h"
#include "kits/device/notifications.h"

namespace Lumo {

using device::Notifications;

void LocalNotificationManager::OnCreate() {
  SingletonSceneAgent::OnCreate();
  Notifications::init(DefaultContainer::Resolve<ILocalNotificationConfig>()->GetNotificationUpperLimit());
}

void LocalNotificationManager::SetLocalNotification(LocalNotificationData data) {
  for (LocalNotificationInfo& info : data.localNotifications) {
    // Blank titles and bodies become a single space, written into this method's own copy, so the
    // caller's data stays as it was.
    if (info.title.empty()) info.title = " ";
    if (info.body.empty()) info.body = " ";
  }
  Notifications::setLocalNotification(Json::Write(data));
}

void LocalNotificationManager::RemoveLocalNotification(const std::string& notificationId) {
  Notifications::removeLocalNotification(notificationId);
}

void LocalNotificationManager::RemoveAllLocalNotifications() { Notifications::removeAllLocalNotifications(); }

LUMO_RECORD_TYPE(LocalNotificationInfo);
LUMO_RECORD_TYPE(LocalNotificationData);

}  // namespace Lumo
