// The characters that cards can show, numbered by character master id. The sample game uses the first eight.
#pragma once

#include "base/enum_names.h"

namespace Lumo {

LUMO_ENUM(CharcterType, Luka = 1, Garrec, Mina, Fuuka, Selene, Lumi, Akane, Koko, Noel, Iris, Bram, Shion, Tia, Orlo,
          Yuki, Rasha, Pico = 18, Hazel, Sora = 21, Vesper, Nagi, Elda);

}  // namespace Lumo
