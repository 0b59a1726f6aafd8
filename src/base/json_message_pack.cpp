#include "base/json_message_pack.h"

#include "base/json_node.h"

namespace Lumo::Json {

PackedText TextOfMessagePack(std::string_view packed, std::string_view member) {
  const Node document = Node::from_msgpack(packed);
  const auto text = [](const Node& node) { return node.dump(-1, ' ', false, Node::error_handler_t::replace); };
  return {text(document), text(document.value(member, Node()))};
}

}  // namespace Lumo::Json
