// Developers' pages for trying out the device's readings on site. The check-in missions do not depend on them.
#pragma once

#include <string>

#include "kits/device/location_service.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

struct LocationTransitionData : BaseInitialData {
  int LocationId = 9;
};

class LocationTestPage : public BaseController {
 public:
  void Initialize(const Shared<BaseInitialData>& data) override;

 protected:
  void Open(const std::string& title, const std::string& explanation);
};

class MenuLoctionAllController : public LocationTestPage {
 public:
  static constexpr char kScene[] = "MenuLocationAll";

  ui::Node Layout();
};

class MenuLoctionListController : public LocationTestPage {
 public:
  static constexpr char kScene[] = "MenuListLocation";

  ui::Node Layout();

 private:
  void OnClickLocation(int locationId);
};

// Compares the position with a target, which is kept for each location id.
class MenuTopLoctionController : public LocationTestPage {
 public:
  static constexpr char kScene[] = "MenuLocationDebug";

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

 private:
  using Reading = device::LocationService::Reading;
  enum class Purpose { Show, SetTarget, Repeat };

  void StartReading(Purpose purpose);
  Routine Read(Purpose purpose);
  Routine Repeat();
  std::string Comparison(Reading now, Reading best) const;
  std::string Key(const char* word) const;
  // A text that is no number changes nothing.
  void StoreNumber(const char* word, const std::string& text) const;
  void StoreName(const std::string& name) const;

  Ref<UiText> textInfo;
  RoutineHandle reading;
  int locationId = 0;
  bool isRepeat = false;
};

}  // namespace Lumo
