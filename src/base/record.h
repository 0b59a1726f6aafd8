// A record is a plain struct and one list of its fields:
//
//   struct EnemyTribeMstRecord : RecordBase { int enemyTribeMstId = 0; std::string name; };
//   LUMO_RECORD(EnemyTribeMstRecord, RecordBase, enemyTribeMstId, name);      // the base is `void` when there is none
//
// The list becomes a run-time table, TypeOf<T>(), that drives MessagePack, JSON and SQLite. A field may be a number,
// bool, std::string, DateTime, enumeration or record, or a Shared, std::optional, std::vector or map of those. A field
// left out of the list is not stored. A trailing underscore is not part of the key, so `class_` travels as "class".
//
// The table is built in one file only: the .cpp beside the records' header names each of them once,
//
//   LUMO_RECORD_TYPE(EnemyTribeMstRecord);
//
// and every other file calls that one function. A record left out there is a link error. A record that a .cpp
// declares for itself puts the line right after its LUMO_RECORD.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/shared.h"
#include "base/strings.h"

namespace Lumo {

enum class TypeKind { Bool, Signed, Unsigned, Float, Double, String, DateTime, Enum, Record, Nullable, List, Map };

struct TypeInfo;
// Types refer to each other through functions, so that a record can hold a list of its own kind.
using TypeGetter = const TypeInfo& (*)();

struct FieldInfo {
  std::string name;
  TypeGetter type;
  size_t offset;

  void* In(void* record) const { return static_cast<char*>(record) + offset; }
  const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
};

struct MapEntry {
  std::string key;
  const void* value;
};

struct TypeInfo {
  TypeKind kind;
  std::string name;
  size_t size = 0;                   // Signed, Unsigned, Enum: the width in bytes
  const EnumTable* names = nullptr;  // Enum, when declared with LUMO_ENUM
  std::vector<FieldInfo> fields;     // Record: its own fields, then those of its bases from the nearest outward
  const TypeInfo* base = nullptr;    // Record

  // Nullable, List and Map. A nullable is a list of at most one element; `add` ignores the key except in a map.
  TypeGetter element = nullptr;
  void (*clear)(void* container) = nullptr;
  void* (*add)(void* container, std::string_view key) = nullptr;
  size_t (*count)(const void* container) = nullptr;
  const void* (*at)(const void* container, size_t index) = nullptr;   // Nullable, List
  std::vector<MapEntry> (*entries)(const void* container) = nullptr;  // Map

  const FieldInfo* Field(std::string_view key) const;
  // Signed, Unsigned and Enum values of any width. Writing truncates.
  int64_t ReadInteger(const void* value) const;
  void WriteInteger(void* value, int64_t number) const;
  // Sets the value to 0, false, empty or null, whatever its initialisers say.
  void Zero(void* value) const;
};

template <class T>
const TypeInfo& TypeOf();

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

struct FieldPlace {
  TypeGetter type;
  const void* address;
};

TypeInfo ScalarType(TypeKind kind, size_t size = 0, const EnumTable* names = nullptr);
TypeInfo RecordType(const char* name, const char* fieldNames, const void* sample,
                    std::initializer_list<FieldPlace> places, FieldPlace base);

template <class R, class Base>
struct FieldCollector {
  const char* name;
  const char* fieldNames;
  const R* sample;

  template <class... Fields>
  TypeInfo operator()(const Fields&... fields) const {
    FieldPlace base{};
    if constexpr (!std::is_void_v<Base>) base = {&TypeOf<Base>, static_cast<const Base*>(sample)};
    return RecordType(name, fieldNames, sample, {{&TypeOf<Fields>, &fields}...}, base);
  }
};

template <class C, class E>
TypeInfo ContainerType(TypeKind kind) {
  TypeInfo type = ScalarType(kind);
  type.element = &TypeOf<E>;
  type.clear = [](void* container) { *static_cast<C*>(container) = C(); };
  return type;
}

template <class C>
TypeInfo NullableType() {
  using E = std::remove_cvref_t<decltype(*std::declval<C>())>;
  TypeInfo type = ContainerType<C, E>(TypeKind::Nullable);
  type.count = [](const void* held) -> size_t { return *static_cast<const C*>(held) ? 1 : 0; };
  type.at = [](const void* held, size_t) -> const void* { return &**static_cast<const C*>(held); };
  type.add = [](void* held, std::string_view) -> void* {
    if constexpr (kIsA<C, Shared>) {
      return &*(*static_cast<C*>(held) = MakeShared<E>());
    } else {
      return &static_cast<C*>(held)->emplace();
    }
  };
  return type;
}

template <class C>
TypeInfo ListType() {
  static_assert(!std::is_same_v<typename C::value_type, bool>, "std::vector<bool> has no addressable elements");
  TypeInfo type = ContainerType<C, typename C::value_type>(TypeKind::List);
  type.count = [](const void* list) { return static_cast<const C*>(list)->size(); };
  type.at = [](const void* list, size_t index) -> const void* { return static_cast<const C*>(list)->data() + index; };
  type.add = [](void* list, std::string_view) -> void* { return &static_cast<C*>(list)->emplace_back(); };
  return type;
}

template <class C>
TypeInfo MapType() {
  using Key = typename C::key_type;
  TypeInfo type = ContainerType<C, typename C::mapped_type>(TypeKind::Map);
  type.entries = [](const void* map) {
    std::vector<MapEntry> entries;
    for (const auto& [key, value] : *static_cast<const C*>(map)) {
      if constexpr (std::is_same_v<Key, std::string>) {
        entries.push_back({key, &value});
      } else {
        entries.push_back({std::to_string(static_cast<int64_t>(key)), &value});
      }
    }
    return entries;
  };
  type.add = [](void* map, std::string_view key) -> void* {
    if constexpr (std::is_same_v<Key, std::string>) {
      return &(*static_cast<C*>(map))[std::string(key)];
    } else {
      return &(*static_cast<C*>(map))[static_cast<Key>(str::ParseLong(key))];
    }
  };
  return type;
}

template <class T>
TypeInfo Describe() {
  if constexpr (std::is_same_v<T, bool>) {
    return ScalarType(TypeKind::Bool);
  } else if constexpr (std::is_integral_v<T>) {
    return ScalarType(std::is_signed_v<T> ? TypeKind::Signed : TypeKind::Unsigned, sizeof(T));
  } else if constexpr (std::is_floating_point_v<T>) {
    return ScalarType(std::is_same_v<T, float> ? TypeKind::Float : TypeKind::Double);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return ScalarType(TypeKind::String);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return ScalarType(TypeKind::DateTime);
  } else if constexpr (NamedEnum<T>) {
    return ScalarType(TypeKind::Enum, sizeof(T), &EnumTableOf<T>());
  } else if constexpr (std::is_enum_v<T>) {
    return ScalarType(TypeKind::Enum, sizeof(T));
  } else if constexpr (kIsA<T, Shared> || kIsA<T, std::optional>) {
    return NullableType<T>();
  } else if constexpr (kIsA<T, std::vector>) {
    return ListType<T>();
  } else if constexpr (requires { typename T::mapped_type; }) {
    return MapType<T>();
  } else if constexpr (requires { T::DescribeType(); }) {
    return T::DescribeType();  // a record template, such as a container of any payload
  } else {
    static_assert(sizeof(T) == 0, "a record needs its LUMO_RECORD");
    return {};
  }
}

template <class T>
const TypeInfo& DescribedOnce() {
  static const TypeInfo& type = *new TypeInfo(Describe<T>());  // Outlives every worker thread.
  return type;
}

}  // namespace detail

// Names the record T to the functions that LUMO_RECORD declares, so that they are found beside T and match it exactly.
// A pointer, so that the compiler rules out the other records' functions without looking into them.
template <class T>
using RecordTag = T**;

// A record's table and those of its Shared and its list, which travel with it almost everywhere.
struct RecordTables {
  const TypeInfo& record;
  const TypeInfo& shared;
  const TypeInfo& list;
};

// Whether T's tables are built by LUMO_RECORD_TYPE, in one file for the whole program. The search among the records'
// functions is skipped for the types that cannot be such a record.
template <class T>
concept BuiltOnce = std::is_class_v<T> && !requires { T::DescribeType(); } &&
                    requires { RecordTablesOf(static_cast<RecordTag<T>>(nullptr)); };

template <class T>
const RecordTables& TablesOf() {
  return RecordTablesOf(static_cast<RecordTag<T>>(nullptr));
}

// The element of a Shared, or of a list of Shared, when that element's tables are built once; else void.
template <class T>
struct BuiltOnceElement {
  using type = void;
};
template <BuiltOnce T>
struct BuiltOnceElement<Shared<T>> {
  using type = T;
};
template <BuiltOnce T>
struct BuiltOnceElement<SharedList<T>> {
  using type = T;
};

// A record's Shared and list are told apart first: asking whether they are records themselves would instantiate them,
// and their pointers, in every file that names one.
template <class T>
const TypeInfo& TypeOf() {
  using Element = typename BuiltOnceElement<T>::type;
  if constexpr (!std::is_void_v<Element> && detail::kIsA<T, Shared>) {
    return TablesOf<Element>().shared;
  } else if constexpr (!std::is_void_v<Element>) {
    return TablesOf<Element>().list;
  } else if constexpr (BuiltOnce<T>) {
    return TablesOf<T>().record;
  } else {
    return detail::DescribedOnce<T>();
  }
}

// The list stays a template, compiled only where LUMO_RECORD_TYPE asks for it. The local class brings the field
// names into scope, protected ones too. Each record's template has a name of its own and the record declares one
// function, because every further declaration of a shared name is weighed against all the earlier ones: with a few
// hundred records in a file, that search cost more than the rest of their headers.
#define LUMO_RECORD(Type, Base, ...)                                                                  \
  template <std::same_as<Type> Described>                                                             \
  ::Lumo::TypeInfo DescribeRecord_##Type(const Described*) {                                          \
    using Collector = ::Lumo::detail::FieldCollector<Described, Base>;                                \
    struct Sample : Type {                                                                            \
      ::Lumo::TypeInfo DescribeFields() { return Collector{#Type, #__VA_ARGS__, this}(__VA_ARGS__); } \
    };                                                                                                \
    return Sample().DescribeFields();                                                                 \
  }                                                                                                   \
  const ::Lumo::RecordTables& RecordTablesOf(::Lumo::RecordTag<Type>)

// Builds the tables of a record, its Shared and its list, once for the whole program.
#define LUMO_RECORD_TYPE(Type)                                                                            \
  [[maybe_unused]] const ::Lumo::RecordTables& RecordTablesOf(::Lumo::RecordTag<Type>) {                  \
    static const ::Lumo::RecordTables tables{*new ::Lumo::TypeInfo(DescribeRecord_##Type<Type>(nullptr)), \
                                             ::Lumo::detail::DescribedOnce<::Lumo::Shared<Type>>(),       \
                                             ::Lumo::detail::DescribedOnce<::Lumo::SharedList<Type>>()};  \
    return tables;                                                                                        \
  }                                                                                                       \
  static_assert(true)

// The base of every stored row, master and player data alike.
struct RecordBase {};
LUMO_RECORD(RecordBase, void);

// The base of a block of fields that several kinds of row share. A row may stand on such a block in place of
// RecordBase, while a class derived from a row, as battle data is, is not a row itself.
struct RowFields : RecordBase {};
LUMO_RECORD(RowFields, RecordBase);

}  // namespace Lumo
