/*
 * Works out which default memories the player still lacks and asks the server for them, and turns
 * an owned memory's record into the values the enhance popup shows. The grant path goes from card
 * ids to character rows to memory ids, and sends a request only when some id is left. The enhance
 * path reads the level, skill and memory tables and the player's money at each call, so its result
 * is a snapshot to be built again after a change. The remaining functions are stateless helpers
 * for texts and colours.
 */
#include "outgame/music/music_logic.h"

#include <algorithm>

#include "api/endpoints/music_api.h"
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/master/card_repositories.h"
#include "data/master/character_repositories.h"
#include "data/master/music_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/user_repositories.h"
#include "screen/popup/popup_manager.h"
#include "screen/view_entity.h"
#include "theme/palette.h"

namespace Lumo {
namespace {

// Returns 0 for no default memory, which NeedsGrant drops later. A missing card or a character id
// below 1 is passed over silently; only a character id without a row is logged.
int DefaultMusicOf(int cardMstId) {
  const auto card = CardMstModelRepository::Instance()->GetByCardId(cardMstId);
  if (!card || card->characterMstId < 1) return 0;
  const auto character = CharacterMstModelRepository::Instance()->GetByCharacterMstId(card->characterMstId);
  if (character) return character->defaultMusicMstId;
  Debug::LogErrorFormat("[GetDefaultMusicFromServer] CardMstId={0}に該当するCharacterMstが存在しません", cardMstId);
  return 0;
}

// Ownership is tested first, so an owned memory never reaches the error log. A missing one must
// also be in the force download table, or it is logged and left out of the request.
bool NeedsGrant(int musicMstId) {
  if (musicMstId < 1 || MusicDataModelRepository::Instance()->GetDataByMusicMstId(musicMstId)) return false;
  if (MusicForceDlMstModelRepository::Instance()->IsForceDLTarget(musicMstId)) return true;
  Debug::LogErrorFormat("初期記憶対象のMusicMstId:{0} が MusicForceDlマスタに含まれていません", musicMstId);
  return false;
}

}  // namespace

void MusicLogic::GetMusicDataFromServer(Callback<> callback, OnError onError) {
  GetDefaultMusicFromServer(CardDataModelRepository::Instance()->GetCardMstIds(), std::move(callback),
                            std::move(onError));
}

void MusicLogic::GetDefaultMusicFromServer(const std::vector<int>& cardMstIdList, Callback<> callback,
                                           OnError onError) {
  // Duplicates go before the check, so each id is looked up and logged once: defaults 7, 7 and 0
  // become 7 and 0, and then just 7 if it is not owned and is listed.
  const std::vector<int> missing = seq::Where(seq::Distinct(seq::Select(cardMstIdList, DefaultMusicOf)), NeedsGrant);
  // With nothing to request the callback runs before this function returns, so callers must not
  // count on a later frame.
  if (missing.empty()) return callback();
  MusicApi::GetForceDl(missing, Unowned([callback] { callback(); }), Unowned([onError](const Errors& errors) {
                         PopupManager::Instance()->SetActiveMiniLoading(false);
                         onError(errors);
                       }));
}

std::string MusicLogic::GetMusicEffectTypeText(int type) {
  constexpr const char* kTexts[] = {MUSIC_EFFECT_TYPE_PARAMETER, MUSIC_EFFECT_TYPE_CONDITION, MUSIC_EFFECT_TYPE_ETC};
  // Types count from 1: 1 gives the first text, 3 the last, and 0 or 4 an empty string.
  return type >= 1 && type <= seq::Size(kTexts) ? Localize(kTexts[type - 1]) : "";
}

std::string MusicLogic::FillNote(const std::string& note, double value) {
  // The placeholder includes both full-width signs, so a plain percent sign is added back after
  // the number.
  return str::Replace(note, "％f％", ToText(value) + "%");
}

std::string MusicLogic::FillNote(const std::string& note, float value) {
  return str::Replace(note, "％f％", ToText(value) + "%");
}

MusicPopupEnhance::ClassData MusicLogic::ConvertToEnhanceData(const MusicDataRecord& record, bool result) {
  const auto rows = MusicLevelMstModelRepository::Instance()->allRecordList();
  const auto levelRow = [&](int level) {
    return seq::Find(rows, [level](const Shared<MusicLevelMstRecord>& row) { return row->level == level; });
  };
  int max = 0;
  for (const auto& row : rows) max = std::max(max, row->level);
  const auto current = levelRow(record.level);
  const double currentValue = current ? current->value : 0;
  // At the highest level this stays at the current level, so the popup never announces a level
  // beyond the table.
  const int next = std::min(record.level + 1, max);
  int priceOfSeveral = 0;
  // A row's price pays for leaving its level, so the target level's own row is not added. With a
  // maximum of 10, level 3 sums rows 3 to 7, level 8 sums rows 8 and 9, and level 10 gives 0.
  for (int level = record.level; level < std::min(record.level + EnhanceContinueCount, max); ++level) {
    if (const auto row = levelRow(level)) priceOfSeveral += row->mergePrice;
  }
  const auto skill = MusicSkillMstModelRepository::Instance()->GetByMusicMstId(record.musicMstId);
  // Only the opening sign and the letter are replaced here, unlike in FillNote, so whatever
  // follows them in the note stays. No skill row gives an empty text.
  const auto note = [&](double value) { return skill ? str::Replace(skill->note, "％f", ToText(value)) : ""; };
  const auto nextRow = MusicLevelMstModelRepository::Instance()->GetByMstLevel(next);
  const auto music = MusicMstModelRepository::Instance()->GetByMstId(record.musicMstId);

  MusicPopupEnhance::ClassData data;
  data.strImagePath = CommonConst::GetMusicJacketImagePath(music ? music->fileName : "");
  data.strMusicTitle = music ? music->musicName : "";
  data.strStatusTitle = Localize(result ? "強化結果" : "次のLv.到達時");
  data.iLvNow = record.level;
  data.iLvMax = max;
  data.iLvNext = next;
  data.iGoldHave = UserDataModelRepository::Instance()->GetUserData()->virtualMoney;
  data.iNeedGoldOne = current ? current->mergePrice : 0;
  data.iNeedGoldFive = priceOfSeveral;
  data.iMusicId = record.musicDataId;
  data.iSuccessRate = current ? current->successRate : 0;
  data.strSkill = note(currentValue);
  data.strSkillNext = note(nextRow ? nextRow->value : currentValue);
  data.isLevelMax = data.iLvNow == data.iLvMax;
  data.strComment = Localize("魔力を消費して記憶強化をおこないますか？");
  // Stays unset below the highest level; SetResultUI reads it only when isLevelMax is set.
  if (data.isLevelMax) data.strResultComment = Localize("記憶Lv.がMAXになりました。");
  return data;
}

void MusicLogic::SetColorHaveMoneyText(const Ref<UiText>& text, int currentMoney, int baseMoney) {
  text->color = currentMoney >= baseMoney ? Palette::White : ViewEntity::colorNgValue;
}

void MusicLogic::updateButtonAlpha(const Ref<UiImage>& buttonImage, bool apply) {
  // True means greyed out. Only the tint changes, so refusing the tap is left to
  // MusicPopupEnhance::OnClickEnhance.
  buttonImage->color = apply ? Palette::Disabled : Palette::White;
}

}  // namespace Lumo
