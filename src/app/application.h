// Starts the game. The host has chosen the data folders and loaded the settings by then, and runs the frames
// afterwards.
#pragma once

namespace Lumo {

void StartApplication();

}  // namespace Lumo
