#include "platform/playkit/plugin_object_base.h"

#include <charconv>
#include <climits>

#include "base/json_value.h"

namespace Lumo {
namespace {

using Json::Value;

template <class Number>
Number ParseOrZero(std::string_view text) {
  Number number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

}  // namespace

PluginObjectBase::PluginObjectBase(std::string_view text)
    : mJsonData(std::make_shared<const Value>(Value::TryParse(text).value_or(Value()))) {}

bool PluginObjectBase::IsObject() const { return mJsonData->IsObject(); }

bool PluginObjectBase::Has(const char* key) const { return mJsonData->Contains(key); }

std::string PluginObjectBase::toJsonString() const { return IsObject() ? mJsonData->Dump() : "null"; }

Value PluginObjectBase::Find(const char* key) const { return Has(key) ? mJsonData->At(key) : Value(); }

int PluginObjectBase::ParseInt(std::string_view text) { return ParseOrZero<int>(text); }

int PluginObjectBase::readAsInt(const char* key) const {
  if (!Find(key).IsNumber()) return ParseInt(readAsText(key));
  const double number = readAsReal(key);
  return number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : 0;
}

double PluginObjectBase::readAsReal(const char* key) const {
  const Value value = Find(key);
  return value.IsNumber() ? value.Get<double>() : ParseOrZero<double>(readAsText(key));
}

bool PluginObjectBase::readAsBool(const char* key) const { return Find(key) == Value(true); }

std::string PluginObjectBase::readAsText(const char* key) const {
  const Value value = Find(key);
  return value.IsText() ? value.Get<std::string>() : "";
}

std::string PluginObjectBase::readAsJson(const char* key) const {
  const Value value = Find(key);
  return value.IsObject() ? value.Dump() : "";
}

std::vector<std::string> PluginObjectBase::readAsArray(const char* key) const {
  std::vector<std::string> elements;
  const Value value = Find(key);
  if (!value.IsArray()) return elements;
  for (const Value& element : value.Elements()) elements.push_back(element.Dump());
  return elements;
}

}  // namespace Lumo
