// The maintenance scene.
#pragma once

#include "screen/scene/base_controller.h"

namespace Lumo {

struct MaintenanceData;

class MaintenanceController : public BaseController {
 public:
  static void EnterMaintenance(const Shared<MaintenanceData>&) { Unbuilt(); }
};

}  // namespace Lumo
