// The device's schedule of local notifications. They are kept by id and written to the journal, not shown.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Lumo::device {

struct Notification {
  std::string title;
  std::string body;
  int64_t unixTime = 0;
};

class Notifications {
 public:
  static void init(int upperLimit);
  // {"localNotifications": [{"id", "title", "body", "time", ...}]}; one of the same id is replaced.
  static void setLocalNotification(const std::string& json);
  static void removeLocalNotification(const std::string& id);
  static void removeAllLocalNotifications();

  static const std::map<std::string, Notification>& Scheduled();
};

}  // namespace Lumo::device
