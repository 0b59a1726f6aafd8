// The base of singletons that are plain objects: made on first use, from any thread, and kept to the end.
#pragma once

namespace Lumo {

template <class T>
class TelmoSingleton {
 public:
  static T* Instance() {
    static T* const instance = new T();
    return instance;
  }
  static T* GetInstance() { return Instance(); }
};

}  // namespace Lumo
