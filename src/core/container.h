// The service container: one object per interface type. The framework's services find their configuration here, and
// AppConfig puts it there. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "base/shared.h"

namespace Lumo {

class SimpleContainer {
 public:
  // The interface must be named: Bind<IFoo>(MakeShared<Foo>()). An earlier object is replaced.
  template <class T>
  void Bind(const std::type_identity_t<Shared<T>>& instance) {
    instances[typeid(T)] = instance.Pointer();
  }

  // Throws std::out_of_range when nothing was ever bound under T.
  template <class T>
  Shared<T> Resolve() const {
    return std::static_pointer_cast<T>(Find(typeid(T)));
  }

 private:
  const std::shared_ptr<void>& Find(const std::type_info& type) const;

  std::map<std::type_index, std::shared_ptr<void>> instances;
};

struct DefaultContainer {
  static SimpleContainer& Instance();

  template <class T>
  static void Bind(const std::type_identity_t<Shared<T>>& instance) {
    Instance().Bind<T>(instance);
  }
  template <class T>
  static Shared<T> Resolve() {
    return Instance().Resolve<T>();
  }
};

// The named accessor that a service offers for its own configuration.
template <class Interface>
struct ConfigManager {
  static void SetConfig(const Shared<Interface>& config) { DefaultContainer::Bind<Interface>(config); }
  static Shared<Interface> GetConfig() { return DefaultContainer::Resolve<Interface>(); }
};

}  // namespace Lumo
