// Writing a Value, with the keys of its objects sorted.
#include <algorithm>

#include "base/json_node.h"

namespace Lumo::Json {
namespace {

nlohmann::json::error_handler_t HandlerOf(BadText badText) {
  return badText == BadText::Replace ? Node::error_handler_t::replace : Node::error_handler_t::strict;
}

}  // namespace

Node Sorted(const Node& node) {
  if (node.is_array()) {
    Node sorted = Node::array();
    for (const Node& element : node) sorted.push_back(Sorted(element));
    return sorted;
  }
  if (!node.is_object()) return node;
  std::vector<std::pair<const std::string*, const Node*>> members;
  for (auto member = node.begin(); member != node.end(); ++member) members.emplace_back(&member.key(), &*member);
  std::ranges::sort(members, [](const auto& a, const auto& b) { return *a.first < *b.first; });
  Node sorted = Node::object();
  for (const auto& [key, value] : members) sorted.emplace(std::string(*key), Sorted(*value));
  return sorted;
}

std::string Value::Dump(int indent, BadText badText) const {
  return Translated([&] { return Sorted(NodeAccess::Of(*this)).dump(indent, ' ', false, HandlerOf(badText)); });
}

}  // namespace Lumo::Json
