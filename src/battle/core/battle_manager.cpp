#include "battle/core/battle_manager.h"

#include "base/seq.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/data/game_speed_container.h"
#include "battle/effect/skill_effect_signals.h"
#include "battle/skill/music_switch_manager.h"
#include "battle/state/random_tool.h"
#include "battle/unit/unit_manager.h"
#include "battle/unit/unit_signals.h"
#include "core/constants/common_const.h"
#include "core/device_options.h"
#include "core/save/pref_store_key.h"
#include "engine/render/camera.h"
#include "engine/routine/wait_marks.h"
#include "engine/storage/preferences.h"
#include "kits/device/device.h"
#include "platform/login/telmo_mng.h"
#include "resource/loader/image_loader.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {
namespace {

bool LoadOption(PrefStoreKey key) { return Preferences::GetInt(EnumName(key)) == 1; }

// The blow that fells the last of a side decides the battle as it lands.
void TellOutcome(GeneralUnitController& unit) {
  if (unit.battleManager) unit.battleManager->outcome.Felled();
}

// An effect that converts a skill asks the battle of its user, whose skill manager knows the skills.
void ConvertSkill(GeneralUnitController& user, SkillEffectData::ConvertCategory category, int beforeSkillMstId,
                  int afterSkillMstId) {
  const Ref<BattleManager> battle = user.battleManager;
  if (battle) battle->skillManager->ConvertSkillIfValid(&user, category, beforeSkillMstId, afterSkillMstId);
}

[[maybe_unused]] const bool kListening = [] {
  UnitSignals::OnFelled.AddListener(&TellOutcome);
  SkillEffectSignals::OnSkillConverted.AddListener(&ConvertSkill);
  return true;
}();

// Written at the end of the frame, with whatever else changed in it: the battle's first frame stores both options.
void StoreOption(PrefStoreKey key, bool on) { Preferences::SetInt(EnumName(key), on ? 1 : 0); }

constexpr int kPicturesLetGoPerFrame = 4;

// The pictures that the screens' cache held, which no screen shows any more, go a few a frame while the battle loads:
// freed together, the eighty that the screens of a first chapter leave took about 3 ms of the battle's first frame in a
// window.
Routine LetGoAFewAFrame(std::vector<Shared<Sprite>> pictures) {
  while (!pictures.empty()) {
    co_await NextFrame();
    pictures.resize(pictures.size() - std::min<size_t>(pictures.size(), kPicturesLetGoPerFrame));
  }
}

}  // namespace

// The cache forgets the screens' pictures at once, so that the battle loads any that it shows anew, as before.
void BattleManager::ForgetScreensPictures() {
  ImageLoader& loader = *ImageLoader::Instance();
  std::vector<Shared<Sprite>> pictures =
      seq::Select(loader.LoadingImageDic(), [](const auto& entry) { return entry.second; });
  loader.ClearAllImage();
  StartRoutine(LetGoAFewAFrame(std::move(pictures)));
}

void BattleManager::OnCreate() {
  if (SceneLoader::HasInstance()) ForgetScreensPictures();
  ScreenUtil::Instance()->AdjustScreen(*BattleCamera);
  if (Preferences::GetInt(PrefStoreAutoModeSaveKey, 1) == 1) AutoSwitch();
  SpeedUpRank = Preferences::GetInt(PrefStoreSpeedUpSaveKey);
  if (SpeedUpRank < 0 || SpeedUpRank >= seq::Size(CommonConst::SpeedUpRate)) SpeedUpRank = 0;
  SetSpeed();
  SetIsSkipShowedCutinSkill(LoadOption(PrefStoreKey::OptionShowedCutinSkillSkip));
  SetIsSkipAllCutinSkill(LoadOption(PrefStoreKey::OptionAllCutinSkillSkip));
}

void BattleManager::OnFirstFrame() {
  device::KeepAwake(true);
  LatestSkillActionSide = RandomTool::JudgeInPercent(50) ? AllyUnitManager : EnemyUnitManager;
  musicSwitchManager->Init();
  StartRoutine(init());
  PopupManager::Instance()->SetCamera(MainCamera);
}

// A battle can also be left by an error dialog, which never reaches battleEnd.
void BattleManager::OnDestroy() { device::KeepAwake(false); }

Routine BattleManager::init() {
  const WaitMarks::Working working("the battle's set-up");
  co_await Until([] { return TelmoMng::Instance()->IsLoggedIn(); });
  voiceMapper.Init();
  co_await Init();
}

void BattleManager::AutoSwitch() {
  isAutoMode = !isAutoMode;
  Preferences::SetInt(PrefStoreAutoModeSaveKey, isAutoMode ? 1 : 0);
}

void BattleManager::SetIsSkipShowedCutinSkill(bool skip) {
  isSkipShowedCutinSkill = skip;
  StoreOption(PrefStoreKey::OptionShowedCutinSkillSkip, skip);
}

void BattleManager::SetIsSkipAllCutinSkill(bool skip) {
  isSkipAllCutinSkill = skip;
  StoreOption(PrefStoreKey::OptionAllCutinSkillSkip, skip);
}

void BattleManager::SpeedChange() {
  SpeedUpRank = (SpeedUpRank + 1) % seq::Size(CommonConst::SpeedUpRate);
  Preferences::SetInt(PrefStoreSpeedUpSaveKey, SpeedUpRank);
  SetSpeed();
}

void BattleManager::SetSpeed() {
  GameSpeedContainer::Instance()->GameSpeedSet(CommonConst::SpeedUpRate.at(SpeedUpRank));
  speedChangeReflect();
}

void BattleManager::speedChangeReflect() {
  gameSpeed = GameSpeedContainer::Instance()->speedRatio;
  AllyUnitManager->UnitGameSpeedRenew();
  EnemyUnitManager->UnitGameSpeedRenew();
  OnSpeedReflected.Dispatch(gameSpeed);
}

}  // namespace Lumo
