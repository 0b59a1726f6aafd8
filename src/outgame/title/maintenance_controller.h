// The "Maintenance" scene: a dead end that logs the player out and shows the notice, which the back key cannot close.
// Only a restart leaves it.
#pragma once

#include "base/date_time.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

struct MaintenanceData : BaseInitialData {
  DateTime startTime;
  DateTime closeTime;
  std::string maintenanceType = "0";
};

class MaintenanceController : public BaseController {
 public:
  // Without a record the scene asks the server's maintenance page first. A change of screen under way comes in first.
  static void EnterMaintenance(const Shared<MaintenanceData>& data = nullptr);

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

 private:
  void OnFrame() override;
  void ShowNotice();

  bool isNoticeShown = false;
};

}  // namespace Lumo
