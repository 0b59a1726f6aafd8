/*
 * Runs each trial against the live managers: resource operations go to ResourceMng, sounds to
 * MdwSoundMng, stored preferences to Preferences. What is played or registered comes mostly from
 * the component's public fields, read at the moment of the call. The methods that return a Routine
 * do their work over several frames, and their results reach LogSize or the debug log. The few
 * values kept between calls are the pause state and the number of the next effect.
 */
#include "core/debug_utilities/app_test_bench.h"

#include "base/random.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "engine/storage/preferences.h"
#include "resource/resource_mng.h"
#include "resource/resource_util.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/mdw_sound_object.h"

namespace Lumo {
namespace {

constexpr const char* kSampleTexture = "Asset/Texture/sample/ui01_abs";

MdwSoundMng& Sound() { return *MdwSoundMng::Instance(); }

// The callback given to the resource checks; a resource that holds no texture is passed over.
void LogSize(const Ref<ResourceObject>& resource) {
  if (const auto texture = resource->GetTexture2D()) Debug::LogFormat("{0}:{1}", texture->Width(), texture->Height());
}

void PlaySmash(int number) { Sound().PlaySe("se", Format("smash{0:00}_Master", number)); }

}  // namespace

void AppTestBench::CacheClear() { ResourceMng::Instance()->ClearCache(true); }
void AppTestBench::ClearAll() { ResourceMng::Instance()->ClearAll(); }
void AppTestBench::PrefStoreDeleteKey() { Preferences::DeleteAll(); }
void AppTestBench::TutorialClear() { Debug::Log("@チュートリアル初期化@"); }

// The texture load is awaited first, so the later checks start only once it has ended.
Routine AppTestBench::Test() {
  co_await LoadTexture();
  ResourceMng::Instance()->CheckResource("Asset/Texture/sample/test.png", &LogSize);
  // Starts 29 routines, for music1.awb to music29.awb, without waiting for them one by one; the
  // wait below covers them through the manager's loading state.
  for (int number = 1; number < 30; ++number)
    StartRoutine(ResourceUtil::CheckInstallCo(Format("Asset/Sound/music{0}.awb", number)));
  co_await While([] { return ResourceMng::Instance()->IsLoading(); });
}

Routine AppTestBench::LoadTexture() { return ResourceMng::Instance()->CheckResourceCo(kSampleTexture, &LogSize); }
void AppTestBench::LoadResource() { ResourceMng::Instance()->CheckResource("Asset/texture/sample/ui01_abs", &LogSize); }

void AppTestBench::SoundBgm() { Sound().PlayBgm("bgm", Format("bgm_{0:00}", 1)); }

void AppTestBench::PlayBgm() {
  // Clears the pause state so that the next PauseBgm pauses the new song instead of trying to
  // resume it.
  isPause = false;
  Sound().PlayBgm(filename, filename, "", crossFadeStartTime, crossFadeSpan, crossFadeSpan);
}

void AppTestBench::crossFadeBgm() {
  Sound().PlayBgm(crossFadefilename, crossFadefilename, "", crossFadeStartTime, crossFadeSpan, crossFadeSpan);
}

void AppTestBench::SkipBgm(int seconds) {
  // Does nothing when there is no current song. SkipBgmL passes a negative number of seconds, -3
  // by default.
  if (const Ref<MdwSoundObject> music = Sound().GetBgm()) music->SkipTime(seconds);
}

void AppTestBench::SetBgmTime() { Sound().PlayBgm(filename, filename, "", nowTime); }

void AppTestBench::PauseBgm() {
  isPause = !isPause;
  Sound().PauseSound(isPause, MdwSoundMng::iType::Bgm);
}

void AppTestBench::SoundSe() {
  PlaySmash(seid);
  // Steps through 1, 2, 3 and back to 1: 3 % 3 + 1 is 1.
  seid = seid % 3 + 1;
}

void AppTestBench::SoundSe3() { PlaySmash(3); }

// One of eighteen: three voices, eight effects, two songs and five skill effects.
void AppTestBench::SoundRandom() {
  constexpr std::array voices = {"start", "attack", "win"};
  constexpr std::array skills = {"se_skill_00062", "se_skill_00029", "se_skill_00048", "se_skill_00079",
                                 "se_skill_00094"};
  // The branches below split 0 to 17 into consecutive ranges, each subtracting its own start. A
  // new entry in an array must also move the later limits and this upper bound; otherwise it is
  // never picked or an at() throws.
  const int pick = Random::Host().Range(0, 18);
  if (pick < 3) return Sound().PlayVoice(VoiceCheck_CueSheetName, voices.at(pick));
  // Picks 3 to 10 become smash numbers 1 to 8.
  if (pick < 11) return PlaySmash(pick - 2);
  if (pick < 13) return Sound().PlayBgm(pick == 11 ? filename : crossFadefilename);
  // Picks 13 to 17 become indexes 0 to 4.
  const std::string skill = skills.at(pick - 13);
  Sound().PlaySe(skill, skill + "_01");
}

void AppTestBench::VoiceCheck() { Sound().PlayVoice(VoiceCheck_CueSheetName, VoiceCheck_CueName, VoiceCheck_Folder); }
void AppTestBench::SeCheck() { Sound().PlaySe(SeCheck_CueSheetName, SeCheck_CueName); }
void AppTestBench::RemoveQueSheet() { Sound().RemoveQueSheet(); }
Routine AppTestBench::CueSheetCheck() { return CheckSheet(cueName, CommonConst::strBgmRootPath); }
Routine AppTestBench::SeCueSheetCheck() { return CheckSheet(secueName, CommonConst::strSeRootPath); }

// Takes its texts by value because the routine outlives the call that makes it; references to the
// callers' temporary strings would dangle after the first suspension.
Routine AppTestBench::CheckSheet(std::string sheet, std::string defaultFolder) {
  // Registration has to finish before the cue names can be listed. A pathName that isn't empty
  // replaces the default folder.
  co_await Sound().RegistCueSheetCo(sheet, "", pathName.empty() ? defaultFolder : pathName);
  Debug::Log("RegistQueSheet:" + str::Join(Sound().GetCueNameList(sheet), ","));
}

}  // namespace Lumo
