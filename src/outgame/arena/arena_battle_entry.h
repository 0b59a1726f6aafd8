// The way into the arena's battle from a party editor, which the regular arena's and the cup's share: the start's
// answer and the entry's banners handed to the battle, its bundles loaded ahead, and the editor's close animation
// before the battle's scene.
#pragma once

#include <cstdint>

namespace Lumo {

class PvpStartParameter;
struct ArenaBaseEntity;
struct PvpBattleRes;

namespace ArenaBattleEntry {

// The battle's parameters from the entry and the start's answer, for the battle `battleDataId`. A mode adds what it
// keeps of its own after this and before Enter.
PvpStartParameter& Take(const ArenaBaseEntity& entry, int64_t battleDataId, const PvpBattleRes& res);
// Stops the music, loads the battle's bundles ahead and opens the battle once the party editor has closed.
void Enter(const PvpStartParameter& battle);

}  // namespace ArenaBattleEntry

}  // namespace Lumo
