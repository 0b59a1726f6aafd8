/*
 * Compiles the record description of the profile switches, once for the program.
 */
#include "server/player/profile.h"

namespace Lumo::Server {

LUMO_RECORD_TYPE(ProfileSwitches);

}  // namespace Lumo::Server
