// An enumeration that other files can add to. Its values are named objects, which register themselves:
//
//   struct Weather : ExtendableEnumObject<Weather, int> { using ExtendableEnumObject::ExtendableEnumObject; };
//   const Weather kSunny("Sunny", 0);
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Lumo {

// The named values of one enumeration, in the order they were made. Any thread may use it.
template <class Enum, class T>
class ExtendableEnumFieldMap {
 public:
  struct Field {
    std::string name;
    T value;
  };

  static void Register(Field field) {
    const std::lock_guard held(lock);
    Fields().push_back(std::move(field));
  }

  static std::vector<Field> GetFields() {
    const std::lock_guard held(lock);
    return Fields();
  }

 private:
  static std::vector<Field>& Fields() {
    static std::vector<Field> fields;
    return fields;
  }

  static inline std::mutex lock;
};

template <class Enum, class T>
class ExtendableEnumObject {
 public:
  using FieldMap = ExtendableEnumFieldMap<Enum, T>;

  explicit ExtendableEnumObject(T t = {}) : _t(t) {}
  ExtendableEnumObject(std::string name, T t) : _t(t) { FieldMap::Register({std::move(name), t}); }

  operator T() const { return _t; }
  size_t GetHashCode() const { return std::hash<T>()(_t); }

  static std::optional<Enum> Parse(const std::string& name) {
    for (const auto& field : FieldMap::GetFields()) {
      if (field.name == name) return Enum(field.value);
    }
    return std::nullopt;
  }

  // The first name of this value, or the empty text.
  std::string ToString() const {
    for (const auto& field : FieldMap::GetFields()) {
      if (field.value == _t) return field.name;
    }
    return "";
  }

 private:
  T _t;
};

}  // namespace Lumo
