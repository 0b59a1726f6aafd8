#include "kits/device/notifications.h"

#include <nlohmann/json.hpp>

#include "kits/device/journal.h"

namespace Lumo::device {
namespace {

size_t limit = 0;
std::map<std::string, Notification> scheduled;

}  // namespace

void Notifications::init(int upperLimit) { limit = static_cast<size_t>(upperLimit); }

void Notifications::setLocalNotification(const std::string& json) {
  const auto request = nlohmann::json::parse(json);
  for (const auto& entry : request.at("localNotifications")) {
    const std::string id = entry.at("id");
    if (scheduled.size() >= limit && !scheduled.contains(id)) continue;
    const Notification& added = scheduled[id] = {entry.at("title"), entry.at("body"), entry.at("time")};
    Journal::Record("notify " + id + " at " + std::to_string(added.unixTime) + ": " + added.body);
  }
}

void Notifications::removeLocalNotification(const std::string& id) { scheduled.erase(id); }

void Notifications::removeAllLocalNotifications() { scheduled.clear(); }

const std::map<std::string, Notification>& Notifications::Scheduled() { return scheduled; }

}  // namespace Lumo::device
