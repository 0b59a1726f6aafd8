/*
 * Sets up the mixer and a pool of sound objects, and keeps the volume and mute switch of each
 * sound category. Setup registers the settings file, then applies the saved values and fills the
 * pool; Shutdown stops the sounds and takes all of this down again. IsSetup spans the time
 * between, and outside it the volume and mute functions change nothing. A setter writes to the
 * mixer and to the preferences together, so that the two agree.
 */
#include "resource/sound/mdw_sound_mng.h"

#include "base/seq.h"
#include "core/lumo_shell.h"
#include "core/save/pref_store_key.h"
#include "core/util/go_util.h"
#include "engine/storage/preferences.h"
#include "kits/media/mixer.h"
#include "kits/media/sound_source.h"
#include "resource/file_util.h"
#include "resource/resource_util.h"
#include "resource/sound/mdw_sound_object.h"

namespace Lumo {

namespace {

using iType = MdwSoundMng::iType;

constexpr int InitialPoolSize = 10;
constexpr float DefaultVolume = 1;

// One category of the options stands for one or more mixer categories, which share a volume and a
// mute switch.
struct MdwSoundCategory {
  iType Category;
  PrefStoreKey PrefNameOfVolume;
  PrefStoreKey PrefNameOfIsMuted;
  // Must not be empty: the getters take the first name as the source of the default.
  std::vector<std::string> MdwCategoryNameList;
};

const std::vector<MdwSoundCategory>& SoundCategories() {
  using enum PrefStoreKey;
  static const std::vector<MdwSoundCategory> categories{
      {iType::Bgm, OptionSoundBgmVolume, OptionSoundBgmIsMuted, {"bgm_01"}},
      {iType::Se, OptionSoundSeVolume, OptionSoundSeIsMuted, {"se_01", "se_02", "se_03", "se_04"}},
      {iType::Voice, OptionSoundVoiceVolume, OptionSoundVoiceIsMuted, {"cv_01", "cv_02"}}};
  return categories;
}

// The pointer goes into a static table that does not change, so it stays valid. It is null for a
// type that the table lacks.
const MdwSoundCategory* FindCategory(iType type) {
  const auto found = std::ranges::find(SoundCategories(), type, &MdwSoundCategory::Category);
  return found == SoundCategories().end() ? nullptr : &*found;
}

}  // namespace

void MdwSoundMng::OnCreate() {
  if (CheckInstance()) StartRoutine(Setup());
}

Routine MdwSoundMng::Setup() {
  co_await RegistAcf("LUMO");
  // Must be set before InitVolume, whose getters and setters return early without it.
  IsSetup = true;
  InitVolume();
  for (int count = 0; count < InitialPoolSize; ++count) CreateSoundObject();
}

Routine MdwSoundMng::Shutdown() {
  // A second call, or one before setup has finished, ends here. From now on volume changes are
  // ignored too.
  if (!std::exchange(IsSetup, false)) co_return;
  // Unlike StopSound, this also reaches the sounds that are still being prepared.
  for (const auto& object : soundObjectList) object->StopRequest(0);
  // Cue sheets and sound objects are removed only after no object is in use.
  co_await While([&] { return seq::Any(soundObjectList, [](const auto& object) { return object->nowUsing; }); });
  // Relies on RemoveQueSheet to shrink the list, and gives each removal a frame.
  while (!MdwAudioRoot::CueSheets().empty()) {
    RemoveQueSheet(false);
    co_await NextFrame();
  }
  DestroyAllSoundObject();
  CueSheetAndCueList.clear();
  RegistWait.clear();
  UnRegisterAcf();
}

Ref<MdwAudioRoot> MdwSoundMng::GetAudioRoot() const { return Object()->GetOrAddComponent<MdwAudioRoot>(); }

Routine MdwSoundMng::RegistAcf(Text acf) { return RegistAcfPath(GetSoundDataRootPath(acf + ".acf")); }

Routine MdwSoundMng::RegistAcfPath(std::string acfPath) {
  GetAudioRoot();
  // While the account is not ready the install check is skipped, and whatever copy is at hand is
  // used.
  if (LumoShell::Instance()->IsReadyUserAccount()) co_await ResourceUtil::CheckInstallCo(acfPath);
  // The packaged file serves when there is no local copy, as before a first download.
  Mixer::RegisterSettings(ResourceUtil::isExistLocalFile(acfPath) ? FileUtil::GetLocalPath(acfPath)
                                                                  : FileUtil::GetPackagedPath(acfPath));
}

void MdwSoundMng::UnRegisterAcf() { Mixer::UnregisterSettings(); }

Ref<MdwSoundObject> MdwSoundMng::CreateSoundObject() {
  // emplace_back returns the stored element, so the list and the caller refer to the same object.
  return soundObjectList.emplace_back(GoUtil::CreatePrefab<MdwSoundObject>("AppFw/Sound/MdwSoundObjectPF", Object()));
}

void MdwSoundMng::DestroyAllSoundObject() {
  // The exchange empties the list first, so no destroyed object can be met in it.
  for (const auto& object : std::exchange(soundObjectList, {})) object->Object()->Destroy();
}

// 0 before setup or for an unknown category. Without a saved value the first mixer category speaks
// for all, which for Se is "se_01".
float MdwSoundMng::GetCategoryVolume(iType category) const {
  const MdwSoundCategory* found = FindCategory(category);
  if (!IsSetup || !found) return 0;
  return Preferences::GetFloat(EnumName(found->PrefNameOfVolume),
                               Mixer::GetCategory(found->MdwCategoryNameList.front()).volume);
}

void MdwSoundMng::SetCategoryVolume(iType category, float volume) {
  const MdwSoundCategory* found = FindCategory(category);
  if (!IsSetup || !found) return;
  for (const std::string& name : found->MdwCategoryNameList) Mixer::GetCategory(name).volume = volume;
  Preferences::SetFloat(EnumName(found->PrefNameOfVolume), volume);
}

bool MdwSoundMng::GetCategoryIsMuted(iType category) const {
  const MdwSoundCategory* found = FindCategory(category);
  if (!IsSetup || !found) return false;
  return Preferences::GetInt(EnumName(found->PrefNameOfIsMuted),
                             Mixer::GetCategory(found->MdwCategoryNameList.front()).muted) == 1;
}

void MdwSoundMng::SetCategoryMute(iType category, bool mute) {
  const MdwSoundCategory* found = FindCategory(category);
  if (!IsSetup || !found) return;
  for (const std::string& name : found->MdwCategoryNameList) Mixer::GetCategory(name).muted = mute;
  Preferences::SetInt(EnumName(found->PrefNameOfIsMuted), mute ? 1 : 0);
}

// Has an effect only after setup, and overwrites the saved choices as well as the mixer's values.
void MdwSoundMng::ResetSoundSettings() {
  for (const MdwSoundCategory& each : SoundCategories()) {
    SetCategoryMute(each.Category, false);
    SetCategoryVolume(each.Category, DefaultVolume);
  }
}

// Reads each value and sets it again, which carries the saved one to the mixer. When none is
// saved, the mixer's own value is stored: with "se_01" at 0.8, all four Se categories and the
// preference become 0.8.
void MdwSoundMng::InitVolume() {
  for (const MdwSoundCategory& each : SoundCategories()) {
    SetCategoryMute(each.Category, GetCategoryIsMuted(each.Category));
    SetCategoryVolume(each.Category, GetCategoryVolume(each.Category));
  }
}

}  // namespace Lumo
