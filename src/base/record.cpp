/*
 * Reads, writes and resets values through their run-time type tables, and builds the tables for
 * scalars and records. RecordType turns member addresses in a sample object into offsets, which
 * Zero later uses to reach the same members in any record of that type.
 */
#include "base/record.h"

#include <bit>
#include <cstring>

namespace Lumo {

static_assert(std::endian::native == std::endian::little, "Integers of any width are copied by their low bytes");

const FieldInfo* TypeInfo::Field(std::string_view key) const {
  for (const FieldInfo& field : fields) {
    if (field.name == key) return &field;
  }
  return nullptr;
}

int64_t TypeInfo::ReadInteger(const void* value) const {
  int64_t number = 0;
  std::memcpy(&number, value, size);
  // Moves the sign bit to the top and back to extend it: a one-byte C8 reads as 200, then becomes
  // -56 unless the kind is Unsigned. The size must be 1 to 8.
  const size_t unusedBits = 64 - 8 * size;
  return kind == TypeKind::Unsigned ? number : number << unusedBits >> unusedBits;
}

// Keeps the low bytes only, so 300 written to one byte becomes 44.
void TypeInfo::WriteInteger(void* value, int64_t number) const { std::memcpy(value, &number, size); }

void TypeInfo::Zero(void* value) const {
  switch (kind) {
    case TypeKind::Bool:
      *static_cast<bool*>(value) = false;
      break;
    case TypeKind::Signed:
    case TypeKind::Unsigned:
    case TypeKind::Enum:
      WriteInteger(value, 0);
      break;
    case TypeKind::Float:
      *static_cast<float*>(value) = 0;
      break;
    case TypeKind::Double:
      *static_cast<double*>(value) = 0;
      break;
    case TypeKind::String:
      static_cast<std::string*>(value)->clear();
      break;
    case TypeKind::DateTime:
      *static_cast<DateTime*>(value) = DateTime();
      break;
    case TypeKind::Record:
      // Reaches listed fields only, inherited ones included; a member left out of the list keeps
      // its value.
      for (const FieldInfo& field : fields) field.type().Zero(field.In(value));
      break;
    case TypeKind::Nullable:
    case TypeKind::List:
    case TypeKind::Map:
      clear(value);
      break;
  }
}

namespace detail {

TypeInfo ScalarType(TypeKind kind, size_t size, const EnumTable* names) {
  // Indexed by TypeKind, so the order must follow that enumeration. A Signed of 4 bytes becomes
  // "Int32".
  constexpr const char* kKindNames[] = {"Boolean",  "Int",  "UInt",   "Single",   "Double", "String",
                                        "DateTime", "Enum", "Record", "Nullable", "Array",  "Map"};
  TypeInfo type{.kind = kind, .name = kKindNames[static_cast<int>(kind)], .size = size, .names = names};
  if (kind == TypeKind::Signed || kind == TypeKind::Unsigned) type.name += std::to_string(8 * size);
  return type;
}

TypeInfo RecordType(const char* name, const char* fieldNames, const void* sample,
                    std::initializer_list<FieldPlace> places, FieldPlace base) {
  const auto offsetOf = [sample](FieldPlace place) -> size_t {
    return static_cast<const char*>(place.address) - static_cast<const char*>(sample);
  };
  TypeInfo type{.kind = TypeKind::Record, .name = name};
  const std::vector<std::string> keys = str::Split(fieldNames, ",");
  for (const FieldPlace& place : places) {
    // The number of fields added so far is the index of the next name, so names and places must
    // run in the same order.
    std::string key = str::Trim(keys.at(type.fields.size()));
    if (key.ends_with('_')) key.pop_back();
    type.fields.push_back({key, place.type, offsetOf(place)});
  }
  if (!base.type) return type;
  type.base = &base.type();
  for (const FieldInfo& field : type.base->fields) {
    // The base's table already holds its own bases' fields, so one pass is enough. A name the
    // record already has wins over the inherited one. Offsets add up: a base at 8 with a field at
    // 4 gives 12.
    if (!type.Field(field.name)) type.fields.push_back({field.name, field.type, offsetOf(base) + field.offset});
  }
  return type;
}

}  // namespace detail

LUMO_RECORD_TYPE(RecordBase);
LUMO_RECORD_TYPE(RowFields);

}  // namespace Lumo
