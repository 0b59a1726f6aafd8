/*
 * Fills the lower blocks of the status panel: the avatar with a button per animation, the voices,
 * and the texts for an event. The avatar stands on a stage of its own, and a camera there draws it
 * into the texture that rawImage shows. The avatar and voice panels are completed by a coroutine
 * kept in panelRoutine, which is stopped before another card is shown so that late results of the
 * old card do not land in the new panel. The event block needs no loading and is written at once.
 */
#include "outgame/card/debug/debug_card_all_data_previews.h"

#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "battle/data/unit_data.h"
#include "battle/data/unit_voice_mapper.h"
#include "battle/data/unit_voice_set.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/master/voice_repositories.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "kits/skeleton/skeleton_animation.h"
#include "resource/loader/file_loaders.h"
#include "resource/loader/unit_detail_asset_bundle_loader.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/overlay/alert_message_manager.h"

namespace Lumo {
namespace {

constexpr char kMissing[] = "--";
// Far from anything a screen shows, so that only the avatar's own camera sees the stage.
constexpr Vec3 kStagePlace = {-4000, -4000, 0};
// Half the height of the world that the avatar's camera shows, and how far below its middle the avatar's feet stand.
constexpr float kStageHalfHeight = 150;
// Has to stay below kStageHalfHeight to keep the feet in the picture: 150 and 130 leave 20 units
// under the feet and 280 above them.
constexpr float kFeetBelowMiddle = 130;
constexpr char kLoadingVoices[] = "ボイスデータ読み込み中";
// Each name is both the detail looked up in the voice master and the title of its group, shown in
// this order. A detail without voices leaves a group without buttons.
const char* const kMasterDetails[] = {"level_up",        "call_title",      "bigsuccess",  "supersuccess",
                                      "evolution",       "evolution_final", "limit_break", "limit_break_final",
                                      "login_bonus",     "pvp_battle_cry",  "pvp_win",     "pvp_lose",
                                      "raid_battle_cry", "raid_win",        "raid_lose",   "raid_boss_escape"};

// Turns a list of a type derived from UnitVoice into a list of UnitVoice. The element pointers
// convert but the lists do not, so each pointer is converted in turn; the voices themselves are
// shared, not copied.
template <class Voice>
SharedList<UnitVoice> Plain(const SharedList<Voice>& voices) {
  return seq::Select(voices, [](const Shared<Voice>& voice) { return Shared<UnitVoice>(voice); });
}

}  // namespace

// ---- the avatar

void DebugCardAllAvatarAnimButton::SetUI(const std::string& strAnim, DebugCardAllDataStatusViewAvatar& panel) {
  anim = strAnim;
  owner = &panel;
  label->SetText(strAnim);
  Object()->name = strAnim;
}

void DebugCardAllAvatarAnimButton::SetUIToggle(const Ref<UiToggleGroup>& group) { toggle->SetGroup(group); }

void DebugCardAllAvatarAnimButton::OnClick(bool isOn) {
  // The toggle also reports being switched off, as when another button of its group is chosen, and
  // that must not start an animation.
  if (isOn && owner) owner->OnClickAnim(anim);
}

void DebugCardAllDataStatusViewAvatar::SetUpRenderTarget() {
  // The first card builds the stage; later ones use the same camera and texture again.
  if (stage) return;
  stage = SceneObject::Create("DebugAvatarStage");
  stage->SetWorldPosition(kStagePlace);
  avatarCamera = stage->AddComponent<Camera>();
  // A square target, so the camera shows as much in width as in height: 300 units each way.
  avatarCamera->target = Texture::Target(iAvatarRawImage, iAvatarRawImage);
  avatarCamera->orthographicSize = kStageHalfHeight;
  transAvaterCover = SceneObject::Create("AvatarCover", stage);
  // Relative to the stage, which puts the feet at -4130 in world height.
  transAvaterCover->SetLocalPosition({0, -kFeetBelowMiddle, 0});
  rawImage->SetSprite(Sprite::Of(avatarCamera->target));
}

void DebugCardAllDataStatusViewAvatar::OnDestroy() {
  // The stage was made without a parent, so it does not go away with this view. It is null if no
  // card was ever shown.
  if (stage) stage->Destroy();
}

void DebugCardAllDataStatusViewAvatar::SetCardIconAvater(const CardDetailParamEntity& card,
                                                         const CardDetailData& detail) {
  // The old routine is stopped before its avatar is removed; otherwise it could go on to find the
  // new avatar and fill the grid as well.
  panelRoutine.Stop();
  SetUpRenderTarget();
  transAvaterCover->DestroyChildren();
  transAnimGrid->DestroyChildren();
  // Until AnimationPanel finds the new skeleton, the animation and stop handlers see null and do
  // nothing.
  skeleton = nullptr;
  // A support card gets dashes for both names and leaves the stage empty.
  if (card.type == CardType::support) {
    textAvatarName->SetText(kMissing);
    textAvatarMaterial->SetText(kMissing);
    return;
  }
  textAvatarName->SetText(detail.strAvaterName.empty() ? kMissing : detail.strAvaterName);
  textAvatarMaterial->SetText(detail.strAvaterMaterialName.empty() ? kMissing : detail.strAvaterMaterialName);
  // Without an avatar name there is nothing to load. A missing material name alone does not stop
  // the load and only shows as dashes.
  if (detail.strAvaterName.empty()) return;
  UnitDetailAssetBundleLoader::Instance()->UnitLoaderPrebs(detail.strAvaterName, detail.strAvaterMaterialName, "PopUp",
                                                           transAvaterCover);
  SetUIAvatarAnimation();
}

void DebugCardAllDataStatusViewAvatar::SetUIAvatarAnimation() { panelRoutine = StartRoutine(AnimationPanel()); }

Routine DebugCardAllDataStatusViewAvatar::AnimationPanel() {
  // The avatar may come under the cover some time after the loader was called, so its skeleton is
  // waited for. If none comes, the wait lasts until the next card stops the routine.
  co_await Until([this] { return static_cast<bool>(transAvaterCover->GetComponentInChildren<SkeletonAnimation>()); });
  skeleton = transAvaterCover->GetComponentInChildren<SkeletonAnimation>();
  // Cleared here as well, so that calling SetUIAvatarAnimation by itself does not add a second set
  // of buttons.
  transAnimGrid->DestroyChildren();
  for (const std::string& name : skeleton->AnimationNames()) {
    const auto button =
        Instantiate<DebugCardAllAvatarAnimButton>(ui::View<DebugCardAllAvatarAnimButton>(), transAnimGrid);
    button->SetUI(name, *this);
    button->SetUIToggle(toggleGroup);
  }
}

// A time scale that is empty, no number or not above 0 is taken as 1, and written back so.
float DebugCardAllDataStatusViewAvatar::TimeScale() {
  // "0.5" gives 0.5, while "0", "-2" and "abc" all give 1.
  const std::optional<double> value = str::TryParseDouble(inputTimeScale->Text());
  if (!value || *value <= 0) {
    inputTimeScale->SetText("1");
    return 1;
  }
  return static_cast<float>(*value);
}

void DebugCardAllDataStatusViewAvatar::OnClickAnim(const std::string& anim) {
  if (!skeleton) return;
  // Read at each click, so a changed field takes effect with the next animation. It also ends a
  // stop, which had left the scale at 0.
  skeleton->timeScale = TimeScale();
  skeleton->ClearTrack();
  skeleton->SetAnimation(anim, true);
}

void DebugCardAllDataStatusViewAvatar::OnclickStop(bool isOn) {
  // A scale of 0 holds the pose and leaves the animation set, so letting go carries on from the
  // same place.
  if (skeleton) skeleton->timeScale = isOn ? 0 : TimeScale();
}

void DebugCardAllDataStatusViewAvatar::OnclickAvatarCapture() {
  if (skeleton) skeleton->SetEnabled(false);
}

// ---- the voices

void DebugCardAllDataVoiceButton::SetUI(const std::string& text, Callback<> onPlay, const Ref<UiToggleGroup>& group) {
  label->SetText(text);
  play = std::move(onPlay);
  toggle->SetGroup(group);
}

void DebugCardAllDataVoiceButton::OnClick(bool isOn) {
  // As with the animation buttons, being switched off is reported too and must play nothing.
  if (isOn) play();
}

void DebugCardAllDataStatusViewVoice::SetUI(const CardDetailParamEntity& card, const std::string& avatarName) {
  panelRoutine.Stop();
  // Reset before the new routine starts, so a button of the last card answers with the loading
  // notice and does not play from another card's sheet.
  isReady = false;
  voiceSet = nullptr;
  panelRoutine =
      StartRoutine(VoicePanel(static_cast<int>(card.characterMstId), card.characterGenerationMstId, avatarName));
}

Ref<SceneObject> DebugCardAllDataStatusViewVoice::Group(const std::string& title) {
  // Gives back the grid inside the new group, where the buttons go, so GroupLayout has to contain
  // a node named "Grid".
  return Instantiate(GroupLayout(title), transGroups)->Find("Grid");
}

// A card without a voice set still ends here: the master's voices are listed and the cover goes.
Routine DebugCardAllDataStatusViewVoice::VoicePanel(int characterId, int characterGenerationMstId,
                                                    std::string avatarName) {
  transGroups->DestroyChildren();
  objLoadingCover->SetActive(true);
  // Lives in this routine's frame and guards the load's callback: when the routine is stopped, the
  // frame goes, and a late answer no longer sets a voiceSet that belongs to another card.
  Lifetime here;
  AllyUnitData unit;
  unit.characterId = characterId;
  unit.prefabName = avatarName;
  UnitVoiceMapper mapper;
  mapper.Init();
  co_await Until([&] { return mapper.IsReady(); });
  const std::string path = mapper.GetVoiceSetPath(unit);
  // An empty path means there is no set to load; voiceSet stays null and its groups are left out.
  if (!path.empty()) {
    co_await JsonLoader::loadJson<UnitVoiceSet>(path,
                                                here.Guard([&](const Shared<UnitVoiceSet>& set) { voiceSet = set; }));
  }
  if (voiceSet) {
    // The downloads run beside this routine and are not waited for, so the panel opens without
    // regard to them. The grand skill's sheet is optional.
    StartRoutine(MdwSoundMng::Instance()->DownloadSoundFileCo(voiceSet->cueSheetName, {}, "Voice"));
    if (!voiceSet->grandSkillCueSheetName.empty()) {
      StartRoutine(MdwSoundMng::Instance()->DownloadSoundFileCo(voiceSet->grandSkillCueSheetName, {}, "Bgm"));
    }
    // The lists that hold derived voice types go through Plain, so that one loop can handle all
    // the groups.
    const std::pair<const char*, SharedList<UnitVoice>> groups[] = {
        {"startVoices", Plain(voiceSet->startVoices)},
        {"startSpecialVoices", Plain(voiceSet->startSpecialVoices)},
        {"winVoices", voiceSet->winVoices},
        {"winSpecialVoices", Plain(voiceSet->winSpecialVoices)},
        {"loseVoices", voiceSet->loseVoices},
        {"attackVoices", voiceSet->attackVoices},
        {"specialAttackStartVoices", voiceSet->specialAttackStartVoices},
        {"upSkillVoices", voiceSet->upSkillVoices},
        {"downSkillVoices", voiceSet->downSkillVoices},
        {"recoveryVoices", voiceSet->recoveryVoices},
        {"damageVoices", voiceSet->damageVoices},
        {"dyingVoices", voiceSet->dyingVoices},
        {"knockoutVoices", voiceSet->knockoutVoices},
        {"changeMusicVoices", voiceSet->changeMusicVoices}};
    for (const auto& [title, voices] : groups) MakeButton(Group(title), voices);
  }
  for (const char* detail : kMasterDetails) {
    MakeButton(Group(detail), VoiceMstModelRepository::Instance()->GetTargetDetailAndCharcterDada(
                                  detail, characterGenerationMstId, ""));
  }
  // Set only after the last button is made, because both OnClick methods check it.
  isReady = true;
  objLoadingCover->SetActive(false);
}

void DebugCardAllDataStatusViewVoice::MakeButton(const Ref<SceneObject>& grid, const SharedList<UnitVoice>& voices) {
  for (const auto& voice : voices) {
    const auto button = Instantiate<DebugCardAllDataVoiceButton>(ui::View<DebugCardAllDataVoiceButton>(), grid);
    // The callback holds its own copy of the shared pointer, so the voice lives as long as the
    // button needs it, even after voiceSet is reset.
    button->SetUI(voice->cueName, Guard([this, voice] { OnClick(*voice); }), toggleGroup);
  }
}

void DebugCardAllDataStatusViewVoice::MakeButton(const Ref<SceneObject>& grid,
                                                 const SharedList<VoiceMstRecord>& voices) {
  for (const auto& voice : voices) {
    const auto button = Instantiate<DebugCardAllDataVoiceButton>(ui::View<DebugCardAllDataVoiceButton>(), grid);
    button->SetUI(voice->cueName, Guard([this, voice] { OnClick(*voice); }), toggleGroup);
  }
}

void DebugCardAllDataStatusViewVoice::OnClick(const UnitVoice& voice) {
  // The sheet's name comes from the voice set, so being ready is not enough here.
  if (!isReady || !voiceSet) return AlertMessageManager::Instance()->Show(kLoadingVoices);
  MdwSoundMng::Instance()->PlayVoice(voiceSet->cueSheetName, voice.cueName);
}

void DebugCardAllDataStatusViewVoice::OnClick(const VoiceMstRecord& voice) {
  // A master record names its own sheet, so these voices play even for a card without a voice set.
  if (!isReady) return AlertMessageManager::Instance()->Show(kLoadingVoices);
  MdwSoundMng::Instance()->PlayVoice(voice.cueSheetName, voice.cueName, {}, true);
}

// ---- the card as an event shows it

void DebugCardAllDataEventCardStatusView::SetUI(const CardDetailParamEntity& card, const CardDetailData& detail,
                                                const std::optional<SharedList<EventSpecialEffectMstRecord>>& bonuses) {
  const bool isCharacter = card.type == CardType::gear;
  textName->SetText(card.cardName);
  // Only gear cards show the first skill's name in brackets; for other types the line is emptied,
  // so nothing stays from the card before.
  textSkill->SetText(isCharacter ? "【" + detail.skillName1 + "】" : "");
  // The cost comes from the card, the other figures from the detail data. N0 groups the thousands,
  // so 12345 reads 12,345.
  textStatus->SetText(
      Format("COST {0}  HP {1:N0}  ATK {2:N0}  DEF {3:N0}", card.cost, detail.hp, detail.atk, detail.def));
  textSkills->SetText(Format("{0}: {1}\n{2}: {3}\nリーダー: {4}\nパッシブ: {5}", detail.skillName1,
                             detail.skillDescription1, detail.skillName2, detail.skillDescription2,
                             detail.leaderSkillDescription, detail.passiveSkillDescription));
  std::string stars;
  // Rarity 4 gives "★★★★" and rarity 5 five of the other sign; 0 gives an empty text.
  for (int star = 0; star < card.rarity; ++star) stars += card.rarity == 5 ? "✦" : "★";
  textStars->SetText(stars);
  std::string notes;
  // An unset list and an empty one look the same here: both end as dashes. Otherwise each row's
  // note gets a line of its own.
  if (bonuses && !bonuses->empty()) {
    for (const auto& row : *bonuses) notes += row->note + "\n";
  }
  textBonus->SetText(notes.empty() ? "--------" : notes);
}

}  // namespace Lumo
