/*
 * Opens the auto-lap popup in a running game and taps through its settings, checking how many laps
 * the AP and the recovery items pay for and which number is saved.
 */
#include "core/save/player_mng.h"
#include "outgame/quest/auto_lap/popup_auto_lap_setting_prefab.h"
#include "tests/support/running_game.h"

namespace Lumo {
namespace {

using AutoLapPopup = RunningGame;

TEST_F(AutoLapPopup, OffersTheLapsThatApAndItemsPayFor) {
  ASSERT_TRUE(WaitForTitle());
  const auto popup =
      Instantiate<PopupAutoLapSettingPrefab>(ui::View<PopupAutoLapSettingPrefab>().At(Anchor::Center), Stage());
  // 95 AP at 10 a lap pays for 9 laps; the remainder is dropped.
  popup->SetUI({.nowAp = 95, .itemRecoverAp = 100, .apItemNum = 25, .useAp = 10});
  EXPECT_EQ(popup->GetSetttingAutoLapNum(), 9);

  for (const char* target : {"AP回復アイテムを自動で使う", "/Items/*/Plus", "/Items/*/Plus"}) Tap(target);
  // Two items add 200 AP, and 295 pays for 29 laps.
  EXPECT_EQ(popup->GetSetttingAutoLapNum(), 29);
  Tap("MAX#2");
  EXPECT_EQ(popup->GetRecoverAp(), 1000);
  for (const char* target : {"周回数を指定する", "MAX"}) Tap(target);
  // 1,095 AP would pay for 109 laps, but the count stops at 99.
  EXPECT_EQ(popup->GetSetttingAutoLapNum(), 99);

  Tap("AP回復アイテムを自動で使う");
  popup->SaveAutoLapSetting();
  // With the items switched off again, the saved count is back to what the AP alone pays for.
  EXPECT_EQ(PlayerMng::Instance()->AutoLapDataLsd.Value->AutoLapNum, 9);
}

}  // namespace
}  // namespace Lumo
