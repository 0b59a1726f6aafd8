// Reports the player's milestones to the attribution service, which here is the device's journal.
#pragma once

#include <string>

namespace Lumo {

struct AdjustTrackingLogic {
  static void SendOnFirstStart();
  static void SendOnTermsOfService();
  static void SendOnConsumption();
  static void SendOnPurchacePremiumPass();
  static void SendOnFirstADVEnd();
  static void SendOnSecondADVEnd();
  static void SendOnFirstTutorialBattleEnd();
  static void SendOnTutorialGacha();
  static void SendOnFreeCoinGacha();
  static void SendOnCoinGacha();
  static void SendOnFreeCoinOrCoinGacha();
  static void SendOnFirstHome();
  static void SendOnReinforcementQuestClear();
  static void SendOnRaidBattle();
  static void SendOnWorldBossBattle();
  static void SendOnPurchaseInAppItem(double amount, const std::string& currency);
  // These report only the levels and the scenes that have a token.
  static void SendOnPlayerLevelUp(int level);
  static void SendOnClearQuest(int progress, int questSceneMstId);
};

}  // namespace Lumo
