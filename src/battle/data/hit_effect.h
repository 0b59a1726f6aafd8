// The look of a hit.
#pragma once

namespace Lumo {

enum class HitEffectKind { None, Crash, Slash, Blast };

}  // namespace Lumo
