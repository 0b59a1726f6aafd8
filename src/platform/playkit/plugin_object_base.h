// The base of the records that the game library answers with: a JSON object and lenient ways to read it.
// A missing key, or a value of another kind, reads as zero, false or the empty text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Json {
class Value;
}

namespace Lumo {

class PluginObjectBase {
 public:
  explicit PluginObjectBase(std::string_view json = "{}");

  bool IsObject() const;
  bool Has(const char* key) const;
  std::string toJsonString() const;

  int readAsInt(const char* key) const;  // a number or a text that holds one
  double readAsReal(const char* key) const;
  bool readAsBool(const char* key) const;
  std::string readAsText(const char* key) const;
  std::string readAsJson(const char* key) const;                // the text of a nested object
  std::vector<std::string> readAsArray(const char* key) const;  // the JSON text of each element

  static int ParseInt(std::string_view text);

 private:
  Json::Value Find(const char* key) const;

  std::shared_ptr<const Json::Value> mJsonData;
};

}  // namespace Lumo
