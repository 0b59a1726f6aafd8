/*
 * Runs the pages that show the device's position and compare it with a stored target. The list
 * page sends a location id to the comparison page, which asks for permission and then starts a
 * reading routine. That routine shows one reading, stores it as the target, or repeats the
 * comparison every second. Targets live in Preferences under keys that carry the location id.
 */
#include "outgame/quest/location/location_test_pages.h"

#include "core/localize/localize_manager.h"
#include "engine/storage/preferences.h"
#include "kits/device/device.h"
#include "outgame/quest/location/location_session.h"
#include "outgame/quest/quest_screen.h"
#include "resource/sound/sound_call_logic.h"

namespace Lumo {

using device::LocationService;

namespace {

std::string Describe(LocationService::Reading reading) {
  return Format("{0}{1} {2}{3} {4}{5}", Localize("緯度"), reading.latitude, Localize("経度"), reading.longitude,
                Localize("精度"), reading.horizontalAccuracy);
}

}  // namespace

void LocationTestPage::Initialize(const Shared<BaseInitialData>&) {
  Open("位置情報メニューページ", "位置情報関連の一連の情報をまとめるページ。");
}

// Shared opening of the pages; an Initialize that overrides the base one has to call it itself, or
// the spinner is not taken away.
void LocationTestPage::Open(const std::string& title, const std::string& explanation) {
  BgmCallLogic::PlayBgmHome();
  QuestScreen::SetHeader(title, explanation);
  SceneOpenAnim();
  QuestScreen::SetSpinner(false);
}

void MenuLoctionListController::OnClickLocation(int locationId) {
  const auto data = MakeShared<LocationTransitionData>();
  data->LocationId = locationId;
  QuestScreen::Leave(*this, MenuTopLoctionController::kScene, data);
}

void MenuTopLoctionController::Initialize(const Shared<BaseInitialData>& data) {
  // Without transition data a default-constructed one steps in, so locationId becomes 9.
  const auto parameter = data.As<LocationTransitionData>();
  locationId = (parameter ? *parameter : LocationTransitionData()).LocationId;
  Open("位置情報比較ページ" + ToText(locationId), "目的地と現在地の比較を行なうページです");
  // This text stands until one of the two callbacks below replaces it.
  textInfo->SetText("Android 位置情報サービスが無効であった");
  LocationSession::ObtainPermission(
      Guard([this] {
        textInfo->SetText("Android  位置情報サービスを有効にしました");
        StartReading(Purpose::Show);
      }),
      Guard([this] { textInfo->SetText("Android  位置情報サービスを有効にできなかった"); }));
}

void MenuTopLoctionController::StartReading(Purpose purpose) {
  // The old routine is stopped first, because two running at once would both write to textInfo.
  reading.Stop();
  reading = StartRoutine(Read(purpose));
}

Routine MenuTopLoctionController::Read(Purpose purpose) {
  textInfo->SetText("位置情報サービス有効待ち");
  // The session is a local of this routine, so the service stays on through the awaited Repeat as
  // well.
  LocationSession session;
  co_await session.WaitForFix();
  // Taken before the outcome is known, but used only in the branches reached after Fixed.
  const Reading now = LocationService::LastReading();
  if (session.outcome == LocationSession::Outcome::SwitchedOff) {
    textInfo->SetText("位置情報サービスが無効であった");
  } else if (session.outcome != LocationSession::Outcome::Fixed) {
    textInfo->SetText(session.outcome == LocationSession::Outcome::TimedOut ? "タイムアウト"
                                                                            : "位置情報を取得できませんでした");
  } else if (purpose == Purpose::Show) {
    textInfo->SetText(Describe(now));
  } else if (purpose == Purpose::SetTarget) {
    textInfo->SetText(Format("目的地として設定した値:緯度{0} 経度{1}", now.latitude, now.longitude));
    Preferences::SetFloat(Key("targetLatitude"), now.latitude);
    Preferences::SetFloat(Key("targetLongitude"), now.longitude);
    Preferences::Save();
  } else {
    co_await Repeat();
  }
}

Routine MenuTopLoctionController::Repeat() {
  // A smaller horizontalAccuracy is the better one. Readings of 50, 20 and 35 leave the 20 in
  // best, as the high starting value gives way to the first of them.
  Reading best{.horizontalAccuracy = 10000};
  // The flag is tested again after each wait, so clearing it ends the loop within about a second.
  for (isRepeat = true; isRepeat; co_await RealSeconds(1)) {
    const Reading now = LocationService::LastReading();
    if (now.horizontalAccuracy < best.horizontalAccuracy) best = now;
    textInfo->SetText(Comparison(now, best));
  }
}

std::string MenuTopLoctionController::Comparison(Reading now, Reading best) const {
  // The target is read from Preferences on each call, so a newly stored value shows on the next
  // pass of Repeat.
  const Reading target{Preferences::GetFloat(Key("targetLatitude")), Preferences::GetFloat(Key("targetLongitude"))};
  return Format("現在の 緯度{0} 経度{1} 高度{2} 精度{3}", now.latitude, now.longitude, now.altitude,
                now.horizontalAccuracy) +
         Format("\n\n目的地名 {0}\n目的地の経度緯度 {1},{2}", Preferences::GetString(Key("LocationName")),
                target.latitude, target.longitude) +
         Format("\n目的地との距離 {0}m\n\n最大精度時のデータ", LocationDistance(target, now)) +
         Format("\n【緯度{0},経度{1} 精度{2}】\n", best.latitude, best.longitude, best.horizontalAccuracy) +
         Format("最大精度時の目的地との距離 {0}m", LocationDistance(target, best));
}

// For location 9, "targetLatitude" becomes "targetLatitude9". Writers and readers must both go
// through here to meet at the same entry.
std::string MenuTopLoctionController::Key(const char* word) const { return word + ToText(locationId); }

void MenuTopLoctionController::StoreNumber(const char* word, const std::string& text) const {
  if (const auto number = str::TryParseFloat(text)) Preferences::SetFloat(Key(word), *number);
  Preferences::Save();
}

void MenuTopLoctionController::StoreName(const std::string& name) const {
  Preferences::SetString(Key("LocationName"), name);
  Preferences::Save();
}

}  // namespace Lumo
