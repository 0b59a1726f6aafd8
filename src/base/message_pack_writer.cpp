/*
 * Turns a value into MessagePack bytes by walking its TypeInfo table. PackValue creates a Writer,
 * and Value picks a method by kind; records, nullables, lists and maps call Value again for what
 * they hold. The packer hands its output to write, while Real appends directly to the same buffer,
 * so the order of calls is the order of the bytes.
 */
#include <bit>
#include <msgpack/pack.hpp>
#include <utility>

#include "base/message_pack.h"

namespace Lumo::MessagePack {
namespace {

class Writer {
 public:
  Bytes bytes;

  // The packer's stream interface.
  void write(const char* data, size_t size) { bytes.insert(bytes.end(), data, data + size); }

  void Value(const TypeInfo& type, const void* value) {
    switch (type.kind) {
      case TypeKind::Bool:
        *static_cast<const bool*>(value) ? packer.pack_true() : packer.pack_false();
        break;
      case TypeKind::Signed:
      case TypeKind::Enum:
        Signed(type.ReadInteger(value));
        break;
      case TypeKind::Unsigned:
        // ReadInteger carries all 64 bits in a signed number, so the largest uint64_t arrives as
        // -1 and the cast restores it.
        packer.pack_uint64(static_cast<uint64_t>(type.ReadInteger(value)));
        break;
      case TypeKind::Float:
        Real(0xCA, std::bit_cast<uint32_t>(*static_cast<const float*>(value)));
        break;
      case TypeKind::Double:
        Real(0xCB, std::bit_cast<uint64_t>(*static_cast<const double*>(value)));
        break;
      case TypeKind::String:
        Text(*static_cast<const std::string*>(value));
        break;
      case TypeKind::DateTime:
        Date(*static_cast<const DateTime*>(value));
        break;
      case TypeKind::Record:
        Record(type, value);
        break;
      case TypeKind::Nullable:
        Nullable(type, value);
        break;
      case TypeKind::List:
        List(type, value);
        break;
      case TypeKind::Map:
        Map(type, value);
        break;
    }
  }

 private:
  // A signed member never takes an unsigned form, which the packer would choose for 200.
  void Signed(int64_t number) {
    // 200 does not fit int8_t and goes out as an int16, D1 00 C8, while 100 takes a single byte.
    if (std::in_range<int8_t>(number)) {
      packer.pack_int8(static_cast<int8_t>(number));
    } else if (std::in_range<int16_t>(number)) {
      packer.pack_fix_int16(static_cast<int16_t>(number));
    } else if (std::in_range<int32_t>(number)) {
      packer.pack_fix_int32(static_cast<int32_t>(number));
    } else {
      packer.pack_fix_int64(number);
    }
  }

  // The packer would write a whole number as an integer, which a float member refuses.
  template <class Bits>
  void Real(uint8_t marker, Bits bits) {
    bytes.push_back(marker);
    // High byte first: 1.0f becomes CA 3F 80 00 00. The shift is signed so that the loop can end
    // below 0.
    for (int shift = 8 * sizeof bits - 8; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(bits >> shift));
  }

  void Date(DateTime time) { Signed(time.ToUnixSeconds()); }

  void Text(const std::string& text) {
    const auto size = static_cast<uint32_t>(text.size());
    // The v4 raw form has no one-byte length, so 40 characters start with DA 00 28, not D9 28.
    packer.pack_v4raw(size).pack_v4raw_body(text.data(), size);
  }

  void Record(const TypeInfo& type, const void* record) {
    // The header promises this many pairs, so no field may be skipped; an empty nullable still
    // writes its key and a nil.
    packer.pack_map(static_cast<uint32_t>(type.fields.size()));
    for (const FieldInfo& field : type.fields) {
      Text(field.name);
      Value(field.type(), field.In(record));
    }
  }

  void Nullable(const TypeInfo& type, const void* held) {
    // The count is checked first because `at` dereferences the held value.
    if (type.count(held) == 0) {
      packer.pack_nil();
    } else {
      Value(type.element(), type.at(held, 0));
    }
  }

  void List(const TypeInfo& type, const void* list) {
    const size_t count = type.count(list);
    packer.pack_array(static_cast<uint32_t>(count));
    for (size_t i = 0; i < count; ++i) Value(type.element(), type.at(list, i));
  }

  void Map(const TypeInfo& type, const void* map) {
    // Integer keys are already decimal text here, so 5 is written as "5". The values still point
    // into the map.
    const std::vector<MapEntry> entries = type.entries(map);
    packer.pack_map(static_cast<uint32_t>(entries.size()));
    for (const MapEntry& entry : entries) {
      Text(entry.key);
      Value(type.element(), entry.value);
    }
  }

  msgpack::packer<Writer> packer{*this};
};

}  // namespace

Bytes PackValue(const TypeInfo& type, const void* value) {
  Writer writer;
  writer.Value(type, value);
  // A member is not moved implicitly on return; without std::move the buffer would be copied.
  return std::move(writer.bytes);
}

}  // namespace Lumo::MessagePack
