// The document is read here rather than by the JSON library, whose reader of binary documents brings the readers of
// four other binary formats with it and took longer to compile than the rest of base/json*.cpp. It reads every form
// as that reader did: integers without a sign as unsigned, extensions as binary with their type.
#include "base/json_message_pack.h"

#include <bit>

#include "base/error.h"
#include "base/json_node.h"

namespace Lumo::Json {
namespace {

// Walks the bytes once, front to back. Document calls Read, which turns one marker into a value
// and calls itself through Map and Array for nested ones. `rest` holds what has not been read yet,
// so the order of the calls is the order of the bytes.
class PackReader {
 public:
  explicit PackReader(std::string_view bytes) : rest(bytes) {}

  Node Document() {
    Node document = Read();
    if (!rest.empty()) throw FormatError("The document has bytes after its value");
    return document;
  }

 private:
  // Bytes leave `rest` only here, so this one check bounds every read. The view points into the
  // caller's bytes and has to be copied to outlast them.
  std::string_view Take(uint64_t count) {
    if (count > rest.size()) throw FormatError("The document ends too early");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  // The highest byte comes first: 01 02 gives 1 << 8 | 2 = 258. The cast to uint8_t keeps a char
  // of 0x80 or more from spreading its sign over the higher bits.
  uint64_t Unsigned(int width) {
    uint64_t number = 0;
    for (char byte : Take(width)) number = number << 8 | static_cast<uint8_t>(byte);
    return number;
  }

  // The left shift brings the sign bit of the short number to the top, and the right shift copies
  // it back down: with a width of 1, FE moves up by 56 bits and comes back as -2.
  int64_t Signed(int width) {
    const int unusedBits = 64 - 8 * width;
    return static_cast<int64_t>(Unsigned(width) << unusedBits) >> unusedBits;
  }

  Node Read() {
    const auto marker = static_cast<uint8_t>(Take(1)[0]);
    if (marker <= 0x7F) return Node(uint64_t{marker});
    if (marker <= 0x8F) return Map(marker & 0x0Fu);
    if (marker <= 0x9F) return Array(marker & 0x0Fu);
    if (marker <= 0xBF) return Text(marker & 0x1Fu);
    // The marker is itself the number, from 0xE0 for -32 to 0xFF for -1.
    if (marker >= 0xE0) return Node(int64_t{static_cast<int8_t>(marker)});
    switch (marker) {
      case 0xC0:
        return Node();
      case 0xC2:
      case 0xC3:
        return Node(marker == 0xC3);
      case 0xC4:
      case 0xC5:
      case 0xC6:
        // The marker's distance from the first of its group gives the width of the length: 1, 2 or
        // 4 bytes.
        return Binary(Unsigned(1 << (marker - 0xC4)), false);
      case 0xC7:
      case 0xC8:
      case 0xC9:
        return Binary(Unsigned(1 << (marker - 0xC7)), true);
      case 0xCA:
        return Node(static_cast<double>(std::bit_cast<float>(static_cast<uint32_t>(Unsigned(4)))));
      case 0xCB:
        return Node(std::bit_cast<double>(Unsigned(8)));
      case 0xCC:
      case 0xCD:
      case 0xCE:
      case 0xCF:
        return Node(Unsigned(1 << (marker - 0xCC)));
      case 0xD0:
      case 0xD1:
      case 0xD2:
      case 0xD3:
        return Node(Signed(1 << (marker - 0xD0)));
      case 0xD4:
      case 0xD5:
      case 0xD6:
      case 0xD7:
      case 0xD8:
        return Binary(uint64_t{1} << (marker - 0xD4), true);
      case 0xD9:
      case 0xDA:
      case 0xDB:
        return Text(Unsigned(1 << (marker - 0xD9)));
      case 0xDC:
      case 0xDD:
        return Array(Unsigned(2 << (marker - 0xDC)));
      case 0xDE:
      case 0xDF:
        return Map(Unsigned(2 << (marker - 0xDE)));
      default:
        throw FormatError("The document holds an unused marker");
    }
  }

  Node Text(uint64_t length) { return Node(std::string(Take(length))); }

  // An extension's type comes before its bytes.
  Node Binary(uint64_t length, bool typed) {
    // The length does not count the type byte, so the type is taken separately.
    const std::optional<uint8_t> type =
        typed ? std::optional(static_cast<uint8_t>(Take(1)[0])) : std::optional<uint8_t>();
    const std::string_view bytes = Take(length);
    Node::binary_t::container_type content(bytes.begin(), bytes.end());
    return type ? Node::binary(std::move(content), *type) : Node::binary(std::move(content));
  }

  Node Array(uint64_t count) {
    Node array = Node::array();
    // Nothing is reserved for `count`; one that is too large fails in Take when the bytes run out.
    for (uint64_t i = 0; i < count; ++i) array.push_back(Read());
    return array;
  }

  // A later value of a key replaces the earlier one, in the earlier one's place.
  Node Map(uint64_t count) {
    Node map = Node::object();
    for (uint64_t i = 0; i < count; ++i) {
      // The key needs a statement of its own: an assignment evaluates its right side first, so
      // map[Key()] = Read() would read the value before the key.
      std::string key = Key();
      map[key] = Read();
    }
    return map;
  }

  std::string Key() {
    const auto marker = static_cast<uint8_t>(Take(1)[0]);
    if (marker >= 0xA0 && marker <= 0xBF) return std::string(Take(marker & 0x1Fu));
    if (marker >= 0xD9 && marker <= 0xDB) return std::string(Take(Unsigned(1 << (marker - 0xD9))));
    throw FormatError("A key is not a text");
  }

  std::string_view rest;
};

std::string TextOf(const Node& node) { return node.dump(-1, ' ', false, Node::error_handler_t::replace); }

}  // namespace

PackedText TextOfMessagePack(std::string_view packed, std::string_view member) {
  const Node document = PackReader(packed).Document();
  // A missing member gives the null Node, written as "null". For a document that is no map the
  // library throws, and Translated makes that a Json::Error.
  return {TextOf(document), TextOf(Translated([&] { return document.value(member, Node()); }))};
}

}  // namespace Lumo::Json
