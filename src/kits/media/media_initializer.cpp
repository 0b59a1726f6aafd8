#include "kits/media/media_initializer.h"

#include "engine/audio/audio_output.h"
#include "engine/scene/host.h"
#include "kits/media/file_system.h"
#include "kits/media/mixer.h"

namespace Lumo {

Ref<SceneObject> MdwInitializer::ManagerObject() {
  static Ref<SceneObject> object;
  if (!object) {
    object = SceneObject::Create("MediaLayer");
    object->KeepAcrossScenes();
  }
  return object;
}

void MdwInitializer::Initialize() {
  MdwFs::loaderLimit = fileSystemConfig.numberOfLoaders;
  MdwFs::binderLimit = fileSystemConfig.numberOfBinders;
  MdwFs::installBufferSize = fileSystemConfig.installBufferSize;
  // The sound device belongs to the window, which opens it once and closes it.
}

void MdwInitializer::OnFrame() { Mixer::Advance(Time::UnscaledDelta()); }

void MdwInitializer::OnPause(bool paused) { AudioOutput::SetSuspended(paused); }

}  // namespace Lumo
