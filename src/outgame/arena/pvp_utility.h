// Names that the arena screens share.
#pragma once

namespace Lumo::PvpUtility {

enum class PvpEventType { ChallengeCup = 1, LimitedArena = 2 };

inline constexpr char InitParamLimitedArena[] = "LimitedArena";
// The limited arena's party screen with this deck number edits the defence side.
inline constexpr int DefenceDefaultDeckNum = 99;

}  // namespace Lumo::PvpUtility
