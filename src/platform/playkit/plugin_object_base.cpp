#include "platform/playkit/plugin_object_base.h"

#include <charconv>
#include <climits>
#include <nlohmann/json.hpp>

namespace Lumo {
namespace {

using nlohmann::json;

template <class Number>
Number ParseOrZero(std::string_view text) {
  Number number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

}  // namespace

PluginObjectBase::PluginObjectBase(std::string_view text)
    : mJsonData(std::make_shared<const json>(json::parse(text, nullptr, false))) {}

bool PluginObjectBase::IsObject() const { return mJsonData->is_object(); }

bool PluginObjectBase::Has(const char* key) const { return mJsonData->contains(key); }

std::string PluginObjectBase::toJsonString() const { return IsObject() ? mJsonData->dump() : "null"; }

const json& PluginObjectBase::Find(const char* key) const {
  static const json absent;
  return Has(key) ? mJsonData->at(key) : absent;
}

int PluginObjectBase::ParseInt(std::string_view text) { return ParseOrZero<int>(text); }

int PluginObjectBase::readAsInt(const char* key) const {
  if (!Find(key).is_number()) return ParseInt(readAsText(key));
  const double number = readAsReal(key);
  return number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : 0;
}

double PluginObjectBase::readAsReal(const char* key) const {
  return Find(key).is_number() ? Find(key).get<double>() : ParseOrZero<double>(readAsText(key));
}

bool PluginObjectBase::readAsBool(const char* key) const { return Find(key) == true; }

std::string PluginObjectBase::readAsText(const char* key) const {
  return Find(key).is_string() ? Find(key).get<std::string>() : "";
}

std::string PluginObjectBase::readAsJson(const char* key) const {
  return Find(key).is_object() ? Find(key).dump() : "";
}

std::vector<std::string> PluginObjectBase::readAsArray(const char* key) const {
  std::vector<std::string> elements;
  if (!Find(key).is_array()) return elements;
  for (const json& element : Find(key)) elements.push_back(element.dump());
  return elements;
}

}  // namespace Lumo
