// The media layer's settings and its start. It also steps the mixer, so it lives as long as the application.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class MdwInitializer : public Component {
 public:
  struct FileSystemConfig {
    int numberOfLoaders = 16;
    int numberOfBinders = 16;
    int numberOfInstallers = 6;
    int installBufferSize = 512 * 1024;
  };

  FileSystemConfig fileSystemConfig;
  bool iosOverrideIPodMusic = false;  // without effect on a desktop, where applications always share the speaker

  // The media layer's own persistent object, made on first use.
  static Ref<SceneObject> ManagerObject();

  void Initialize();

 protected:
  void OnPause(bool paused) override;

 private:
  void OnFrame() override;
};

}  // namespace Lumo
