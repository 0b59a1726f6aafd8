// Places for an experiment to keep things: in memory, and in a file.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

#include "base/message_pack.h"
#include "core/file_manager.h"
#include "core/singleton.h"

namespace Lumo {

// A model's key is by default the full name of its type.
class DataStore : public Telmo::SingletonSceneAgent<DataStore> {
 public:
  void Set(const std::string& key, std::any value) { DB[key] = std::move(value); }
  std::any Get(const std::string& key) const { return HasKey(key) ? DB.at(key) : std::any(); }
  void Delete(const std::string& key) { DB.erase(key); }
  bool HasKey(const std::string& key) const { return DB.contains(key); }
  void Clear() { DB.clear(); }
  int Count() const { return static_cast<int>(DB.size()); }
  std::map<std::string, std::any>& GetDB() { return DB; }

  // Throws for a value of another type.
  template <class T>
  std::optional<T> GetModel(const std::string& key = FullTypeName(typeid(T))) const {
    return HasKey(key) ? std::optional(std::any_cast<T>(DB.at(key))) : std::nullopt;
  }
  template <class T>
  void SetModel(T value, const std::string& key = FullTypeName(typeid(T))) {
    Set(key, std::move(value));
  }
  template <class T>
  void DeleteModel() {
    Delete(FullTypeName(typeid(T)));
  }

 private:
  std::map<std::string, std::any> DB;
};

// Records as MessagePack files in the persistent folder.
class LocalStorageManager : public Telmo::SingletonSceneAgent<LocalStorageManager> {
 public:
  template <class T>
  void Save(const std::string& file, const T& obj) const {
    FileManager::WriteBinary(FileManager::GetPersistentDataPath(file), MessagePack::Pack(obj));
  }

  template <class T>
  std::optional<T> Load(const std::string& file) const {
    const std::optional<Bytes> bytes = FileManager::ReadBinary(FileManager::GetPersistentDataPath(file));
    return bytes ? std::optional(MessagePack::Unpack<T>(*bytes)) : std::nullopt;
  }
};

}  // namespace Lumo
