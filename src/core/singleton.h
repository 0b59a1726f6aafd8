// The bases of singleton components. All are reached as X::Instance(), and all are for the main thread. A class that
// overrides OnCreate calls its base's. Plain objects use TelmoSingleton.
//
//   SingletonSceneAgent<T>            placed in a scene and found there; the first one wins, but for a second copy
//                                     of its scene, loaded to enter the screen again
//   Telmo::SingletonSceneAgent<T>     added to the root object on first use; the newest one wins
//   SingletonGameObjectComponent<T>   made on first use on an object of its own; the first one wins
//   MbSingleton<T>, MngBase<T>        a manager that App creates; the first one wins
#pragma once

#include "core/telmo_singleton.h"
#include "engine/scene/scenes.h"

namespace Lumo {

Ref<SceneObject> NewPersistentObject(std::string name);
// Logs the type's full name followed by `complaint` as an error.
void ReportMissingSingleton(const std::type_info& type, const char* complaint);
// Whether `newer` lies in a second copy of the scene that holds `first`.
bool InAnotherCopyOfItsScene(const Component& first, const Component& newer);

// The object that carries the framework's singletons for the whole run.
class TelmoRootObject : public Component {
 public:
  static Ref<TelmoRootObject> Instance();
  static bool IsInMainThread();

 protected:
  void OnCreate() override;

 private:
  static void DestroyRootObject(TelmoRootObject& duplicate);
};

template <class T>
class SingletonSceneAgent : public Component {
 public:
  // Null, with an error in the log, when no loaded scene has one.
  static Ref<T> Instance() {
    if (!instance) instance = Scenes::FindComponent<T>();
    if (!instance) ReportMissingSingleton(typeid(T), " is nothing");
    return instance;
  }
  // Neither searches nor logs.
  static bool HasInstance() { return static_cast<bool>(instance); }

 protected:
  void OnCreate() override { CheckInstance(); }

  // A duplicate removes itself, and gets false. A screen entered again loads a second copy of its scene before it
  // unloads the first: that copy's agent takes over, or the screen would be left with one it had removed.
  bool CheckInstance() {
    if (Instance() == this) return true;
    if (instance && InAnotherCopyOfItsScene(*instance, *this)) {
      instance = static_cast<T*>(this);
      return true;
    }
    DestroyComponent();
    return false;
  }

 private:
  static inline Ref<T> instance;
};

namespace Telmo {

template <class T>
class SingletonSceneAgent : public Component {
 public:
  // Never makes a second one, not even after the first has been destroyed, as long as the root object lives: that is
  // the whole run, which a shutdown ends.
  static Ref<T> Instance() {
    if (!instantiatedOn) {
      instantiatedOn = TelmoRootObject::Instance();
      instance = instantiatedOn->Object()->AddComponent<T>();
    }
    return instance;
  }
  static Ref<T> GetInstance() { return Instance(); }

 protected:
  void OnCreate() override {
    if (instance && instance != this) instance->DestroyComponent();
    instance = static_cast<T*>(this);
  }

 private:
  static inline Ref<T> instance;
  static inline Ref<TelmoRootObject> instantiatedOn;
};

}  // namespace Telmo

template <class T>
class SingletonGameObjectComponent : public Component {
 public:
  static Ref<T> Instance() {
    if (std::exchange(instantiated, true)) return instance;
    Ref<SceneObject> object = Scenes::FindObject(TypeName(typeid(T)));
    if (!object) object = SceneObject::Create(TypeName(typeid(T)));
    instance = object->AddComponent<T>();
    if (const Ref<SceneObject> parent = instance->GetSingletonParent()) object->SetParent(parent);
    if (instance->IsPersistentSingleton()) object->KeepAcrossScenes();
    return instance;
  }
  static Ref<T> GetInstance() { return Instance(); }

  virtual Ref<SceneObject> GetSingletonParent() const = 0;
  virtual bool IsPersistentSingleton() const = 0;

 protected:
  void OnCreate() override {
    if (!instance) instance = static_cast<T*>(this);
    if (instance != this) Object()->Destroy();
  }

 private:
  static inline Ref<T> instance;
  static inline bool instantiated = false;
};

template <class T>
class MbSingleton : public Component {
 public:
  // Null, with an error in the log, when there is none.
  static Ref<T> Instance() {
    if (!instance) ReportMissingSingleton(typeid(T), " is not instanced.");
    return instance;
  }
  static Ref<T> SI() { return Instance(); }
  static bool IsInstanced() { return static_cast<bool>(instance); }

 protected:
  void OnCreate() override { CheckInstance(); }

  bool CheckInstance() {
    if (!instance) instance = Scenes::FindComponent<T>();
    if (!instance) ReportMissingSingleton(typeid(T), " is nothing");
    const bool isInit = instance == this;
    MbSingletonInitialize(isInit);
    return isInit;
  }

  // An override sets itself up when `isInit` is true, and then calls this, which removes a duplicate.
  virtual void MbSingletonInitialize(bool isInit) {
    if (!isInit) Object()->Destroy();
  }

 private:
  static inline Ref<T> instance;
};

template <class T>
class MngBase : public MbSingleton<T> {};

}  // namespace Lumo
