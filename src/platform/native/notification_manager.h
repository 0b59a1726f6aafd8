// Tells the player, while the game is in the background, that a kind of point is full again. Each is an option.
#pragma once

#include "base/enum_names.h"
#include "core/singleton.h"

namespace Lumo {

LUMO_ENUM(LocalNotificationId, APHasBeenRecovered, EPHasBeenRecovered, BPHasBeenRecovered, CPHasBeenRecovered,
          FPHasBeenRecovered);

class NotificationManager : public Telmo::SingletonSceneAgent<NotificationManager> {
 public:
  bool NotifyWhenApIsFull() const { return IsOptIn(LocalNotificationId::APHasBeenRecovered); }
  void SetNotifyWhenApIsFull(bool on) { SetOptIn(LocalNotificationId::APHasBeenRecovered, on); }
  bool NotifyWhenEpIsFull() const { return IsOptIn(LocalNotificationId::EPHasBeenRecovered); }
  void SetNotifyWhenEpIsFull(bool on) { SetOptIn(LocalNotificationId::EPHasBeenRecovered, on); }
  bool NotifyWhenBpIsFull() const { return IsOptIn(LocalNotificationId::BPHasBeenRecovered); }
  void SetNotifyWhenBpIsFull(bool on) { SetOptIn(LocalNotificationId::BPHasBeenRecovered, on); }
  bool NotifyWhenCpIsFull() const { return IsOptIn(LocalNotificationId::CPHasBeenRecovered); }
  void SetNotifyWhenCpIsFull(bool on) { SetOptIn(LocalNotificationId::CPHasBeenRecovered, on); }
  bool NotifyWhenFpIsFull() const { return IsOptIn(LocalNotificationId::FPHasBeenRecovered); }
  void SetNotifyWhenFpIsFull(bool on) { SetOptIn(LocalNotificationId::FPHasBeenRecovered, on); }

  // News would come as push messages, which this client does not receive.
  bool NotifyInformation() const;
  void SetNotifyInformation(bool on);
  bool OptInPushNotifications() const { return NotifyInformation(); }

  void SubscribeLocalNotification(LocalNotificationId id);
  void DescribeLocalNotification(LocalNotificationId id);
  void DescribeAllLocalNotifications();

 protected:
  void OnCreate() override;
  void OnPause(bool paused) override;

 private:
  bool IsOptIn(LocalNotificationId id) const;
  void SetOptIn(LocalNotificationId id, bool on);
  void Schedule(const std::vector<LocalNotificationId>& ids);

  bool hasTemplates = false;  // nothing can be scheduled before the player's data is there
};

}  // namespace Lumo
