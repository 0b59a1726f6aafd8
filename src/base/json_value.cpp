// Building and copying a Value; reading and changing it is in json_value_members.cpp, parsing in json_parse.cpp and
// writing in json.cpp.
#include "base/json_value.h"

#include <algorithm>

#include "base/json_node.h"

namespace Lumo::Json {
namespace {

// Each Value builds its Node inside its own `storage`, so a Node that outgrew those bytes must
// stop the build here.
static_assert(sizeof(Node) <= sizeof(Value) && alignof(Node) <= 8);

const Node& Of(const Value& value) { return NodeAccess::Of(value); }
Node& Of(Value& value) { return NodeAccess::Of(value); }

bool IsPair(const Value& element) {
  const Node& node = Of(element);
  return node.is_array() && node.size() == 2 && node[0].is_string();
}

}  // namespace

Value::Value() { new (storage) Node(); }
// Each constructor starts the life of a Node in `storage` with placement new, because Of may only
// be used once a Node is there.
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
  // An empty list passes this test too and gives an empty object; Array() gives an empty array.
  const bool isObject = std::ranges::all_of(elements, IsPair);
  Node& node = *new (storage) Node(isObject ? Node::object() : Node::array());
  for (const Value& element : elements) {
    if (!isObject) {
      node.push_back(Of(element));
      continue;
    }
    const Node& pair = Of(element);
    // emplace leaves a key that is already there alone: {"a", 1}, {"a", 2} keeps 1.
    node.emplace(pair[0].get<std::string>(), Node(pair[1]));
  }
}

Value::Value(const std::vector<Value>& elements) {
  Node& node = *new (storage) Node(Node::array());
  for (const Value& element : elements) node.push_back(Of(element));
}

Value::Value(const std::vector<std::string>& texts) { new (storage) Node(texts); }

Value::Value(const Value& other) { new (storage) Node(Of(other)); }
// The Node moved from becomes null but still exists, so the other Value can be assigned to and
// must still be destroyed.
Value::Value(Value&& other) noexcept { new (storage) Node(std::move(Of(other))); }

Value& Value::operator=(const Value& other) {
  Of(*this) = Of(other);
  return *this;
}

Value& Value::operator=(Value&& other) noexcept {
  Of(*this) = std::move(Of(other));
  return *this;
}

// The compiler sees only raw bytes in `storage`, so the Node's destructor has to be called by
// hand.
Value::~Value() { Of(*this).~Node(); }

Value Value::Object() { return NodeAccess::From(Node::object()); }

// Stays an array even when every element is a pair of a text and a value, where the list
// constructor would build an object.
Value Value::Array(std::initializer_list<Value> elements) {
  Value array = NodeAccess::From(Node::array());
  for (const Value& element : elements) Of(array).push_back(Of(element));
  return array;
}

bool operator==(const Value& left, const Value& right) {
  const Node& a = Of(left);
  const Node& b = Of(right);
  // The library holds 1 and 1.0 to be equal, hence the comparison of types first. Its ordered
  // objects compare member by member in sequence, so sorted copies are needed for the order of
  // keys not to count.
  return a.type() == b.type() && (a.is_structured() ? Sorted(a) == Sorted(b) : a == b);
}

}  // namespace Lumo::Json
