// The five kinds of points that refill over time, and the player's level, which sets the maximum of AP. The player
// record holds each count as of its last change.
#pragma once

#include "server/frame/player.h"

namespace Lumo::Server {

enum class Point { Ap, Bp, Fp, Cp, Ep };

namespace Points {

int Maximum(Player& player, Point point);
int Current(Player& player, Point point);
// May go above the maximum.
void Add(Player& player, Point point, int count);
// With too few it takes nothing and gives false.
[[nodiscard]] bool Spend(Player& player, Point point, int count);

}  // namespace Points

// Experience is kept as progress within the level. Each level gained adds its full AP.
void AddPlayerExp(Player& player, int exp);

}  // namespace Lumo::Server
