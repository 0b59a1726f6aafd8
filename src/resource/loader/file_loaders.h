// Three loaders that install a file and hand over its bytes, its text or its record. When the file cannot be had, that
// is logged and onLoad is not called.
#pragma once

#include <string>

#include "base/bytes.h"
#include "base/json.h"
#include "core/singleton.h"

namespace Lumo {

class ByteArrayLoader : public SingletonSceneAgent<ByteArrayLoader> {
 public:
  RoutineHandle LoadByteArray(const std::string& pathToBinary, Callback<void(const Bytes&)> onLoad);
  static Routine loadByteArray(std::string pathToBinary, Callback<void(const Bytes&)> onLoad);
  // The copy on the device as it is, whether or not the server has a newer one.
  static Routine loadCachedByteArray(std::string pathToBinary, Callback<void(const Bytes&)> onLoad);
};

class TextLoader : public SingletonSceneAgent<TextLoader> {
 public:
  RoutineHandle LoadText(const std::string& pathToText, Callback<void(const std::string&)> onLoad);
  static Routine loadText(std::string pathToText, Callback<void(const std::string&)> onLoad);

 private:
  friend class ByteArrayLoader;
  static Routine readLocal(std::string pathToText, Callback<void(const std::string&)> onLoad);
};

class JsonLoader : public Telmo::SingletonSceneAgent<JsonLoader> {
 public:
  template <class T>
  RoutineHandle LoadJson(const std::string& pathToJson, Callback<void(const Shared<T>&)> onLoad) {
    return StartRoutine(loadJson<T>(pathToJson, onLoad));
  }

  template <class T>
  static Routine loadJson(std::string pathToJson, Callback<void(const Shared<T>&)> onLoad) {
    if (!onLoad) co_return;
    const Lifetime here;
    Shared<T> record;
    co_await TextLoader::loadText(pathToJson, here.Guard([&](const std::string& text) {
      Parse(pathToJson, text, TypeOf<Shared<T>>(), &record);
    }));
    if (record) onLoad(record);
  }

 private:
  // A text that is no such record is logged and leaves the record null.
  static void Parse(const std::string& path, const std::string& text, const TypeInfo& type, void* record);
};

}  // namespace Lumo
