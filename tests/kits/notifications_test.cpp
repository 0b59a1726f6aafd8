// The device's scheduled notifications, as the game's notification manager writes its requests.
#include <gtest/gtest.h>

#include "base/json.h"
#include "engine/storage/folders.h"
#include "kits/device/journal.h"
#include "kits/device/notifications.h"
#include "platform/native/local_notification_manager.h"
#include "tests/support/temporary_folder.h"

namespace Lumo {
namespace {

using device::Notifications;

// Title and body are derived from the id, so "a" is written with title "ta" and body "ba", and a
// test can tell whose text was kept.
std::string RequestOf(std::initializer_list<std::pair<std::string, int64_t>> entries) {
  LocalNotificationData data;
  for (const auto& [id, time] : entries) {
    data.localNotifications.push_back({.id = id, .title = "t" + id, .body = "b" + id, .time = time});
  }
  return Json::Write(data);
}

TEST(DeviceNotifications, AreScheduledByIdUpToTheLimitAndReplacedByIdBeyondIt) {
  const TemporaryFolder journal;
  Folders::Use(journal.path, journal.path);
  // The schedule is static and outlives a test, so it is emptied before anything is counted.
  Notifications::removeAllLocalNotifications();
  Notifications::init(2);
  // With a limit of 2, a and b fill the schedule and c is left out.
  Notifications::setLocalNotification(RequestOf({{"a", 10}, {"b", 20}, {"c", 30}}));
  // The schedule is full, yet a known id still gets through, as it takes its own place: a moves
  // from 10 to 40.
  Notifications::setLocalNotification(RequestOf({{"a", 40}}));
  const auto& scheduled = Notifications::Scheduled();
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled.at("a").unixTime, 40);
  EXPECT_EQ(scheduled.at("a").title, "ta");
  EXPECT_EQ(scheduled.at("b").body, "bb");
  // The replacement is written to the journal too, with its new time.
  EXPECT_EQ(device::Journal::ThisRun().back(), "notify a at 40: ba");
  EXPECT_FALSE(scheduled.contains("c"));
  // One without its id is refused whole.
  EXPECT_THROW(Notifications::setLocalNotification("{\"localNotifications\": [{\"title\": \"x\"}]}"), std::exception);
  // Leaves nothing behind in the static schedule for a later test.
  Notifications::removeAllLocalNotifications();
}

}  // namespace
}  // namespace Lumo
