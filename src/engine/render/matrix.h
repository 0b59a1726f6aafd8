// An affine transform in 3D: the images of the three axes and of the origin.
#pragma once

#include "base/math.h"

namespace Lumo {

struct Matrix {
  Vec3 x = {1, 0, 0};
  Vec3 y = {0, 1, 0};
  Vec3 z = {0, 0, 1};
  Vec3 origin;

  // Scales, then rotates about z, x and y, then moves.
  static Matrix Of(Vec3 position, Vec3 degrees = {}, Vec3 scale = Vec3::One());

  Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  Vec3 Point(Vec3 p) const { return Direction(p) + origin; }
  // Applies `inner` first.
  Matrix operator*(const Matrix& inner) const {
    return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
  }
  // A transform that flattens space has no inverse; the result then only undoes the move.
  Matrix Inverse() const;
  // Whether it turns space round, as a mirror does.
  bool Mirrors() const;
};

}  // namespace Lumo
