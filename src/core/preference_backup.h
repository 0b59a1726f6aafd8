// The preferences that outlive a wipe, as they were when this object was made.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace Lumo {

class PreferenceBackup {
 public:
  PreferenceBackup();
  void Restore() const;

 private:
  std::map<std::string, std::variant<std::string, int, float>> backedUpPrefStoreData;
};

}  // namespace Lumo
