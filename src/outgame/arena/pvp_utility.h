// Names that the arena screens share.
#pragma once

namespace Lumo::PvpUtility {

// Both enums start at 1, so a value left at 0 names neither an event nor a league.
enum class PvpEventType { ChallengeCup = 1, LimitedArena = 2 };
enum class LimitedArenaLeagueType { Master = 1, S1 = 2 };
// Matching is 0, so a zero-initialised status reads as Matching.
enum class LimitedArenaBattleStatus { Matching = 0, InBattle = 1, EndBattle = 2, WinByDefault = 3 };

inline constexpr char InitParamLimitedArena[] = "LimitedArena";
// The limited arena's party screen with this deck number edits the defence side.
inline constexpr int DefenceDefaultDeckNum = 99;
inline constexpr int LimitedArenaDefaultDeckCount = 3;

// These messages are plain literals that nothing here passes through Localize, unlike the
// remaining-time texts in PvpView.
inline constexpr char NotNextLimitedBattleErrorMessage[] = "本日分のバトルは全て終了しています。";
inline constexpr char NotTimeForBattleErrorMessage[] = "出撃可能時間までお待ち下さい。";
inline constexpr char WinByDefaultErrorMessage[] =
    "本日分のバトルは対戦相手がいないため不戦勝となり、リミテッドアリーナPは集計後に反映されます。";
// The line feed inside the literal splits the message into two displayed lines.
inline constexpr char NotPassingLimitedArenaUserMessage[] =
    "リミテッドアリーナに参加していません。\nリミテッドアリーナに参加する方法はヘルプをご確認ください。";
inline constexpr char NotSettingOffenceDeckMessage[] =
    "攻撃パーティが編成されていません、攻撃パーティを編成してください。";
inline constexpr char OutOfTermMessage[] = "開催期間外です。";
inline constexpr char DefenceDeckSettingTimeOverMessage[] = "防衛パーティ編成可能時間を過ぎています。";

}  // namespace Lumo::PvpUtility
