/*
 * Keeps one schedule for the whole program, filled from JSON requests up to a limit. The limit is
 * zero until init sets it, so init must come first, or new entries are dropped.
 */
#include "kits/device/notifications.h"

#include "base/error.h"
#include "base/json.h"
#include "kits/device/journal.h"

namespace Lumo::device {
namespace {

size_t limit = 0;
std::map<std::string, Notification> scheduled;

// What the device reads of a request, through the record tables rather than a JSON library's templates here.
struct Entry {
  std::string id;
  std::string title;
  std::string body;
  int64_t time = 0;
};
LUMO_RECORD(Entry, void, id, title, body, time);
LUMO_RECORD_TYPE(Entry);

struct Request {
  std::vector<Entry> localNotifications;
};
LUMO_RECORD(Request, void, localNotifications);
LUMO_RECORD_TYPE(Request);

}  // namespace

void Notifications::init(int upperLimit) { limit = static_cast<size_t>(upperLimit); }

void Notifications::setLocalNotification(const std::string& json) {
  for (const Entry& entry : Json::Read<Request>(json).localNotifications) {
    // The entries ahead of the faulty one are already scheduled and stay so.
    if (entry.id.empty()) throw FormatError("a notification without its id");
    // A full schedule still takes a new version of an id it holds: with a limit of 2 and "a" and
    // "b" scheduled, "c" is passed over silently while "a" is replaced.
    if (scheduled.size() >= limit && !scheduled.contains(entry.id)) continue;
    const Notification& added = scheduled[entry.id] = {entry.title, entry.body, entry.time};
    Journal::Record("notify " + entry.id + " at " + std::to_string(added.unixTime) + ": " + added.body);
  }
}

void Notifications::removeLocalNotification(const std::string& id) { scheduled.erase(id); }

void Notifications::removeAllLocalNotifications() { scheduled.clear(); }

const std::map<std::string, Notification>& Notifications::Scheduled() { return scheduled; }

}  // namespace Lumo::device
