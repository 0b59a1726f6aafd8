/*
 * Tells whether a login bonus is still to be asked for or shown, fetches its pictures ahead and
 * turns rewards into what a calendar cell shows. The memory of a grant is one stored string:
 * MarkGrantAsked starts it, MarkShown adds an id to it and MarkGrantShown deletes it. Reads of its
 * content go through UnshownGrant, which takes a string from another date as none, so an old one
 * does no harm if it is never deleted.
 */
#include "outgame/login_bonus/login_bonus_logic.h"

#include <filesystem>

#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/save/pref_store_key.h"
#include "data/master/box_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/character_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/master/home_repositories.h"
#include "data/master/item_repositories.h"
#include "data/master/music_repositories.h"
#include "data/master/show_chara_repositories.h"
#include "data/master/voice_repositories.h"
#include "data/player/user_repositories.h"
#include "resource/loader/image_loader.h"
#include "screen/character/rich_spine_generator.h"

namespace Lumo {

namespace {

// Empty for a card, for a kind without a picture, and for a thing without a master row.
std::string IconPath(const std::string& type, int id) {
  // Kinds that need no master row return at once. The others look their row up first, and a null
  // row drops out of the chain to the empty path at the end.
  if (type == "item") return CommonConst::GetThumbnailImagePath(id);
  if (type == "virtualMoney") return CommonConst::GetThumbnailVirtualMoneyImagePath();
  if (type == "freeCoin") return CommonConst::GetThumbnailFreeCoinImagePath();
  if (type == "friendPoint") return CommonConst::GetThumbnailFriendPointImagePath();
  if (type == "questScene") return CommonConst::GetThumbnailQuestSceneImagePath(id);
  if (type == "music") {
    if (const auto song = MusicMstModelRepository::Instance()->GetByMstId(id))
      return CommonConst::GetThumbnailMusicImagePath(song->fileName);
  } else if (type == "voice") {
    if (const auto voice = VoiceMstModelRepository::Instance()->GetMstById(id))
      return CommonConst::GetThumbnailVoiceImagePath(voice->characterMaterialId);
  } else if (type == "dress") {
    if (const auto dress = CharacterDressMstModelRepository::Instance()->GetMstById(id))
      return CommonConst::GetThumbnailDressImagePath(dress->characterImg);
  } else if (type == "icon") {
    if (const auto icon = UserIconMstModelRepository::Instance()->GetMstById(id)) return icon->userIconImg;
  } else if (type == "symbol") {
    if (const auto symbol = SymbolMstModelRepository::Instance()->GetBySymbolMstId(id))
      return CommonConst::GetUserIconImagePath(ToText(symbol->rarity));
  } else if (type == "box") {
    if (const auto box = BoxMstModelRepository::Instance()->GetByBoxMstId(id))
      return Format("Asset/Image/Item/Icon/{0}.png", box->imgName);
  }
  return "";
}

// Compares calendar dates and not elapsed time: two moments a few minutes apart on either side of
// midnight are different days.
bool IsToday(DateTime time) { return time.Date() == ServerTimeUtility::Now().Date(); }

// The text must hold no space, since it is stored as one word of a list that is split at spaces.
std::string Today() { return ServerTimeUtility::Now().ToString("yyyy/MM/dd"); }

// The server's date of the grant asked, then the ids of its bonuses shown, apart by spaces; empty unless asked today.
std::vector<std::string> UnshownGrant() {
  std::vector<std::string> words = str::Split(Preferences::GetString(PrefStoreKey::LoginBonusUnshown), " ");
  if (words.front() != Today()) return {};
  // The date stays in front, so a grant asked today with nothing shown yet gives one word and not
  // an empty list. IsGrantUnshown relies on that difference.
  return words;
}

void StoreUnshownGrant(const std::vector<std::string>& words) {
  Preferences::SetString(PrefStoreKey::LoginBonusUnshown, str::Join(words, " "));
  // The call goes out before the frame ends, and an end of the process then must find the grant asked.
  Preferences::Save();
}

}  // namespace

void LoginBonusInfo::ResetHelpBox() {
  iHelpBoxAmount = 0;
  iBonusType = EnumLoginBonusType::Normal;
  strHelpBoxLabel.clear();
}

bool LoginBonusInfo::IsTodayDirectPresent() const {
  // The count starts at 1 and the index at 0, so day 3 reads entry 2. A count of 0 or one past the
  // list gives false before at() is reached. The lookup takes the list as holding one reward for
  // each day.
  return iLoginCount >= 1 && iLoginCount <= seq::Size(listRewardMst) &&
         listRewardMst.at(iLoginCount - 1)->presentType == "freeCoin";
}

bool LoginBonusLogic::isDisplayLoginBonus() {
  // One normal bonus updated today is enough for false. A bonus without progress counts as not
  // granted, and with no normal bonus at all the answer is true.
  return !seq::Any(
      LoginBonusMstModelRepository::Instance()->GetListByType(static_cast<int>(EnumLoginBonusType::Normal)),
      [](const auto& bonus) {
        const auto progress = LoginBonusDataModelRepository::Instance()->GetByLoginBonusMstId(bonus->loginBonusMstId);
        return progress && IsToday(progress->updatedTime);
      });
}

bool LoginBonusLogic::IsGrantUnshown() { return !UnshownGrant().empty(); }

void LoginBonusLogic::MarkGrantAsked() {
  // Replaces whatever was stored. If the client holds progress for bonuses 3 and 7 and only 3 was
  // updated today, the date and "3" are written, so IsShown(3) is true and IsShown(7) false. It
  // has to run before the answer's progress is taken in, or the new bonuses would count as shown
  // too.
  std::vector<std::string> words = {Today()};
  for (const auto& progress : LoginBonusDataModelRepository::Instance()->allRecordList()) {
    if (IsToday(progress->updatedTime)) words.push_back(ToText(progress->loginBonusMstId));
  }
  StoreUnshownGrant(words);
}

// Whole words are compared, so 1 does not match 12, and the date with its slashes cannot pass for
// an id. Without a grant asked today this is false.
bool LoginBonusLogic::IsShown(int loginBonusMstId) { return seq::Contains(UnshownGrant(), ToText(loginBonusMstId)); }

void LoginBonusLogic::MarkShown(int loginBonusMstId) {
  std::vector<std::string> words = UnshownGrant();
  // Without a grant asked today there is no list to add to, and an id already in it is not written
  // twice.
  if (words.empty() || seq::Contains(words, ToText(loginBonusMstId))) return;
  words.push_back(ToText(loginBonusMstId));
  StoreUnshownGrant(words);
}

void LoginBonusLogic::MarkGrantShown() {
  // Spares a save when there is nothing to delete.
  if (!Preferences::HasKey(PrefStoreKey::LoginBonusUnshown)) return;
  Preferences::DeleteKey(PrefStoreKey::LoginBonusUnshown);
  Preferences::Save();
}

void LoginBonusLogic::ReadAhead() {
  // Goes on if a grant of today still has bonuses to show, or if none has been granted yet.
  if (!IsGrantUnshown() && !isDisplayLoginBonus()) return;
  const Ref<ImageLoader> loader = ImageLoader::Instance();
  // In the order of their popups, as the bundles are read one after another.
  const auto bonuses = seq::SortedBy(LoginBonusMstModelRepository::Instance()->GetListByActive(),
                                     [](const auto& bonus) { return bonus->priority; });
  for (const auto& bonus : bonuses) {
    // Its character is drawn from the group as the popup opens, so each of the group is read. A character's skeleton
    // is set up for some frames after its bundle is in, while pictures are ready soon after theirs: it goes first.
    for (const auto& speaker :
         ShowCharaDetailMstModelRepository::Instance()->GetListByShowCode(bonus->characterGroupId)) {
      if (!speaker->character.empty()) RichSpineGenerator::ReadAhead(CharacterAsset(speaker->character));
    }
    std::vector<std::string> paths = {CommonConst::GetLoginBonusTitlePath(bonus->titleImg),
                                      CommonConst::GetLoginBonusBgPath(bonus->backgroundImg)};
    for (const auto& reward :
         LoginBonusRewardMstModelRepository::Instance()->GetListByLoginBonusMstId(bonus->loginBonusMstId))
      paths.push_back(ConvertItemInfo(*reward).strIconPath);
    for (const std::string& path : paths) {
      // No callback is needed, as the load just brings the picture in. Rewards without a picture
      // have an empty path and are passed over.
      if (!path.empty()) loader->SpriteGetAfterLoad(path, nullptr);
    }
  }
}

std::string LoginBonusLogic::CharacterAsset(const std::string& character) {
  // Replaces the last extension, or adds one where there is none: "a.b.json" becomes "a.b.asset"
  // and "a" becomes "a.asset".
  return std::filesystem::path(character).replace_extension(".asset").string();
}

LoginBonusLogic::ItemInfo LoginBonusLogic::ConvertItemInfo(const LoginBonusRewardMstRecord& reward) {
  ItemInfo info = {IconPath(reward.presentType, reward.objectId), reward.num, reward.dayCount};
  const auto card =
      reward.presentType == "card" ? CardMstModelRepository::Instance()->GetByCardId(reward.objectId) : nullptr;
  // Other kinds and unknown cards leave here with rare still at -1, the mark of a reward that is
  // not a card.
  if (!card) return info;
  // The picture is that of evolution level 0. If that row is missing the path stays empty, but
  // rarity and attribute are still filled in.
  if (const auto look = EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevel(card->serial, 0))
    info.strIconPath = CommonConst::GetThumbnailImagePath(look->image);
  info.rare = card->rarity;
  info.attribute = static_cast<Attribute>(card->attribute);
  return info;
}

}  // namespace Lumo
