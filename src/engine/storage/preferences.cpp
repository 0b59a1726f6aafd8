#include "engine/storage/preferences.h"

#include <limits>
#include <optional>

#include "base/engine_log.h"
#include "base/files.h"
#include "base/json_value.h"
#include "engine/storage/file_notices.h"
#include "engine/storage/folders.h"

namespace Lumo {
namespace {

using Json::Value;

struct Store {
  std::filesystem::path file;  // empty until it has been read
  Value values;
  bool changed = false;
  bool isBlocked = false;     // a folder stands in the file's place: the values last for this run only
  bool isUnwritable = false;  // this account may not write it, as the title says: the same
  bool isUnreadable = false;  // nor read it, as the title says: the same, and the file stays whole for the next start
} store;

bool IsRefusal(const std::error_code& error) {
  return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
         error == std::errc::read_only_file_system;
}

bool IsBlocked(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(file, error)) &&
         !std::filesystem::is_regular_file(file, error);
}

Value ReadValues(const std::filesystem::path& file) {
  const std::optional<Value> values = Value::TryParse(ReadFile(file).value_or("{}"));
  if (values && values->IsObject()) return *values;
  const std::string setAside = file.string() + ".damaged";
  EngineLog::Error("The preferences were damaged and have been moved to " + setAside);
  std::filesystem::rename(file, setAside);
  return Value::Object();
}

// A file that cannot be read is not taken for a damaged one: it is left as it is, once, and not read again each time
// that a value is asked for.
std::optional<Value> TryReadValues(const std::filesystem::path& file) {
  if (!MayRead(file)) return std::nullopt;
  try {
    return ReadValues(file);
  } catch (const std::filesystem::filesystem_error& error) {
    EngineLog::Warning(std::string("The preferences could not be read: ") + error.what());
    return std::nullopt;
  }
}

Value& Values() {
  if (store.file.empty()) {
    const std::filesystem::path file = Folders::Root() / "preferences.json";
    const bool isBlocked = IsBlocked(file);
    if (isBlocked) FileNotices::Add(file);
    const std::optional<Value> values = isBlocked ? Value::Object() : TryReadValues(file);
    store = {file,      values.value_or(Value::Object()),          false,
             isBlocked, !isBlocked && values && !MayReplace(file), !values.has_value()};
    if (store.isUnreadable) FileNotices::AddUnreadable(file);
    if (store.isUnwritable) FileNotices::AddUnwritable(file);
  }
  return store.values;
}

Value Find(std::string_view key) { return Values().Contains(key) ? Values().At(key) : Value(); }

void Set(std::string_view key, Value value) {
  store.changed |= !Values().Contains(key) || Values().At(key) != value;
  Values().Set(key, std::move(value));
}

}  // namespace

int Preferences::GetInt(const Key& key, int fallback) {
  const Value value = Find(key.name);
  // A number past an int's range is not one that was stored as an int.
  if (!value.IsInteger()) return fallback;
  const double number = value.Get<double>();
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max() ? value.Get<int>()
                                                                                                : fallback;
}

float Preferences::GetFloat(const Key& key, float fallback) {
  const Value value = Find(key.name);
  return value.IsFloat() ? value.Get<float>() : fallback;
}

std::string Preferences::GetString(const Key& key, std::string fallback) {
  const Value value = Find(key.name);
  return value.IsText() ? value.Get<std::string>() : fallback;
}

void Preferences::SetInt(const Key& key, int value) { Set(key.name, value); }

void Preferences::SetFloat(const Key& key, float value) { Set(key.name, value); }

void Preferences::SetString(const Key& key, std::string value) { Set(key.name, std::move(value)); }

bool Preferences::HasKey(const Key& key) { return Values().Contains(key.name); }

void Preferences::DeleteKey(const Key& key) { store.changed |= Values().Erase(key.name) > 0; }

void Preferences::DeleteAll() {
  Values().Clear();
  store.changed = true;
}

void Preferences::Save() {
  if (!store.changed || store.isBlocked || store.isUnwritable || store.isUnreadable) return;
  // Cleared first: a full disk is reported once per change, not once per frame.
  store.changed = false;
  try {
    store.values.SortKeys();
    WriteFileAtomically(store.file, store.values.Dump(1, Json::BadText::Replace), FileAccess::OwnerOnly);
  } catch (const std::filesystem::filesystem_error& error) {
    // A file that no longer takes writes, such as one made immutable, is named as a folder that refuses them is.
    if (!IsRefusal(error.code()))
      return EngineLog::Error(std::string("The preferences could not be saved: ") + error.what());
    store.isUnwritable = true;
    FileNotices::AddUnwritable(store.file);
  } catch (const std::exception& error) {
    EngineLog::Error(std::string("The preferences could not be saved: ") + error.what());
  }
}

void Preferences::Reload() { store = {}; }

}  // namespace Lumo
