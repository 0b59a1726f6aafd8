// A JSON document built or read by hand, where no record describes it: the game library's calls and answers, the
// preferences, the settings and the device's identity. Objects are written with their keys in sorted order, whatever
// order they were given in. Reading a member or an element gives a copy of it. A missing key, an index past the end,
// a value of another kind or a document that does not parse throws Json::Error.
//
// The JSON library's templates are compiled once, in base/json*.cpp, rather than in every file that reads a document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Json {

struct Error : std::runtime_error {
  using runtime_error::runtime_error;
};

// What Dump does with a text that is not UTF-8.
enum class BadText { Throw, Replace };

class Value {
 public:
  Value();  // null
  Value(std::nullptr_t) : Value() {}
  Value(bool value);
  Value(int value);
  Value(long value);
  Value(long long value);
  Value(unsigned value);
  Value(unsigned long value);
  Value(unsigned long long value);
  Value(double value);
  Value(const char* text);
  Value(std::string text);
  // An object when every element is a pair of a text and a value, {"key", value}; an array otherwise. The first of two
  // equal keys holds.
  Value(std::initializer_list<Value> elements);
  Value(const std::vector<Value>& elements);
  Value(const std::vector<std::string>& texts);
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  static Value Object();
  static Value Array(std::initializer_list<Value> elements = {});
  static Value Parse(std::string_view text);
  static std::optional<Value> TryParse(std::string_view text);

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsInteger() const;  // a number without a fraction or exponent, signed or not
  bool IsFloat() const;
  bool IsText() const;
  bool IsArray() const;
  bool IsObject() const;

  // For bool, int, int64_t, uint32_t, double, float, std::string and std::vector<std::string>. Numbers and booleans
  // convert into one another; a text converts into nothing else.
  template <class T>
  T Get() const;
  // The member `key` as a T, or `fallback` where there is none. Throws for what is not an object.
  template <class T>
  T Get(std::string_view key, T fallback) const;

  bool Contains(std::string_view key) const;  // false for what is not an object
  Value At(std::string_view key) const;
  Value At(size_t index) const;
  size_t Size() const;  // of an array or object; 0 for null, 1 for any other value
  std::vector<Value> Elements() const;

  // Null becomes an object, or an array, first.
  void Set(std::string_view key, Value value);
  void Push(Value value);
  // Sets every member of `object`.
  void Update(const Value& object);
  size_t Erase(std::string_view key);
  void Clear();

  // With `indent`, one member or element a line, indented by that many spaces more at each level.
  std::string Dump(int indent = -1, BadText badText = BadText::Throw) const;
  // Puts the members of every object in the order that Dump writes them in, so that Dump need not copy a document
  // that is written often.
  void SortKeys();

  // Of the same kind and value: 1 and 1.0 differ, and so do a number read without a sign and one set as signed.
  friend bool operator==(const Value& left, const Value& right);

 private:
  friend struct NodeAccess;
  alignas(8) unsigned char storage[16];
};

}  // namespace Lumo::Json
