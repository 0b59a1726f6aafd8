// Finds objects that were let go of without having been disposed. Any thread may register and report.
#pragma once

#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "core/singleton.h"

namespace Lumo {

struct DisposableDrainInfo {
  std::string type;
  std::source_location stackTrace;  // where it was registered
};

class DebugDisposables : public SingletonGameObjectComponent<DebugDisposables> {
 public:
  template <class T>
  static void Register(const Shared<T>& target, std::source_location where = std::source_location::current()) {
    Track(target.Pointer(), {FullTypeName(typeid(T)), where});
  }
  static void Disposed(const void* target);

  std::vector<DisposableDrainInfo> drains;
  Event<> OnChange;

  Ref<SceneObject> GetSingletonParent() const override { return TelmoRootObject::Instance()->Object(); }
  bool IsPersistentSingleton() const override { return false; }

 private:
  static void Track(std::weak_ptr<const void> target, DisposableDrainInfo origin);
  void OnFrame() override;
  void Sweep();

  float lastCheckedTime = 0;
};

}  // namespace Lumo
