/*
 * Copies of a Liveness share one flag with the Lifetime it came from; ending that Lifetime sets
 * the flag to false, and all of them see it.
 */
#include "base/lifetime.h"

namespace Lumo {

Liveness::Liveness() = default;
Liveness::Liveness(const Liveness& other) = default;
Liveness& Liveness::operator=(const Liveness& other) = default;
Liveness::~Liveness() = default;

bool Liveness::IsAlive() const { return !alive || *alive; }
bool Liveness::IsSameAs(const Liveness& other) const { return alive == other.alive; }

Lifetime::Lifetime() { liveness.alive = std::make_shared<bool>(true); }
Lifetime::~Lifetime() { EndLifetime(); }
void Lifetime::EndLifetime() { *liveness.alive = false; }

}  // namespace Lumo
