/*
 * Turns the game's milestone calls into lines in the device's journal, at most one per call. Most
 * methods pass a token from AdjustEventToken straight to Send, while the level and quest methods
 * first look their number up in a table through SendListed. Nothing here remembers what was sent,
 * so a repeated call records the event again.
 */
#include "platform/native/adjust_tracking_logic.h"

#include "core/debug.h"
#include "kits/device/journal.h"
#include "platform/native/adjust_event_token.h"

namespace Lumo {
namespace {

// An empty token is still written to the debug log but leaves no journal entry. The revenue text
// is joined to the token as it stands, so it has to bring its own leading space.
void Send(const std::string& token, const std::string& revenue = "") {
  Debug::Log("[AdjustTrackingLogic] " + token);
  if (!token.empty()) device::Journal::Record("attribution event " + token + revenue);
}

// A key without a token is passed over silently. The check comes first because at would throw for
// a missing key.
void SendListed(const std::map<int, std::string>& tokens, int key) {
  if (tokens.contains(key)) Send(tokens.at(key));
}

}  // namespace

// The service counts first starts under this token.
void AdjustTrackingLogic::SendOnFirstStart() { Send(AdjustEventToken::OnFirstSearch); }
void AdjustTrackingLogic::SendOnTermsOfService() { Send(AdjustEventToken::OnTermsOfService); }
void AdjustTrackingLogic::SendOnConsumption() { Send(AdjustEventToken::OnConsumption); }
void AdjustTrackingLogic::SendOnPurchacePremiumPass() { Send(AdjustEventToken::OnPremiumPass); }
void AdjustTrackingLogic::SendOnFirstADVEnd() { Send(AdjustEventToken::OnFirstADV); }
void AdjustTrackingLogic::SendOnSecondADVEnd() { Send(AdjustEventToken::OnSecondADV); }
void AdjustTrackingLogic::SendOnFirstTutorialBattleEnd() { Send(AdjustEventToken::OnFirstTutorialBattle); }
void AdjustTrackingLogic::SendOnTutorialGacha() { Send(AdjustEventToken::OnTutorialGacha); }
void AdjustTrackingLogic::SendOnFreeCoinGacha() { Send(AdjustEventToken::OnFreeGacha); }
void AdjustTrackingLogic::SendOnCoinGacha() { Send(AdjustEventToken::OnPaidGacha); }
void AdjustTrackingLogic::SendOnFreeCoinOrCoinGacha() { Send(AdjustEventToken::OnGacha); }
void AdjustTrackingLogic::SendOnFirstHome() { Send(AdjustEventToken::OnFirstHome); }
void AdjustTrackingLogic::SendOnReinforcementQuestClear() { Send(AdjustEventToken::OnReinforcementQuest); }
void AdjustTrackingLogic::SendOnRaidBattle() { Send(AdjustEventToken::OnUrgenQuest); }
void AdjustTrackingLogic::SendOnWorldBossBattle() { Send(AdjustEventToken::OnSearch); }

void AdjustTrackingLogic::SendOnPurchaseInAppItem(double amount, const std::string& currency) {
  // If the purchase token is empty, the amount and currency are dropped with it.
  Send(AdjustEventToken::OnPurchase, Format(" {0} {1}", amount, currency));
}

// The lookup is by exact level: a single call with 11 after one with 9 sends nothing for level 10.
void AdjustTrackingLogic::SendOnPlayerLevelUp(int level) { SendListed(AdjustEventToken::OnPlayerLevelUpDic, level); }

// The caller sends only a first clear; `progress` is the parts of the scene played, which the event does not carry.
void AdjustTrackingLogic::SendOnClearQuest(int progress, int questSceneMstId) {
  SendListed(AdjustEventToken::OnFirstQuestClearDic, questSceneMstId);
}

}  // namespace Lumo
