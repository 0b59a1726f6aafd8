// The JSON parser, compiled here once for the record reader and for Value.
#include "base/json_node.h"

namespace Lumo::Json {

Node ParseNode(std::string_view text, const Node::parser_callback_t& callback, bool allowExceptions,
               bool ignoreComments) {
  return Node::parse(text, callback, allowExceptions, ignoreComments);
}

Value Value::Parse(std::string_view text) {
  return Translated([&] { return NodeAccess::From(ParseNode(text)); });
}

std::optional<Value> Value::TryParse(std::string_view text) {
  Node node = ParseNode(text, nullptr, false);
  if (node.is_discarded()) return std::nullopt;
  return NodeAccess::From(std::move(node));
}

}  // namespace Lumo::Json
