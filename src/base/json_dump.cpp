// Writing a Value, with the keys of its objects sorted.
#include <algorithm>
#include <iterator>

#include "base/json_node.h"

namespace Lumo::Json {
namespace {

nlohmann::json::error_handler_t HandlerOf(BadText badText) {
  return badText == BadText::Replace ? Node::error_handler_t::replace : Node::error_handler_t::strict;
}

// Whether the keys of every object are in order already, so that the document can be written as it stands.
bool IsSorted(const Node& node) {
  if (node.is_array()) return std::ranges::all_of(node, IsSorted);
  if (!node.is_object()) return true;
  const std::string* previous = nullptr;
  for (auto member = node.begin(); member != node.end(); ++member) {
    if ((previous && !(*previous < member.key())) || !IsSorted(*member)) return false;
    previous = &member.key();
  }
  return true;
}

// Moves the members of each object into order, copying only the keys.
void SortInPlace(Node& node) {
  if (!node.is_structured()) return;
  for (Node& element : node) SortInPlace(element);
  if (!node.is_object() || IsSorted(node)) return;
  std::vector<std::pair<std::string, Node>> members;
  for (auto member = node.begin(); member != node.end(); ++member)
    members.emplace_back(member.key(), std::move(*member));
  std::ranges::sort(members, {}, &std::pair<std::string, Node>::first);
  // The keys are unique already: adding the members one by one would look each key up among those before it.
  node.get_ref<Node::object_t&>() =
      Node::object_t(std::make_move_iterator(members.begin()), std::make_move_iterator(members.end()));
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
  return Translated([&] {
    const Node& node = NodeAccess::Of(*this);
    if (IsSorted(node)) return node.dump(indent, ' ', false, HandlerOf(badText));
    return Sorted(node).dump(indent, ' ', false, HandlerOf(badText));
  });
}

void Value::SortKeys() { SortInPlace(NodeAccess::Of(*this)); }

}  // namespace Lumo::Json
