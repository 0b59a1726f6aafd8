/*
 * Lists the music records and shows the details of the one that is tapped, with playback from two
 * of its start points. Initialize links the view to the controller and starts MakeList, which
 * fills the list once the account is ready. A tap passes from the list item to the view and on to
 * the controller, which gathers the records and gives them back through the view's SetUI. The view
 * keeps that data, and the listen toggles read it later.
 */
#include "outgame/music/debug/debug_music_box_controller.h"

#include "base/format.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/lumo_shell.h"
#include "core/save/player_mng.h"
#include "data/master/music_repositories.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/item_common_element_view.h"
#include "screen/item/item_icon_generator.h"
#include "screen/overlay/filter_manager.h"
#include "screen/view_entity.h"

namespace Lumo {
namespace {

constexpr char kMusicType[] = "MUSIC";
constexpr char kMissing[] = "--";

// The amount is 0 because its number is disabled, and the long tap is switched off.
Shared<ItemIconData> MusicIcon(int musicMstId, const std::string& fileName) {
  auto icon = ItemIconData::Of(kMusicType, musicMstId, 0);
  icon->fileName = fileName;
  icon->isLongTap = false;
  icon->isDisableNum = true;
  return icon;
}

}  // namespace

// The filters of the memory box start over here, as they do there; the sort stays.
void DebugMusicBoxController::resetMusicFilter() {
  auto& entry = PlayerMng::Instance()->MusicSortOptionLsd;
  // Read before Value is replaced, since the new option starts with its own default sort. A sort
  // type of 3 stays 3 while the rest goes back to defaults.
  const int sortType = entry.Value->sortType;
  entry.Value = MakeShared<MusicSortOption>();
  entry.Value->sortType = sortType;
  entry.Save();
}

void DebugMusicBoxController::Initialize(const Shared<BaseInitialData>&) {
  const Ref<HeaderFooterController> header = HeaderFooterController::Instance();
  header->SetHeaderTextName("記憶データ一覧");
  header->SetExplainText("記憶のマスターデータと曲の再生位置を確認できます。");
  // Set before the list is made, because a tapped item reaches the controller through the view.
  view->controller = this;
  resetMusicFilter();
  StartRoutine(MakeList());
  SceneOpenAnim();
}

Routine DebugMusicBoxController::MakeList() {
  FilterManager::Instance()->SetActiveMiniLoading(true);
  co_await Until([] { return LumoShell::Instance()->IsReadyUserAccount(); });
  FilterManager::Instance()->SetActiveMiniLoading(false);
  std::vector<DebugMusicBoxListPrefab::ClassData> list;
  for (const auto& music : MusicMstModelRepository::Instance()->allRecordList()) {
    list.push_back({music->musicMstId, music->fileName});
  }
  view->SetUIList(list);
}

void DebugMusicBoxController::OnClickMusicList(const DebugMusicBoxListPrefab::ClassData& data) {
  DebugMusicBoxView::ClassData shown;
  shown.musicMstRecord = MusicMstModelRepository::Instance()->GetByMstId(data.iMusicMstId);
  shown.musicCharaList = MusicCharacterMstModelRepository::Instance()->GetAllByMusicMstId(data.iMusicMstId);
  // May be null; the effect is then not looked up and stays null, and the view shows dashes for
  // both.
  shown.musicSkillMst = MusicSkillMstModelRepository::Instance()->GetByMusicMstId(data.iMusicMstId);
  // The effect rows are keyed by the skill, as the memory itself reaches them.
  if (shown.musicSkillMst) {
    shown.musicSkillEffectMst =
        MusicSkillEffectiveMstModelRepository::Instance()->GetAllByMusicMstId(shown.musicSkillMst->musicSkillMstId);
  }
  view->SetUI(shown);
  // Ends the playback of the previous choice, so that what is heard does not belong to another
  // record than the one shown.
  StopMusic();
}

void DebugMusicBoxController::PlayMusic(const std::string& fileName, int startMs) {
  const auto sound = MdwSoundMng::Instance();
  // The running track is stopped before RemoveQueSheet and before the new one starts at startMs
  // milliseconds.
  sound->StopSound(MdwSoundMng::iType::Bgm, 0);
  sound->RemoveQueSheet(false);
  sound->PlaySound(MdwSoundMng::iType::Bgm, fileName, fileName, 1.0f, {}, startMs, 0, 0, false, false, false);
}

void DebugMusicBoxController::StopMusic() { MdwSoundMng::Instance()->StopSound(MdwSoundMng::iType::Bgm, 0); }

void DebugMusicBoxView::SetUIList(const std::vector<DebugMusicBoxListPrefab::ClassData>& list) {
  transGrid->DestroyChildren();
  for (const auto& data : list) {
    const auto item = Instantiate<DebugMusicBoxListPrefab>(
        ui::View<DebugMusicBoxListPrefab>().Named(Format("Music{0}", data.iMusicMstId)), transGrid);
    item->SetUI(data, *this);
  }
}

void DebugMusicBoxView::OnClickMusicList(const DebugMusicBoxListPrefab::ClassData& data, const Ref<SceneObject>& item) {
  controller->OnClickMusicList(data);
  // The marker becomes a child of the tapped item, so one marker serves the whole list and moves
  // with the item.
  transTargeMarker->SetParent(item);
  transTargeMarker->SetActive(true);
}

void DebugMusicBoxView::SetUI(const ClassData& data) {
  classData = data;
  const MusicMstRecord* music = data.musicMstRecord.Get();
  const MusicSkillMstRecord* skill = data.musicSkillMst.Get();
  const MusicSkillEffectiveMstRecord* effect = data.musicSkillEffectMst.Get();
  // Arguments are evaluated before the call, so each line below tests its pointer itself before
  // reading a member; the flag alone could not prevent a null access. A memory without a skill
  // still gets its name, and -- in the skill texts.
  const auto show = [](const Ref<UiText>& text, bool isThere, const std::string& value) {
    text->SetText(isThere ? value : kMissing);
  };
  show(textMusicMstId, music, music ? ToText(music->musicMstId) : "");
  show(textMusicName, music, music ? music->musicName : "");
  show(textFileName, music, music ? music->fileName : "");
  show(textLyrics, music, music ? music->lyrics : "");
  show(textComposition, music, music ? music->composition : "");
  show(textArrangement, music, music ? music->arrangement : "");
  show(textReleaseDate, music, music ? music->releaseDateTime.ToString("yyyy年M月d日") : "");
  show(textBattleStartMs, music, music ? ToText(music->battleStartMs) : "");
  show(textChangeMusicStartMs, music, music ? ToText(music->changeMusicStartMs) : "");
  show(textMusicSkillMstId, skill, skill ? ToText(skill->musicSkillMstId) : "");
  show(textSkillNote, skill, skill ? skill->note : "");
  show(textSkillEffectMstId, effect, effect ? ToText(effect->musicSkillEffectiveMstId) : "");
  // A text that is no number names no attribute, which the label table calls "その他".
  const std::optional<int> attribute = effect ? str::TryParseInt(effect->attribute) : std::nullopt;
  // With no effect, the label for -1 is looked up but the dashes are shown; an effect whose
  // attribute is not a number shows that label.
  show(textAttribute, effect, CommonConst::GetAttributeString(attribute.value_or(-1)));
  show(textSkillEffect, effect, effect ? effect->effect : "");
  SetCharacterIcons(transGridCharaIcon, objCharaIcon, data.musicCharaList);
  introductionView->SetUI(data);
}

void DebugMusicBoxView::SetCharacterIcons(const Ref<SceneObject>& parent, const ui::Node& iconTemplate,
                                          const SharedList<MusicCharacterMstRecord>& characters) {
  const auto children = parent->Children();
  // Goes from the last child to the first, so that a removal cannot shift one still to be visited.
  for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
  const auto& icons = ViewEntity::Instance()->spriteCharaMiniIcon;
  for (const auto& character : characters) {
    const auto icon = Instantiate(iconTemplate, parent)->GetComponent<UiImage>();
    const auto index = static_cast<size_t>(character->characterMstId);
    // The id is the index into the sprites: with 30 of them, 0 to 29 set a picture, while 30 or a
    // negative id leaves the template's own. The sign is tested apart because the cast turns a
    // negative id into a huge index.
    if (icon && character->characterMstId >= 0 && index < icons.size()) icon->SetSprite(icons[index]);
  }
}

void DebugMusicBoxView::OnClickListenBattleStart(bool isOn) {
  // Both listen toggles do nothing until a memory with a music record is chosen. They share the
  // Bgm channel, so starting one replaces the other's playback, and turning either off stops
  // whatever plays there.
  if (!classData || !classData->musicMstRecord) return;
  if (!isOn) return controller->StopMusic();
  controller->PlayMusic(classData->musicMstRecord->fileName, classData->musicMstRecord->battleStartMs);
}

void DebugMusicBoxView::OnClickListenChangeMusic(bool isOn) {
  if (!classData || !classData->musicMstRecord) return;
  if (!isOn) return controller->StopMusic();
  controller->PlayMusic(classData->musicMstRecord->fileName, classData->musicMstRecord->changeMusicStartMs);
}

void DebugMusicBoxIntroductionView::SetUI(const DebugMusicBoxView::ClassData& data) {
  const MusicMstRecord* music = data.musicMstRecord.Get();
  if (music) {
    auto icon = MusicIcon(music->musicMstId, music->fileName);
    itemIcon->SetUI(icon);
    itemIcon->SetActiveMask(false);
  }
  strMusicName = music ? music->musicName : "";
  textMusicName->SetText("楽曲名：" + strMusicName);
  DebugMusicBoxView::SetCharacterIcons(transGridCharaIcon, objListPrefab, data.musicCharaList);
}

void DebugMusicBoxListPrefab::SetUI(const ClassData& data, DebugMusicBoxView& owner) {
  view = &owner;
  classData = data;
  const auto icon = ItemIconGenerator::GenerateGeneralIcon(objCover, MusicIcon(data.iMusicMstId, data.strFileName));
  // Without an icon or its element view, the cover gets no click handler and the item cannot be
  // chosen through it.
  if (const auto element = icon ? icon->GetComponent<ItemCommonElementView>() : nullptr) {
    element->SetActiveMask(false);
    element->SetOnClick(Method(this, &DebugMusicBoxListPrefab::OnClick));
  }
}

void DebugMusicBoxListPrefab::OnClick() { view->OnClickMusicList(classData, Object()); }

}  // namespace Lumo
