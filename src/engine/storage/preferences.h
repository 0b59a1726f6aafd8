// Small values that outlive the process, by key. Each holds an int, a float or a text, and reading it as another kind
// gives the default. Changes reach the disk shortly afterwards without being asked to. Main thread only.
#pragma once

#include <string>

#include "base/enum_names.h"

namespace Lumo {

class Preferences {
 public:
  // A text, or an enumeration member that stands for its name.
  struct Key {
    Key(const char* text) : name(text) {}
    Key(std::string text) : name(std::move(text)) {}
    template <NamedEnum E>
    Key(E member) : name(EnumName(member)) {}
    std::string name;
  };

  static int GetInt(const Key& key, int fallback = 0);
  static float GetFloat(const Key& key, float fallback = 0);
  static std::string GetString(const Key& key, std::string fallback = {});

  static void SetInt(const Key& key, int value);
  static void SetFloat(const Key& key, float value);
  static void SetString(const Key& key, std::string value);

  static bool HasKey(const Key& key);
  static void DeleteKey(const Key& key);
  static void DeleteAll();

  // Writes what has changed, if anything. The host calls it at the end of every frame, on pause and on quit.
  static void Save();
  // Drops what is in memory, so that the next use reads the file again.
  static void Reload();
};

}  // namespace Lumo
