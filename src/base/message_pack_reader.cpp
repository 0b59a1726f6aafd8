// The reader is our own because what a member accepts depends on the form on the wire (int32 or int64, signed or
// unsigned), which the library's unpacker does not keep.
#include <bit>
#include <bitset>

#include "base/format.h"
#include "base/message_pack.h"

namespace Lumo::MessagePack {
namespace {

// Reading and skipping are recursive, so this limit is what keeps a deeply nested document from
// using up the stack.
constexpr int kMaxDepth = 64;
// The size of the bitset in Record; a record type must not have more fields than this.
constexpr size_t kMaxFields = 512;
constexpr int64_t kFirstUnixSecond = -62'135'596'800;
constexpr int64_t kLastUnixSecond = 253'402'300'799;

// The order counts: IsInteger takes FixInt to UInt64 as one unbroken range, and kFormNames is
// indexed by these values.
enum class Form { Nil, Boolean, FixInt, Int, UInt, Int64, UInt64, Float, Double, Raw, Array, Map, Binary };
constexpr const char* kFormNames[] = {"Nil",   "Boolean", "FixInt", "Int",   "UInt", "Int64", "UInt64",
                                      "Float", "Double",  "Raw",    "Array", "Map",  "Binary"};

// The head of a value: its form, and its bits or its length.
struct Head {
  Form form;
  // Float and double hold their raw bits, signed integers their sign-extended bits, and a boolean
  // 0 or 1. For raw and binary it counts bytes, for an array elements and for a map entries.
  uint64_t number = 0;

  bool IsInteger() const { return form >= Form::FixInt && form <= Form::UInt64; }
  // A uint64 at or above 2^63 has no int64 of the same value.
  bool IsHugeUnsigned() const { return form == Form::UInt64 && number >> 63 != 0; }
};

// Judges by the form on the wire, not by the value. A 5 sent as FixInt suits every integer member,
// but sent as UInt it is refused by a signed member of 2 bytes and taken by one of 4. FitsInteger
// checks the value afterwards.
bool AcceptsInteger(const TypeInfo& type, Form form) {
  const bool wide = type.size == 8;
  switch (form) {
    case Form::FixInt:
      return true;
    case Form::Int:
      return type.kind == TypeKind::Signed;
    case Form::UInt:
      return type.kind == TypeKind::Unsigned || type.size >= 4;
    case Form::Int64:
      return wide && type.kind == TypeKind::Signed;
    case Form::UInt64:
      return wide;
    default:
      return false;
  }
}

// Whether the integer that the head holds has the same value in the member. The unsigned forms hold their bits as they
// are; the signed ones hold them sign-extended.
bool FitsInteger(const TypeInfo& type, Head head) {
  const int bits = static_cast<int>(8 * type.size);
  // Has to come first: cast to int64_t, such a number would look negative.
  if (head.IsHugeUnsigned()) return type.kind == TypeKind::Unsigned && bits == 64;
  const auto number = static_cast<int64_t>(head.number);
  // Any bit left above the member's width means that it does not fit: for one byte, 300 >> 8 is 1.
  if (type.kind == TypeKind::Unsigned) return number >= 0 && (bits == 64 || number >> bits == 0);
  // Returns before the limit is computed, since 1 << 63 cannot be negated in an int64_t. For one
  // byte the limit is 128, which allows -128 to 127.
  if (bits == 64) return true;
  const int64_t limit = int64_t{1} << (bits - 1);
  return number >= -limit && number < limit;
}

// Reads in two steps: ReadHead consumes a value's marker with its number or length, and then Store
// or SkipAfter consumes the contents that remain. Value joins the two for a typed member, and
// Record and Container call Value again for what they hold.
class Reader {
 public:
  explicit Reader(ByteView bytes) : rest(bytes) {}

  // `owner` and `key` serve the error messages only. Depth is not restored when something throws,
  // so a Reader is of no use after an error.
  void Value(const TypeInfo& type, void* value, const TypeInfo& owner, std::string_view key) {
    const Head head = ReadHead();
    Descend();
    if (!Store(head, type, value, owner, key)) {
      throw FormatError(Format("Cannot set \"{0}\" typed value to {1}.{2}({3})",
                               kFormNames[static_cast<int>(head.form)], owner.name, key, type.name));
    }
    --depth;
  }

  std::optional<std::vector<std::string>> KeysUnder(std::string_view member) {
    const Head outer = ReadHead();
    if (outer.form != Form::Map) return std::nullopt;
    Descend();
    std::optional<std::vector<std::string>> keys;
    for (uint64_t i = 0; i < outer.number; ++i) {
      // Key() stands on the left of && so that it runs for every entry; with !keys first, the keys
      // after a match would stay unread and the next read would start at the wrong byte.
      const bool wanted = Key() == member && !keys;
      const Head head = ReadHead();
      // A wanted member that is no map is skipped and leaves `keys` unset, so a later entry of the
      // same name can still supply them.
      if (!wanted || head.form != Form::Map) {
        SkipAfter(head);
        continue;
      }
      Descend();
      // Set before the loop, so that an empty map gives an empty list rather than none.
      keys.emplace();
      for (uint64_t entry = 0; entry < head.number; ++entry) {
        keys->emplace_back(Key());
        Skip();
      }
      --depth;
    }
    --depth;
    return keys;
  }

  // A whole message is one value and nothing after it.
  void End() const {
    if (!rest.empty()) throw FormatError(Format("The document has {0} bytes after its value", rest.size()));
  }

 private:
  void Descend() {
    if (++depth > kMaxDepth) throw FormatError("The document is nested too deeply");
  }

  ByteView Take(uint64_t count) {
    // Comparing with what is left, rather than adding to a position, cannot overflow however large
    // the count is.
    if (count > rest.size()) throw FormatError("The document ends too early");
    const ByteView taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
  }

  uint64_t Unsigned(int width) {
    uint64_t number = 0;
    for (uint8_t byte : Take(width)) number = number << 8 | byte;
    return number;
  }

  // The result is unsigned so that it fits Head::number, but its bits are sign-extended: the byte
  // FE gives the bits of -2 as an int64.
  uint64_t Signed(int width) {
    const int unusedBits = 64 - 8 * width;
    return static_cast<int64_t>(Unsigned(width) << unusedBits) >> unusedBits;
  }

  // The tests go upwards and each relies on the ones before it: 0x93 fails the first two and is an
  // array of 3. The contents of raw, binary, array and map values are still unread on return.
  Head ReadHead() {
    const uint8_t marker = Take(1)[0];
    if (marker < 0x80) return {Form::FixInt, marker};
    if (marker < 0x90) return {Form::Map, marker & 15u};
    if (marker < 0xA0) return {Form::Array, marker & 15u};
    if (marker < 0xC0) return {Form::Raw, marker & 31u};
    if (marker == 0xC0) return {Form::Nil};
    if (marker == 0xC1) throw FormatError("The document holds an unused marker");
    if (marker <= 0xC3) return {Form::Boolean, marker & 1u};
    if (marker <= 0xC6) return {Form::Binary, Unsigned(1 << (marker - 0xC4))};
    // The extra byte is the extension's type, so that skipping the value passes over both: a
    // length of 12 gives 13.
    if (marker <= 0xC9) return {Form::Binary, Unsigned(1 << (marker - 0xC7)) + 1};
    if (marker == 0xCA) return {Form::Float, Unsigned(4)};
    if (marker == 0xCB) return {Form::Double, Unsigned(8)};
    if (marker <= 0xCF) return {marker == 0xCF ? Form::UInt64 : Form::UInt, Unsigned(1 << (marker - 0xCC))};
    if (marker <= 0xD3) return {marker == 0xD3 ? Form::Int64 : Form::Int, Signed(1 << (marker - 0xD0))};
    // The marker alone gives the size: 0xD6 stands for 1 << 2 = 4 bytes, and 5 with the type.
    if (marker <= 0xD8) return {Form::Binary, (1u << (marker - 0xD4)) + 1};
    if (marker <= 0xDB) return {Form::Raw, Unsigned(1 << (marker - 0xD9))};
    if (marker <= 0xDD) return {Form::Array, Unsigned(2 << (marker - 0xDC))};
    if (marker <= 0xDF) return {Form::Map, Unsigned(2 << (marker - 0xDE))};
    // Small negative numbers count as Int, not FixInt, so AcceptsInteger refuses them for unsigned
    // members.
    return {Form::Int, static_cast<uint64_t>(static_cast<int8_t>(marker))};
  }

  // The result is a view into the document, valid only as long as the document's bytes.
  std::string_view Key() {
    const Head head = ReadHead();
    if (head.form != Form::Raw) throw FormatError("A key is not a string");
    return AsText(Take(head.number));
  }

  void Skip() { SkipAfter(ReadHead()); }

  void SkipAfter(Head head) {
    // Only raw and binary values have bytes of their own left; the head of a number already took
    // them.
    if (head.form == Form::Raw || head.form == Form::Binary) Take(head.number);
    if (head.form != Form::Array && head.form != Form::Map) return;
    Descend();
    // A map entry is two values, its key and its content. The count is at most 32 bits wide on the
    // wire, so doubling it cannot overflow.
    for (uint64_t left = head.form == Form::Map ? 2 * head.number : head.number; left > 0; --left) Skip();
    --depth;
  }

  // False when the member does not accept the form.
  bool Store(Head head, const TypeInfo& type, void* value, const TypeInfo& owner, std::string_view key) {
    if (head.form == Form::Nil) {
      // Relies on the order of TypeKind: String and the kinds after it, apart from Enum, become
      // zero on nil, and the ones before it refuse it.
      const bool accepted = type.kind >= TypeKind::String && type.kind != TypeKind::Enum;
      if (accepted) type.Zero(value);
      return accepted;
    }
    switch (type.kind) {
      case TypeKind::Bool:
        return Assign(head.form == Form::Boolean, value, head.number != 0);
      case TypeKind::Float:
        // There is no conversion between the widths: a Float member takes only the Float form and
        // a Double member only the Double form.
        return Assign(head.form == Form::Float, value, std::bit_cast<float>(static_cast<uint32_t>(head.number)));
      case TypeKind::Double:
        return Assign(head.form == Form::Double, value, std::bit_cast<double>(head.number));
      case TypeKind::Signed:
      case TypeKind::Unsigned:
        if (!AcceptsInteger(type, head.form)) return false;
        // A wrong form returns false and gets the message in Value; a number out of range gets its
        // own message here, with the number in it.
        if (!FitsInteger(type, head)) {
          throw FormatError(
              Format("The value {0} does not fit {1}.{2}({3})", IntegerText(head), owner.name, key, type.name));
        }
        type.WriteInteger(value, static_cast<int64_t>(head.number));
        return true;
      case TypeKind::String:
        // The test of the form must come first, or Take would use an integer's value as a length.
        return head.form == Form::Raw && Assign(true, value, std::string(AsText(Take(head.number))));
      case TypeKind::DateTime:
        return head.IsInteger() && !head.IsHugeUnsigned() && Date(static_cast<int64_t>(head.number), value);
      case TypeKind::Enum:
        return Enum(head, type, value);
      case TypeKind::Record:
        return head.form == Form::Map && Record(head.number, type, value);
      case TypeKind::Nullable:
        // Nil was dealt with above, so there is a value to add. Its head is already read, hence
        // Store and not Value, which would read another.
        return Store(head, type.element(), type.add(value, ""), owner, key);
      case TypeKind::List:
      case TypeKind::Map:
        return Container(head, type, value, owner, key);
    }
    return false;
  }

  static std::string IntegerText(Head head) {
    return head.IsHugeUnsigned() ? std::to_string(head.number) : std::to_string(static_cast<int64_t>(head.number));
  }

  template <class T>
  static bool Assign(bool accepted, void* value, T read) {
    if (accepted) *static_cast<T*>(value) = std::move(read);
    return accepted;
  }

  static bool Date(int64_t seconds, void* value) {
    if (seconds < kFirstUnixSecond || seconds > kLastUnixSecond) return false;
    // The zero date stays zero in every zone: it means "never".
    const bool isZero = seconds < kFirstUnixSecond + 86400;
    // The whole first day counts as zero: up to 86,399 seconds after kFirstUnixSecond gives
    // DateTime(), and later seconds give a local time.
    return Assign(true, value, isZero ? DateTime() : DateTime::FromUnixSeconds(seconds).ToLocalTime());
  }

  // A number is stored without being looked up among the names. A text needs a type with names and
  // a match there, or the member refuses it.
  bool Enum(Head head, const TypeInfo& type, void* value) {
    std::optional<int64_t> number;
    if (head.IsInteger()) number = static_cast<int64_t>(head.number);
    if (head.form == Form::Raw && type.names) number = type.names->ValueOf(AsText(Take(head.number)));
    if (number) type.WriteInteger(value, *number);
    return number.has_value();
  }

  bool Record(uint64_t count, const TypeInfo& type, void* record) {
    std::bitset<kMaxFields> seen;
    for (uint64_t i = 0; i < count; ++i) {
      const std::string_view key = Key();
      // Keys nearly always come in field order.
      const bool inOrder = i < type.fields.size() && type.fields[i].name == key;
      // The guess by position saves a search by name. Once a key is missing or unknown the
      // positions no longer agree, and Field finds the rest.
      if (const FieldInfo* field = inOrder ? &type.fields[i] : type.Field(key)) {
        Value(field->type(), field->In(record), type, key);
        seen.set(field - type.fields.data());
      } else {
        Skip();
      }
    }
    // Runs after all keys are read, so a field without one loses whatever the record held before.
    // A key that comes twice keeps its later value.
    for (size_t i = 0; i < type.fields.size(); ++i) {
      if (!seen.test(i)) type.fields[i].type().Zero(type.fields[i].In(record));
    }
    return true;
  }

  // Grows element by element, so a length that lies allocates nothing.
  bool Container(Head head, const TypeInfo& type, void* container, const TypeInfo& owner, std::string_view key) {
    const bool keyed = type.kind == TypeKind::Map;
    if (head.form != (keyed ? Form::Map : Form::Array)) return false;
    // Old elements go first, so the container ends up with only what the document holds.
    type.clear(container);
    // A map's key is read while the arguments are evaluated, and so before Value reads the content
    // that follows it.
    for (uint64_t i = 0; i < head.number; ++i)
      Value(type.element(), type.add(container, keyed ? Key() : ""), owner, key);
    return true;
  }

  ByteView rest;
  // The number of levels now open. Each Descend that succeeds needs its own --depth once the level
  // is done.
  int depth = 0;
};

}  // namespace

void UnpackValue(const TypeInfo& type, void* value, ByteView bytes) {
  Reader reader(bytes);
  // The outermost value has no owner, so its type stands in as its own, with an empty key.
  reader.Value(type, value, type, "");
  reader.End();
}

std::optional<std::vector<std::string>> KeysUnder(ByteView bytes, std::string_view member) {
  Reader reader(bytes);
  auto keys = reader.KeysUnder(member);
  reader.End();
  return keys;
}

}  // namespace Lumo::MessagePack
