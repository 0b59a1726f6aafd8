/*
 * Schedules a notification for the moment a kind of point becomes full, and clears the schedule
 * when the game comes back. OnPause drives this: pausing passes all ids to Schedule, resuming
 * removes all notifications. Schedule checks the player's option, works out the time from
 * RecoverTimeCalc and hands the batch to LocalNotificationManager. Until hasTemplates is set,
 * scheduling and removal by id do nothing; once set, it stays set.
 */
#include "platform/native/notification_manager.h"

#include "api/server_time_utility.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "core/motor_application_variables.h"
#include "core/save/pref_store_key.h"
#include "data/player/recover_time_calc.h"
#include "platform/native/local_notification_manager.h"

namespace Lumo {
namespace {

// Ties a kind of point to its option key, its name in the message and the function that tells how
// long it needs to fill up.
struct LocalNotificationTemplate {
  PrefStoreKey option;
  const char* pointName;
  TimeSpan (*TimeSpanToNotify)();
};

// In the order of the ids.
constexpr std::array<LocalNotificationTemplate, 5> localNotificationTemplates = {{
    {PrefStoreKey::OptionNotifyApIsFull, CommonConst::AP_NAME, &RecoverTimeCalc::TimeSpanToApFullyRecovered},
    {PrefStoreKey::OptionNotifyEpIsFull, CommonConst::EP_NAME, &RecoverTimeCalc::TimeSpanToEpFullyRecovered},
    {PrefStoreKey::OptionNotifyBpIsFull, CommonConst::BP_NAME, &RecoverTimeCalc::TimeSpanToBpFullyRecovered},
    {PrefStoreKey::OptionNotifyCpIsFull, CommonConst::CP_NAME, &RecoverTimeCalc::TimeSpanToCpFullyRecovered},
    {PrefStoreKey::OptionNotifyFpIsFull, CommonConst::FP_NAME, &RecoverTimeCalc::TimeSpanToFpFullyRecovered},
}};

const LocalNotificationTemplate& TemplateOf(LocalNotificationId id) {
  // The id's value is the row number, so EPHasBeenRecovered, the second id, picks the second row.
  // An id without a row makes at throw, so a new id needs a row in the same position.
  return localNotificationTemplates.at(static_cast<size_t>(id));
}

// Nothing for a point that is full already.
std::optional<LocalNotificationInfo> createLocalNotification(LocalNotificationId id) {
  const TimeSpan untilFull = TemplateOf(id).TimeSpanToNotify();
  if (untilFull <= TimeSpan()) return std::nullopt;
  LocalNotificationInfo info;
  // The same enum name is passed to RemoveLocalNotification later, so both places must build the
  // id alike or the removal misses.
  info.id = EnumName(id);
  info.title = MotorApplicationVariables::productName;
  // Localize receives the joined sentence, name included, so a translation is looked up for the
  // whole text and not for its ending.
  info.body = Localize(std::string(TemplateOf(id).pointName) + "が全回復しました。");
  info.s_icon = "de_redavuzizodi";
  // Counted from the server's clock: at 1,000,000 with 90 minutes left, the time is 1,005,400.
  info.time = (ServerTimeUtility::Now() + untilFull).ToUnixSeconds();
  return info;
}

}  // namespace

void NotificationManager::OnCreate() {
  SingletonSceneAgent::OnCreate();
  hasTemplates = LumoShell::Instance()->IsReadyUserData();
}

void NotificationManager::OnPause(bool paused) {
  if (!LumoShell::Instance()->IsReadyUserAccount()) return;
  // The player's data may become ready after OnCreate, so it is looked for again here until it is
  // found.
  hasTemplates = hasTemplates || LumoShell::Instance()->IsReadyUserData();
  paused ? Schedule(EnumValues<LocalNotificationId>()) : DescribeAllLocalNotifications();
}

bool NotificationManager::IsOptIn(LocalNotificationId id) const {
  // An option that was never stored counts as on.
  return Preferences::GetInt(TemplateOf(id).option, 1) == 1;
}

void NotificationManager::SetOptIn(LocalNotificationId id, bool on) {
  // The option must be stored first, because subscribing reads it back through IsOptIn. In the
  // other order, switching on would still find the old 0 and remove the notification.
  Preferences::SetInt(TemplateOf(id).option, on ? 1 : 0);
  on ? SubscribeLocalNotification(id) : DescribeLocalNotification(id);
}

bool NotificationManager::NotifyInformation() const {
  return Preferences::GetInt(PrefStoreKey::OptionNotifyInformation, 1) == 1;
}

void NotificationManager::SetNotifyInformation(bool on) {
  Preferences::SetInt(PrefStoreKey::OptionNotifyInformation, on ? 1 : 0);
}

void NotificationManager::Schedule(const std::vector<LocalNotificationId>& ids) {
  if (!hasTemplates) return;
  LocalNotificationData data;
  for (const LocalNotificationId id : ids) {
    const auto info = IsOptIn(id) ? createLocalNotification(id) : std::nullopt;
    // An option that is off, or a point that is already full, also removes the notification
    // scheduled earlier under that id, which would otherwise remain.
    info ? data.localNotifications.push_back(*info) : DescribeLocalNotification(id);
  }
  LocalNotificationManager::Instance()->SetLocalNotification(data);
}

void NotificationManager::SubscribeLocalNotification(LocalNotificationId id) { Schedule({id}); }

void NotificationManager::DescribeLocalNotification(LocalNotificationId id) {
  if (hasTemplates) LocalNotificationManager::Instance()->RemoveLocalNotification(EnumName(id));
}

void NotificationManager::DescribeAllLocalNotifications() {
  // Unlike removal by id, this does not wait for hasTemplates.
  LocalNotificationManager::Instance()->RemoveAllLocalNotifications();
}

}  // namespace Lumo
