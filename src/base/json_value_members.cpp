// Reading and changing a Value: its kind, its members and elements, as copies or as numbers and texts.
#include "base/json_value.h"

#include "base/json_node.h"

namespace Lumo::Json {
namespace {

const Node& Of(const Value& value) { return NodeAccess::Of(value); }
Node& Of(Value& value) { return NodeAccess::Of(value); }

}  // namespace

bool Value::IsNull() const { return Of(*this).is_null(); }
bool Value::IsBool() const { return Of(*this).is_boolean(); }
bool Value::IsNumber() const { return Of(*this).is_number(); }
bool Value::IsInteger() const { return Of(*this).is_number_integer(); }
bool Value::IsFloat() const { return Of(*this).is_number_float(); }
bool Value::IsText() const { return Of(*this).is_string(); }
bool Value::IsArray() const { return Of(*this).is_array(); }
bool Value::IsObject() const { return Of(*this).is_object(); }

template <class T>
T Value::Get() const {
  // The library throws its own type error when the kind does not convert; Translated turns it into
  // Json::Error.
  return Translated([&] { return Of(*this).get<T>(); });
}

template <class T>
T Value::Get(std::string_view key, T fallback) const {
  // The fallback serves only for a missing key. A member that is there but does not convert, such
  // as a null read as an int, throws.
  return Translated([&] { return Of(*this).value(key, std::move(fallback)); });
}

// The bodies of both Get templates are visible in this file alone, so each type that callers use
// has to be instantiated here. Another type would compile at the call and fail to link.
#define LUMO_JSON_GET(T)            \
  template T Value::Get<T>() const; \
  template T Value::Get<T>(std::string_view, T) const;
LUMO_JSON_GET(bool)
LUMO_JSON_GET(int)
LUMO_JSON_GET(int64_t)
LUMO_JSON_GET(uint32_t)
LUMO_JSON_GET(double)
LUMO_JSON_GET(float)
LUMO_JSON_GET(std::string)
LUMO_JSON_GET(std::vector<std::string>)
#undef LUMO_JSON_GET

bool Value::Contains(std::string_view key) const { return Of(*this).contains(key); }

Value Value::At(std::string_view key) const {
  return Translated([&] { return NodeAccess::From(Of(*this).at(key)); });
}

Value Value::At(size_t index) const {
  return Translated([&] { return NodeAccess::From(Of(*this).at(index)); });
}

size_t Value::Size() const { return Of(*this).size(); }

// An object gives its values without their keys. Null gives no elements, and a number, boolean or
// text gives itself as the only one.
std::vector<Value> Value::Elements() const {
  std::vector<Value> elements;
  for (const Node& element : Of(*this)) elements.push_back(NodeAccess::From(element));
  return elements;
}

void Value::Set(std::string_view key, Value value) {
  // `value` is the function's own copy, so moving out of it does not touch the caller's. A key
  // that is there already gets the new value in its old place.
  Translated([&] { Of(*this)[key] = std::move(Of(value)); });
}

void Value::Push(Value value) {
  Translated([&] { Of(*this).push_back(std::move(Of(value))); });
}

void Value::Update(const Value& object) {
  // Members are replaced whole, not merged: {"a": {"b": 1}} updated with {"a": {"c": 2}} becomes
  // {"a": {"c": 2}}.
  Translated([&] { Of(*this).update(Of(object)); });
}

size_t Value::Erase(std::string_view key) {
  return Translated([&] { return Of(*this).erase(key); });
}

// The kind stays: an object or array becomes empty, a text "" and a number 0.
void Value::Clear() { Of(*this).clear(); }

}  // namespace Lumo::Json
