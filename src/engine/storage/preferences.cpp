#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "base/engine_log.h"
#include "base/files.h"
#include "engine/storage/folders.h"

namespace Lumo {
namespace {

using nlohmann::json;

struct Store {
  std::filesystem::path file;  // empty until it has been read
  json values;
  bool changed = false;
} store;

json ReadValues(const std::filesystem::path& file) {
  json values = json::parse(ReadFile(file).value_or("{}"), nullptr, false);
  if (values.is_object()) return values;
  const std::string setAside = file.string() + ".damaged";
  EngineLog::Error("The preferences were damaged and have been moved to " + setAside);
  std::filesystem::rename(file, setAside);
  return json::object();
}

json& Values() {
  if (store.file.empty()) {
    const std::filesystem::path file = Folders::Root() / "preferences.json";
    store = {file, ReadValues(file)};
  }
  return store.values;
}

const json& Find(std::string_view key) {
  static const json absent;
  const auto found = Values().find(key);
  return found == Values().end() ? absent : *found;
}

void Set(std::string_view key, json value) {
  json& stored = Values()[key];
  store.changed |= stored.type() != value.type() || stored != value;
  stored = std::move(value);
}

}  // namespace

int Preferences::GetInt(const Key& key, int fallback) {
  const json& value = Find(key.name);
  return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::GetFloat(const Key& key, float fallback) {
  const json& value = Find(key.name);
  return value.is_number_float() ? value.get<float>() : fallback;
}

std::string Preferences::GetString(const Key& key, std::string fallback) {
  const json& value = Find(key.name);
  return value.is_string() ? value.get<std::string>() : fallback;
}

void Preferences::SetInt(const Key& key, int value) { Set(key.name, value); }

void Preferences::SetFloat(const Key& key, float value) { Set(key.name, value); }

void Preferences::SetString(const Key& key, std::string value) { Set(key.name, std::move(value)); }

bool Preferences::HasKey(const Key& key) { return Values().contains(key.name); }

void Preferences::DeleteKey(const Key& key) { store.changed |= Values().erase(key.name) > 0; }

void Preferences::DeleteAll() {
  Values().clear();
  store.changed = true;
}

void Preferences::Save() {
  if (!store.changed) return;
  // Cleared first: a full disk is reported once per change, not once per frame.
  store.changed = false;
  try {
    WriteFileAtomically(store.file, store.values.dump(1, ' ', false, json::error_handler_t::replace),
                        FileAccess::OwnerOnly);
  } catch (const std::exception& error) {
    EngineLog::Error(std::string("The preferences could not be saved: ") + error.what());
  }
}

void Preferences::Reload() { store = {}; }

}  // namespace Lumo
