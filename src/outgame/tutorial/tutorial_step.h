// The positions of the opening tutorial and of the guided first battle, as the server stores them.
#pragma once

namespace Lumo {

// Steps grow in the order of play, and the checks below compare with >=, so a new step needs a
// number between those of its neighbours.
struct TutorialStep {
  static constexpr int StartTutorial = 100;
  static constexpr int Start_Adv01 = 101;
  static constexpr int Start_Battle = 102;
  static constexpr int Start_Adv02 = 103;
  static constexpr int Start_Adv03 = 104;
  static constexpr int Start_AssetDL = 105;
  static constexpr int Start_Gacha = 106;
  static constexpr int Start_Home = 107;
  static constexpr int Content_Tutorial = 200;
  static constexpr int Content_BattleSelect = 210;
  static constexpr int Content_BattleParty = 250;
  static constexpr int Content_BattleStarted = 260;
  static constexpr int Content_BattleResult = 270;
  static constexpr int Content_BattleEnd = 300;

  // 107 still counts as the opening tutorial, and 200 is the first step past it.
  static constexpr bool IsStartTutorialEnded(int step) { return step >= Content_Tutorial; }
  // Stays true after the battle too: 250 gives false, 260, 270 and 300 give true.
  static constexpr bool IsAlreadyBattleStarted(int step) { return step >= Content_BattleStarted; }
  static constexpr bool IsEndedBattleTutorial(int step) { return step >= Content_BattleEnd; }
};

}  // namespace Lumo
