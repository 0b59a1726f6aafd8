// The JSON library's document, as the files of base/json*.cpp share it; no other file includes this header, so that
// the library's templates are compiled in those files alone.
#pragma once

#include <new>
#include <nlohmann/json.hpp>

#include "base/json_value.h"

namespace Lumo::Json {

// Keeps the order of keys as given, which the records' fields need; a Value sorts them only when it is written.
using Node = nlohmann::ordered_json;

struct NodeAccess {
  static Node& Of(Value& value) { return *std::launder(reinterpret_cast<Node*>(value.storage)); }
  static const Node& Of(const Value& value) { return *std::launder(reinterpret_cast<const Node*>(value.storage)); }
  static Value From(Node node) {
    Value value;
    Of(value) = std::move(node);
    return value;
  }
};

// The library's parser, with its own options; a fault throws the library's parse error.
Node ParseNode(std::string_view text, const Node::parser_callback_t& callback = nullptr, bool allowExceptions = true,
               bool ignoreComments = false);

// A copy whose objects, at every level, hold their keys in sorted order.
Node Sorted(const Node& node);

// The library's own exceptions become Json::Error, with the same message.
template <class Function>
auto Translated(Function&& function) -> decltype(function()) {
  try {
    return function();
  } catch (const nlohmann::json::exception& error) {
    throw Error(error.what());
  }
}

}  // namespace Lumo::Json
