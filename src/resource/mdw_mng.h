// Starts the media layer, and tells loaders and the installer whether it has capacity for more work.
#pragma once

#include "core/singleton.h"
#include "engine/ui/node.h"
#include "kits/media/media_initializer.h"

namespace Lumo {

class MdwMng : public MngBase<MdwMng> {
 public:
  Ref<MdwInitializer> initializer;

  ui::Node Layout();

  int MaxInstallers() const;
  bool HasEnoughFreeLoaders() const;
  bool HasEnoughFreeBinders() const;
  bool HasEnoughFreeInstallers() const;
  // The manager exists and a file may be opened.
  static bool CanReadFile();

  void SetIosOverrideIPodMusic(bool value);
  void ManualInit();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  static constexpr float maxUsingRateOfLoader = 0.9f;
  static constexpr float maxUsingRateOfBinder = 0.75f;
};

}  // namespace Lumo
