// One record kept as JSON text in the preferences. Change it through Value, then Save:
//
//   auto& entry = PlayerMng::Instance()->CardSortOptionLsd;
//   entry.Value->sortType = 2;
//   entry.Save();
#pragma once

#include <string>

#include "base/json.h"
#include "engine/storage/preferences.h"

namespace Lumo {

struct LocalSaveDataValueBase {
  virtual ~LocalSaveDataValueBase() = default;
  virtual std::string GetSaveDataKey() const { return ""; }
  virtual void SaveProc() {}
  virtual void LoadProc() {}
};
LUMO_RECORD(LocalSaveDataValueBase, void);

// Reads the text under `key` into `value`. A text of another shape is deleted. False when nothing was read.
bool ReadSaveEntry(const std::string& key, const TypeInfo& type, void* value);

template <class T>
class LocalSaveData {
 public:
  LocalSaveData() { Load(); }

  Shared<T> Value = MakeShared<T>();  // never null

  void Load() {
    Shared<T> stored;
    if (ReadSaveEntry(Value->GetSaveDataKey(), TypeOf<Shared<T>>(), &stored)) Value = stored ? stored : MakeShared<T>();
    Value->LoadProc();
  }

  void Save(bool isRefresh = true) {
    if (isRefresh) Value->SaveProc();
    Preferences::SetString(Value->GetSaveDataKey(), Json::Write(*Value));
  }

  // Saves a default record and gives its text.
  std::string Reset() {
    Value = MakeShared<T>();
    Save();
    return Json::Write(*Value);
  }

  void Delete() { Preferences::DeleteKey(Value->GetSaveDataKey()); }
};

}  // namespace Lumo
