// Enumerations whose member names are data (preference keys, master-data texts). One macro declares the enumeration
// and gives both directions:
//
//   LUMO_ENUM(Rarity, Common, Rare = 5, Legend);     // values, where given, are decimal literals
//   EnumName(Rarity::Rare) == "Rare";  ParseEnum<Rarity>("Rare");  EnumValues<Rarity>();
//
// Inside a class use LUMO_NESTED_ENUM.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo {

class EnumTable {
 public:
  explicit EnumTable(std::string_view declaration);

  // The first member with that value, or the value's digits when there is none.
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;
  const std::vector<int>& Values() const { return values; }

 private:
  std::vector<std::string> names;
  std::vector<int> values;
};

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

template <NamedEnum E>
const EnumTable& EnumTableOf() {
  static const EnumTable table(EnumDeclaration(E()));
  return table;
}

template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTableOf<E>().ValueOf(name);
  return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> members;
  for (int value : EnumTableOf<E>().Values()) members.push_back(static_cast<E>(value));
  return members;
}

}  // namespace Lumo

#define LUMO_ENUM(Name, ...)                                                            \
  enum class Name { __VA_ARGS__ };                                                      \
  [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

#define LUMO_NESTED_ENUM(Name, ...)                                           \
  enum class Name { __VA_ARGS__ };                                            \
  friend constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)
