/*
 * Computes the shared values that need the settings, the configuration or the enumeration's
 * members. Server addresses are read afresh on each call, so they follow a change of servers.
 * Attributes are converted from numbers to labels and from text to numbers, and music names are
 * split into sheet and cue.
 */
#include "core/constants/common_const.h"

#include <filesystem>

#include "base/seq.h"
#include "base/strings.h"
#include "core/application_config.h"
#include "core/localize/localize_manager.h"
#include "core/util/util.h"
#include "data/master/records/card.h"

namespace Lumo {

using enum Attribute;

// GetAttributeString uses an element's position here as the index of its label, so both lists must
// keep the same order.
const std::array<Attribute, 12> CommonConst::AllAttributes = {
    None, Strength, Dexterous, Knowledge, Physical, Mental, Technique, Anger, Reject, Yang, Yin, AllRounder};

DateTime CommonConst::UnixEpochTime() { return DateTime::FromUnixSeconds(0).ToLocalTime(); }

std::string CommonConst::OFFICIAL_SITE_URL() { return Settings::Current().webSiteRoot; }

std::string CommonConst::OFFICIAL_TWITTER_URL() { return WebViewUrls::RootUrl() + "social/"; }

std::string CommonConst::GetApServerDomain() { return ApplicationConfig::Instance()->apiServerDomain; }

std::string CommonConst::GetApiUrl(const std::string& path) {
  return GlobalDefine::ApiUrlScheme + GetApServerDomain() + "/" + Util::TrimLeadingSlashes(path);
}

std::string CommonConst::GetAttributeString(Attribute attr) { return GetAttributeString(static_cast<int>(attr)); }

std::string CommonConst::GetAttributeString(int attr) {
  // The sample game names its six elements and the all-rounder; 7 to 10 exist in the enumeration but no card of the
  // sample has them, so they keep their one-character labels.
  constexpr std::array labels = {"その他", "火", "水", "風", "土", "光", "闇", "怒", "絶", "陽", "陰", "万能"};
  // An unlisted number gives -1, which is raised to 0, the label of None.
  const int index = seq::IndexOf(AllAttributes, static_cast<Attribute>(attr));
  return LocalizeManager::Instance()->GetString(labels.at(std::max(index, 0)));
}

bool CommonConst::TryToAttribute(const std::string& attribute, Attribute& result) {
  const auto parsed = static_cast<Attribute>(str::TryParseInt(attribute).value_or(-1));
  const bool known = seq::Contains(AllAttributes, parsed);
  // Written on failure too, so a caller may go on with AllRounder.
  result = known ? parsed : AllRounder;
  return known;
}

bool CommonConst::IsBattleScene(const std::string& sceneName) { return seq::Contains(battleSceneList, sceneName); }

bool CommonConst::IsMusicScene(const std::string& sceneName) { return seq::Contains(musicSceneList, sceneName); }

std::string CommonConst::GetAdvCueSheetName(const std::string& musicPath) {
  // "bgm/s1,c2.wav" loses ".wav" and gives "bgm/s1"; the folder stays.
  return str::Split(std::filesystem::path(musicPath).replace_extension().string(), ",").front();
}

std::string CommonConst::GetAdvCueName(const std::string& musicPath) {
  // The stem drops folder and extension: "bgm/s1,c2.wav" gives "s1,c2", and from that "c2".
  const std::vector<std::string> names = str::Split(std::filesystem::path(musicPath).stem().string(), ",");
  return names.size() < 2 ? "" : std::filesystem::path(names[1]).stem().string();
}

}  // namespace Lumo
