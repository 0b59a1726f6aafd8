#include "base/json.h"

#include <fmt/format.h>

#include <cmath>

#include "base/json_node.h"

namespace Lumo::Json {
namespace {

constexpr int kMaxDepth = 64;

std::string DateText(DateTime time) {
  std::string text = time.ToString("yyyy-MM-dd'T'HH:mm:ss");
  if (time.Ticks() % TimeSpan::kTicksPerSecond != 0) text += time.ToString(".fffffff");
  if (time.Kind() == DateTimeKind::Utc) text += "Z";
  if (time.Kind() == DateTimeKind::Local) text += time.ToString("zzz");
  return text;
}

// Through its shortest text, so that 0.1f is written as 0.1.
double Widen(float value) { return std::isfinite(value) ? *str::TryParseDouble(fmt::format("{}", value)) : 0; }

Node ToNode(const TypeInfo& type, const void* value) {
  Node node = type.kind == TypeKind::List ? Node::array() : Node::object();
  switch (type.kind) {
    case TypeKind::Bool:
      return *static_cast<const bool*>(value);
    case TypeKind::Signed:
    case TypeKind::Enum:
      return type.ReadInteger(value);
    case TypeKind::Unsigned:
      return static_cast<uint64_t>(type.ReadInteger(value));
    case TypeKind::Float:
      return Widen(*static_cast<const float*>(value));
    case TypeKind::Double:
      return *static_cast<const double*>(value);
    case TypeKind::String:
      return *static_cast<const std::string*>(value);
    case TypeKind::DateTime:
      return DateText(*static_cast<const DateTime*>(value));
    case TypeKind::Nullable:
      return type.count(value) > 0 ? ToNode(type.element(), type.at(value, 0)) : Node();
    case TypeKind::Record:
      for (const FieldInfo& field : type.fields) node[field.name] = ToNode(field.type(), field.In(value));
      break;
    case TypeKind::List:
      for (size_t i = 0; i < type.count(value); ++i) node.push_back(ToNode(type.element(), type.at(value, i)));
      break;
    case TypeKind::Map:
      for (const MapEntry& entry : type.entries(value)) node[entry.key] = ToNode(type.element(), entry.value);
      break;
  }
  return node;
}

std::optional<int64_t> IntegerOf(const Node& node, const TypeInfo& type) {
  if (node.is_number_integer()) return node.get<int64_t>();
  if (!node.is_string()) return std::nullopt;
  const auto& text = node.get_ref<const std::string&>();
  if (const std::optional<int> named = type.names ? type.names->ValueOf(text) : std::nullopt) return *named;
  return str::TryParseLong(text);
}

class Reader {
 public:
  explicit Reader(bool strict) : strict(strict) {}

  void Value(const Node& node, const TypeInfo& type, void* value, std::string_view key) const {
    if (node.is_null()) return type.Zero(value);
    if (!Store(node, type, value, key)) {
      throw FormatError(fmt::format("\"{}\" must be {}, not this {}", key, type.name, node.type_name()));
    }
  }

 private:
  template <class T>
  static bool Assign(bool accepted, const Node& node, void* value) {
    if (accepted) *static_cast<T*>(value) = node.get<T>();
    return accepted;
  }

  bool Store(const Node& node, const TypeInfo& type, void* value, std::string_view key) const {
    switch (type.kind) {
      case TypeKind::Bool:
        return Assign<bool>(node.is_boolean(), node, value);
      case TypeKind::Float:
        return Assign<float>(node.is_number(), node, value);
      case TypeKind::Double:
        return Assign<double>(node.is_number(), node, value);
      case TypeKind::String:
        return Assign<std::string>(node.is_string(), node, value);
      case TypeKind::Signed:
      case TypeKind::Unsigned:
      case TypeKind::Enum:
        return Integer(node, type, value);
      case TypeKind::DateTime:
        return node.is_string() && Date(node.get<std::string>(), value);
      case TypeKind::Nullable:
        return Store(node, type.element(), type.add(value, ""), key);
      case TypeKind::Record:
        return node.is_object() && Record(node, type, value);
      case TypeKind::List:
        return node.is_array() && Container(node, type, value, key);
      case TypeKind::Map:
        return node.is_object() && Container(node, type, value, key);
    }
    return false;
  }

  static bool Integer(const Node& node, const TypeInfo& type, void* value) {
    const std::optional<int64_t> number = IntegerOf(node, type);
    if (number) type.WriteInteger(value, *number);
    return number && type.ReadInteger(value) == *number;
  }

  static bool Date(const std::string& text, void* value) {
    const std::optional<DateTime> time = DateTime::TryParse(text);
    if (time) *static_cast<DateTime*>(value) = text.ends_with('Z') ? time->ToUniversalTime() : *time;
    return time.has_value();
  }

  bool Record(const Node& node, const TypeInfo& type, void* record) const {
    for (const auto& item : node.items()) {
      if (const FieldInfo* field = type.Field(item.key())) {
        Value(item.value(), field->type(), field->In(record), item.key());
      } else if (strict) {
        throw FormatError(fmt::format("{} has no field \"{}\"", type.name, item.key()));
      }
    }
    return true;
  }

  bool Container(const Node& node, const TypeInfo& type, void* container, std::string_view key) const {
    type.clear(container);
    for (const auto& item : node.items()) Value(item.value(), type.element(), type.add(container, item.key()), key);
    return true;
  }

  bool strict;
};

Node Parse(std::string_view text) {
  const auto limitDepth = [](int depth, Node::parse_event_t, Node&) {
    if (depth > kMaxDepth) throw FormatError("The document is nested too deeply");
    return true;
  };
  try {
    return ParseNode(text, limitDepth, true, /*ignoreComments=*/true);
  } catch (const Node::exception& error) {
    throw FormatError(error.what());
  }
}

}  // namespace

std::string WriteValue(const TypeInfo& type, const void* value, bool indented) {
  return ToNode(type, value).dump(indented ? 2 : -1, ' ', false, Node::error_handler_t::replace);
}

void ReadValue(const TypeInfo& type, void* value, std::string_view text, bool strict) {
  Reader(strict).Value(Parse(text), type, value, type.name);
}

}  // namespace Lumo::Json
