// Passes a schedule of local notifications to the device.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "core/singleton.h"

namespace Lumo {

struct LocalNotificationInfo {
  std::string id;
  std::string title;
  std::string body;
  std::optional<std::string> sound;
  std::optional<std::string> action;
  std::optional<std::string> s_icon;
  std::optional<std::string> l_icon;
  int64_t time = 0;  // Unix seconds
  std::string repeat;
  int64_t start = 0;
  int64_t end = 0;
};
// The fields are named one by one, so a member that is added or renamed in the struct has to be
// changed here as well.
LUMO_RECORD(LocalNotificationInfo, void, id, title, body, sound, action, s_icon, l_icon, time, repeat, start, end);

struct LocalNotificationData {
  std::vector<LocalNotificationInfo> localNotifications;
};
LUMO_RECORD(LocalNotificationData, void, localNotifications);

// LocalNotificationManager::OnCreate resolves this from the container and reads the limit at that
// point, so a different limit must be registered before the manager is created.
struct ILocalNotificationConfig {
  virtual ~ILocalNotificationConfig() = default;
  virtual int GetNotificationUpperLimit() const = 0;
};

struct LocalNotificationConfigDefault : ILocalNotificationConfig {
  int GetNotificationUpperLimit() const override { return 64; }
};

class LocalNotificationManager : public Telmo::SingletonSceneAgent<LocalNotificationManager> {
 public:
  // Takes the schedule by value because blank titles and bodies are filled in before it is written
  // out.
  void SetLocalNotification(LocalNotificationData data);
  void RemoveLocalNotification(const std::string& notificationId);
  void RemoveAllLocalNotifications();

 protected:
  void OnCreate() override;
};

}  // namespace Lumo
