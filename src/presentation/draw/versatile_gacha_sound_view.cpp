/*
 * Turns kinds of sound into cue names and passes them to MdwSoundMng. Setup collects the eventers
 * beneath the view's object and adds static handlers to their events, so a request runs from an
 * eventer through a handler and a table lookup to the sound manager. A kind without a row in its
 * table is dropped without a sound or a log entry. ResetEvent takes the same handlers off the
 * eventers that Setup stored.
 */
#include "presentation/draw/versatile_gacha_sound_view.h"

#include "base/ordered_map.h"
#include "core/constants/common_const.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {
namespace {

using enum PlaySeType;
using enum PlayVoiceType;

constexpr const char* kSeSheet = "gacha_stage";
constexpr const char* kVoiceSheet = "Gacha/GachaDirecting";

// Every PlaySeType has a row here. An enumerator added without one still compiles, but GetSeData
// then returns nothing and its sound is skipped.
const OrderedMap<PlaySeType, const char*> seDataList = {{BackgroundWind, "se_background_wind"},
                                                        {FlickSound, "se_flick"},
                                                        {WandFlash, "se_wand_flash"},
                                                        {LesserLightning, "se_lesser_lightning"},
                                                        {Lightning, "se_lightning"},
                                                        {CRTMonitorOff, "se_monitor_off"},
                                                        {JinglePickupMovie, "se_jingle_pickup_movie"},
                                                        {CloudsClear, "se_clouds_clear"},
                                                        {OpenCard, "se_open_card"},
                                                        {CutInRareCard, "se_cutin_rare_card"},
                                                        {OpenCardAll, "se_open_card_all"},
                                                        {JingleThreeStarred, "se_jingle_three_star"},
                                                        {JingleFourStarred, "se_jingle_four_star"},
                                                        {JingleFiveStarred, "se_jingle_five_star"}};

const OrderedMap<PlayVoiceType, const char*> voiceDataList = {
    {IntroAldric, "intro_aldric"}, {ChantAldric, "chant_aldric"},          {FireAldric, "fire_aldric"},
    {IntroMaelis, "intro_maelis"}, {PrevChantMaelis, "prev_chant_maelis"}, {ChantMaelis, "chant_maelis"},
    {FireMaelis, "fire_maelis"}};

}  // namespace

void VersatileGachaSoundView::Setup() {
  // The flag is set as it is tested, so a second call can't add the handlers to the same eventers
  // again.
  if (std::exchange(isInitialized, true)) return;
  eventers = Object()->GetComponentsInChildren<VersatileGachaSoundEventer>(true);
  for (const auto& eventer : eventers) {
    eventer->OnPlaySe.Add(&OnPlaySe);
    // The event carries a kind alone, while OnStopSe also needs a fade time; StopBriskly fills in
    // 0.2.
    eventer->OnStopSe.Add(&StopBriskly);
    eventer->OnPlayVoice.Add(&OnPlayVoice);
  }
}

void VersatileGachaSoundView::ResetEvent() {
  // Before Setup the list is empty and nothing is removed.
  for (const auto& eventer : eventers) {
    eventer->OnPlaySe.Remove(&OnPlaySe);
    eventer->OnStopSe.Remove(&StopBriskly);
    eventer->OnPlayVoice.Remove(&OnPlayVoice);
  }
}

std::optional<VersatileGachaSoundView::SoundParam> VersatileGachaSoundView::GetSeData(PlaySeType type) {
  // OpenCard, for example, gives {"gacha_stage", "se_open_card"}.
  return seDataList.contains(type) ? std::optional(SoundParam{kSeSheet, seDataList.at(type)}) : std::nullopt;
}

void VersatileGachaSoundView::OnPlaySe(PlaySeType type) {
  if (const auto se = GetSeData(type)) MdwSoundMng::Instance()->PlaySe(se->cueSheetName, se->cueName);
}

void VersatileGachaSoundView::PlaySeFrom(PlaySeType type, int offset, float fadeIn) {
  if (const auto se = GetSeData(type)) {
    // PlaySound is called instead of PlaySe because the start offset and the fade-in have to go
    // along with the cue.
    MdwSoundMng::Instance()->PlaySound(MdwSoundMng::iType::Se, se->cueSheetName, se->cueName, 1,
                                       CommonConst::strSeRootPath, offset, fadeIn);
  }
}

void VersatileGachaSoundView::OnStopSe(PlaySeType type, float fadeTime) {
  if (const auto se = GetSeData(type)) MdwSoundMng::Instance()->StopSound(se->cueSheetName, se->cueName, fadeTime);
}

void VersatileGachaSoundView::OnPlayVoice(PlayVoiceType type) {
  if (voiceDataList.contains(type)) MdwSoundMng::Instance()->PlayVoice(kVoiceSheet, voiceDataList.at(type));
}

}  // namespace Lumo
