/*
 * Answers lookups over the song cut settings: the bundles of all of them together, or the setting
 * of one serial.
 */
#include "presentation/draw/draw_parameters.h"

#include "base/seq.h"

namespace Lumo {

std::vector<std::string> GachaSettings::GetSongCutAssetBundleNames() const {
  std::vector<std::string> names;
  for (const auto& setting : songCutSettings) seq::Append(names, setting->assetBundleNames);
  // Settings may share bundles: "a", "b" and "b", "c" give "a", "b", "c".
  return seq::Distinct(names);
}

Shared<GachaSettings::SongCutSetting> GachaSettings::GetSongCutSettings(int serial) const {
  return seq::Find(songCutSettings, [=](const auto& setting) { return setting->serial == serial; });
}

LUMO_RECORD_TYPE(SongCutSetting);
LUMO_RECORD_TYPE(GachaSettings);

}  // namespace Lumo
