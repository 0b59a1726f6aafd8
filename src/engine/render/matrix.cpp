/*
 * Builds a transform from position, angles and scale, and undoes it. A matrix holds the images of
 * its axes, so each turn is multiplied on the left of what is built so far, and both the inverse
 * and the mirror test rest on the signed volume that the three axes span.
 */
#include "engine/render/matrix.h"

#include <cmath>

namespace Lumo {
namespace {

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Turns the axis `from` toward the axis `to`.
Matrix Turn(Vec3 Matrix::* from, Vec3 Matrix::* to, float degrees) {
  const float sine = std::sin(degrees * kPi / 180), cosine = std::cos(degrees * kPi / 180);
  const Matrix identity;
  Matrix turn;
  turn.*from = identity.*from * cosine + identity.*to * sine;
  turn.*to = identity.*to * cosine - identity.*from * sine;
  return turn;
}

}  // namespace

Matrix Matrix::Of(Vec3 position, Vec3 degrees, Vec3 scale) {
  // Everything drawn is flat, so a z scale of 0 is an oversight and would only lose the inverse.
  Matrix matrix{{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z != 0 ? scale.z : 1}};
  if (degrees.z != 0) matrix = Turn(&Matrix::x, &Matrix::y, degrees.z) * matrix;
  if (degrees.x != 0) matrix = Turn(&Matrix::y, &Matrix::z, degrees.x) * matrix;
  if (degrees.y != 0) matrix = Turn(&Matrix::z, &Matrix::x, degrees.y) * matrix;
  matrix.origin = position;
  return matrix;
}

Matrix Matrix::Inverse() const {
  const Vec3 a = Cross(y, z), b = Cross(z, x), c = Cross(x, y);
  const float volume = x.x * a.x + x.y * a.y + x.z * a.z;
  Matrix inverse;
  // A scale of 2, 4 and 1 spans a volume of 8 and makes a.x 4, so the inverse's x.x is 0.5. Near
  // zero the axes stay the identity.
  if (std::abs(volume) > 1e-20f) {
    inverse = {Vec3{a.x, b.x, c.x} / volume, Vec3{a.y, b.y, c.y} / volume, Vec3{a.z, b.z, c.z} / volume};
  }
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

bool Matrix::Mirrors() const {
  const Vec3 c = Cross(x, y);
  return c.x * z.x + c.y * z.y + c.z * z.z < 0;
}

}  // namespace Lumo
