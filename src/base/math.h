// Vectors, rectangles, colours, and the guarded arithmetic that keeps bad data from becoming undefined behaviour.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Lumo {

inline constexpr float kPi = 3.14159265f;

// Toward zero. Values beyond the type saturate and NaN gives 0.
int ToInt(double value);
int64_t ToLong(double value);
int FloorToInt(double value);
int CeilToInt(double value);
// Halves go to the even neighbour.
int RoundToInt(double value);

// Integer division that throws on a divisor of 0.
template <class A, class B>
auto Divide(A dividend, B divisor) {
  // Applies to floating-point divisors too, which would otherwise give infinity or NaN.
  if (divisor == 0) throw std::domain_error("Division by zero");
  return dividend / divisor;
}

// Unlike std::clamp this accepts min > max, and then gives min for a smaller value.
template <class T>
constexpr T Clamp(T value, T min, T max) {
  // `min` is tested first. With min 5 and max 3, a value of 4 gives 5 and a value of 7 gives 3. A
  // NaN fails both tests and comes back unchanged.
  return value < min ? min : value > max ? max : value;
}
// Written with value > 0 first so that a NaN, which fails it, gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// An aggregate, so {x, y} builds one. Multiplying two vectors works component by component; it is
// not a dot product.
struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
  // Compares the floats exactly, without a tolerance, so two results that differ only by rounding
  // are unequal.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  static constexpr Vec3 One() { return {1, 1, 1}; }
  // Lifts a 2D vector to the given depth; XY goes the other way and drops z.
  static constexpr Vec3 From(Vec2 v, float z = 0) { return {v.x, v.y, z}; }
  constexpr Vec2 XY() const { return {x, y}; }

  constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
  constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
  constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
  constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const;
  Vec3 Normalized() const;
};

// (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Vec2 Min() const { return {x, y}; }
  // The corner opposite Min. Contains does not count it as inside.
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  // The low edges belong to the rectangle and the high ones do not: with x = 0 and width = 10, 0
  // is inside and 10 is not. Rectangles laid edge to edge thus do not share a point, and one with
  // a width or height of 0 or less contains nothing.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

// The default is opaque white. Nothing here limits a component to 0..1, so sums and products can
// leave that range.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  // The float divisor matters: in integers, 128 / 255 would be 0.
  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static constexpr Color Hex(int rgb, float alpha = 1) {
    // The shift binds tighter than the mask, so 0xFFA500 splits into 255, 165 and 0. Bits above
    // the lowest 24 are dropped, so alpha has to come as its own argument.
    return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).WithAlpha(alpha);
  }
  // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a common English name, in either letter case.
  static std::optional<Color> TryParse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  // Scales alpha along with the other three; follow it with WithAlpha to keep the opacity.
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
  // A `t` outside 0..1 goes past the ends: from 10 to 20 with t = 1.5 gives 25. T needs +, - and a
  // product with a float, which Vec2, Vec3 and Color have.
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
  // Clamp01 makes a NaN `t` 0, so finite ends then give `from`.
  return LerpUnclamped(from, to, Clamp01(t));
}

}  // namespace Lumo
