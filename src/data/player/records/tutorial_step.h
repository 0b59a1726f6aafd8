// The positions of the opening tutorial and of the guided first battle, as the server stores them. The client plays
// them in this order, and the server takes a step only when it is one of them and not behind the one stored.
#pragma once

namespace Lumo {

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

  static constexpr bool IsStartTutorialEnded(int step) { return step >= Content_Tutorial; }
  static constexpr bool IsAlreadyBattleStarted(int step) { return step >= Content_BattleStarted; }
  static constexpr bool IsEndedBattleTutorial(int step) { return step >= Content_BattleEnd; }

  static constexpr bool Exists(int step) {
    for (const int known : {StartTutorial, Start_Adv01, Start_Battle, Start_Adv02, Start_Adv03, Start_AssetDL,
                            Start_Gacha, Start_Home, Content_Tutorial, Content_BattleSelect, Content_BattleParty,
                            Content_BattleStarted, Content_BattleResult, Content_BattleEnd}) {
      if (step == known) return true;
    }
    return false;
  }
  // The tutorial's own draw is offered at its step only, so that it is drawn once.
  static constexpr bool OffersTutorialDraw(int step) { return step == Start_Gacha; }
};

}  // namespace Lumo
