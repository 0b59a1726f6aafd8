// Small values that outlive the process, by key. Each holds an int, a float or a text, and reading it as another kind
// gives the default. Changes reach the disk shortly afterwards without being asked to. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace Lumo {

class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes what has changed, if anything. The host calls it at the end of every frame, on pause and on quit.
  static void Save();
  // Drops what is in memory, so that the next use reads the file again.
  static void Reload();
};

}  // namespace Lumo
