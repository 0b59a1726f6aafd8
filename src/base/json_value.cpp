// Building, reading and changing a Value; parsing is in json_parse.cpp and writing in json.cpp.
#include "base/json_value.h"

#include <algorithm>

#include "base/json_node.h"

namespace Lumo::Json {
namespace {

static_assert(sizeof(Node) <= sizeof(Value) && alignof(Node) <= 8);

const Node& Of(const Value& value) { return NodeAccess::Of(value); }
Node& Of(Value& value) { return NodeAccess::Of(value); }

bool IsPair(const Value& element) {
  const Node& node = Of(element);
  return node.is_array() && node.size() == 2 && node[0].is_string();
}

}  // namespace

Value::Value() { new (storage) Node(); }
Value::Value(bool value) { new (storage) Node(value); }
Value::Value(int value) { new (storage) Node(value); }
Value::Value(long value) { new (storage) Node(value); }
Value::Value(long long value) { new (storage) Node(value); }
Value::Value(unsigned value) { new (storage) Node(value); }
Value::Value(unsigned long value) { new (storage) Node(value); }
Value::Value(unsigned long long value) { new (storage) Node(value); }
Value::Value(double value) { new (storage) Node(value); }
Value::Value(const char* text) { new (storage) Node(text); }
Value::Value(std::string text) { new (storage) Node(std::move(text)); }

Value::Value(std::initializer_list<Value> elements) {
  const bool isObject = std::ranges::all_of(elements, IsPair);
  Node& node = *new (storage) Node(isObject ? Node::object() : Node::array());
  for (const Value& element : elements) {
    if (!isObject) {
      node.push_back(Of(element));
      continue;
    }
    const Node& pair = Of(element);
    node.emplace(pair[0].get<std::string>(), Node(pair[1]));
  }
}

Value::Value(const std::vector<Value>& elements) {
  Node& node = *new (storage) Node(Node::array());
  for (const Value& element : elements) node.push_back(Of(element));
}

Value::Value(const std::vector<std::string>& texts) { new (storage) Node(texts); }

Value::Value(const Value& other) { new (storage) Node(Of(other)); }
Value::Value(Value&& other) noexcept { new (storage) Node(std::move(Of(other))); }

Value& Value::operator=(const Value& other) {
  Of(*this) = Of(other);
  return *this;
}

Value& Value::operator=(Value&& other) noexcept {
  Of(*this) = std::move(Of(other));
  return *this;
}

Value::~Value() { Of(*this).~Node(); }

Value Value::Object() { return NodeAccess::From(Node::object()); }

Value Value::Array(std::initializer_list<Value> elements) {
  Value array = NodeAccess::From(Node::array());
  for (const Value& element : elements) Of(array).push_back(Of(element));
  return array;
}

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
  return Translated([&] { return Of(*this).get<T>(); });
}

template <class T>
T Value::Get(std::string_view key, T fallback) const {
  return Translated([&] { return Of(*this).value(key, std::move(fallback)); });
}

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

std::vector<Value> Value::Elements() const {
  std::vector<Value> elements;
  for (const Node& element : Of(*this)) elements.push_back(NodeAccess::From(element));
  return elements;
}

void Value::Set(std::string_view key, Value value) {
  Translated([&] { Of(*this)[key] = std::move(Of(value)); });
}

void Value::Push(Value value) {
  Translated([&] { Of(*this).push_back(std::move(Of(value))); });
}

void Value::Update(const Value& object) {
  Translated([&] { Of(*this).update(Of(object)); });
}

size_t Value::Erase(std::string_view key) {
  return Translated([&] { return Of(*this).erase(key); });
}

void Value::Clear() { Of(*this).clear(); }

bool operator==(const Value& left, const Value& right) {
  const Node& a = Of(left);
  const Node& b = Of(right);
  return a.type() == b.type() && (a.is_structured() ? Sorted(a) == Sorted(b) : a == b);
}

}  // namespace Lumo::Json
