/*
 * Turns names and ids into the resource paths of pictures, movies, bundles and sounds. The methods
 * share no state: each puts its argument into a pattern or returns a fixed path, as a new string.
 * Nothing here opens a file or checks that one exists, so a wrong or empty name still yields a
 * path. Where the pattern ends in an extension the caller passes the bare name; where it does not,
 * the name must bring its own.
 */
#include "base/format.h"
#include "core/constants/common_const.h"

namespace Lumo {

// The id goes in without padding: 12 gives "Asset/Image/Item/Icon/12.png". The overload that takes
// a string leads to the card icons instead, so the argument's type decides the folder.
std::string CommonConst::GetThumbnailImagePath(int itemMstId) {
  return Format("Asset/Image/Item/Icon/{0}.png", itemMstId);
}
// Takes the same item id as the Icon folder: 12 gives "Asset/Image/Item/mini/12.png".
std::string CommonConst::GetMiniThumbnailImagePath(int itemMstId) {
  return Format("Asset/Image/Item/mini/{0}.png", itemMstId);
}
// Money, points and the help box have no item id here, so their paths are fixed. They share the
// Icon folder with the numbered items and can't clash with them, as their names aren't numbers.
std::string CommonConst::GetThumbnailVirtualMoneyImagePath() { return "Asset/Image/Item/Icon/Gold.png"; }
std::string CommonConst::GetThumbnailFriendPointImagePath() { return "Asset/Image/Item/Icon/Frend_Point.png"; }
std::string CommonConst::GetThumbnailFreeCoinImagePath() { return "Asset/Image/Item/Icon/Rare_Stone.png"; }
std::string CommonConst::GetRealMoneyImagePath() { return "Asset/Image/Item/Icon/Real_Money.png"; }
std::string CommonConst::GetThumbnailHelpBoxImagePath() { return "Asset/Image/Item/Icon/Help_Box.png"; }
// Reaches the item icons by name instead of id: "Help_Box" gives the same path as
// GetThumbnailHelpBoxImagePath.
std::string CommonConst::GetThumbnailSpecialImagePath(const std::string& imageName) {
  return Format("Asset/Image/Item/Icon/{0}.png", imageName);
}
// The small picture of a song; GetMusicJacketImagePath looks in the Jacket folder instead.
std::string CommonConst::GetThumbnailMusicImagePath(const std::string& fileName) {
  return Format("Asset/Image/Music/mini/{0}.png", fileName);
}
std::string CommonConst::GetThumbnailQuestChapterImagePath(const std::string& fileName) {
  return Format("Asset/Image/Quest/Chapter/{0}.png", fileName);
}
std::string CommonConst::GetThumbnailQuestBoardImagePath(const std::string& fileName) {
  return Format("Asset/Image/Quest/QuestBoard/{0}.png", fileName);
}
// Goes by the scene's id, whereas the detail picture below goes by a file name, so neither path
// can be worked out from the other.
std::string CommonConst::GetThumbnailQuestSceneImagePath(int sceneMstId) {
  return Format("Asset/Image/Quest/Snap/Icon/{0}.png", sceneMstId);
}
std::string CommonConst::GetThumbnailQuestSceneDetailImagePath(const std::string& fileName) {
  return Format("Asset/Image/Quest/Snap/Detail/{0}.png", fileName);
}
std::string CommonConst::GetThumbnailVoiceImagePath(const std::string& fileName) {
  return Format("Asset/Image/Voice/Icon/{0}.png", fileName);
}
// These pictures lie under Voice. GetCharacterDressImagePath reads another folder, under Music, so
// the two aren't interchangeable.
std::string CommonConst::GetThumbnailDressImagePath(const std::string& fileName) {
  return Format("Asset/Image/Voice/Dress/{0}.png", fileName);
}
std::string CommonConst::GetBackgroundImagePath(const std::string& fileName) {
  return Format("Asset/Image/BackGround/{0}.png", fileName);
}
// Banners lie directly in the Gacha folder; its subfolders Chara, Bg and StepUp belong to the
// three methods that follow.
std::string CommonConst::GetBannerImagePath(const std::string& imageName) {
  return Format("Asset/Image/Gacha/{0}.png", imageName);
}
std::string CommonConst::GetGachaCharaImagePath(const std::string& fileName) {
  return Format("Asset/Image/Gacha/Chara/{0}.png", fileName);
}
std::string CommonConst::GetGachaBgImagePath(const std::string& fileName) {
  return Format("Asset/Image/Gacha/Bg/{0}.png", fileName);
}
std::string CommonConst::GetGuaranteeImagePath(const std::string& imageName) {
  return Format("Asset/Image/Gacha/StepUp/{0}.png", imageName);
}
// No extension is added: "a.png" gives "Asset/Image/Card/Detail/a.png", while a bare "a" would
// stay without one. The Home, Icon and Clip variants below keep the same rule, so one full file
// name can serve the four folders.
std::string CommonConst::GetGearImagePath(const std::string& imageName) {
  return Format("Asset/Image/Card/Detail/{0}", imageName);
}
std::string CommonConst::GetHomeGearImagePath(const std::string& imageName) {
  return Format("Asset/Image/Card/Home/{0}", imageName);
}
// Picked over the item version when the argument is a string, even one made of digits: "12" leads
// to "Asset/Image/Card/Icon/12", not to an item.
std::string CommonConst::GetThumbnailImagePath(const std::string& imageName) {
  return Format("Asset/Image/Card/Icon/{0}", imageName);
}
std::string CommonConst::GetClipImagePath(const std::string& imageName) {
  return Format("Asset/Image/Card/Clip/{0}", imageName);
}
std::string CommonConst::GetSkillImagePath(const std::string& iconName) {
  return Format("Asset/Image/Skill/Icon/{0}.png", iconName);
}
// Same folder and pattern as GetSkillImagePath, so equal names mean the same picture and both
// kinds of icon have to share one set of names.
std::string CommonConst::GetSpecialAbilityIconPath(const std::string& iconName) {
  return Format("Asset/Image/Skill/Icon/{0}.png", iconName);
}
std::string CommonConst::GetMusicJacketImagePath(const std::string& fileName) {
  return Format("Asset/Image/Music/Jacket/{0}.png", fileName);
}
std::string CommonConst::GetMusicMoviePath(const std::string& fileName) {
  return Format("Asset/Movie/Music/{0}.usm", fileName);
}
std::string CommonConst::GetSkillMoviePath(const std::string& fileName) {
  return Format("Asset/Movie/Skill/{0}.usm", fileName);
}
// Read from the Sample/Texture tree, unlike the title, background and appeal pictures of the login
// bonus. The same id serves this path, the title and the background; the appeal picture has a name
// of its own.
std::string CommonConst::GetLoginBonusCharcterPath(const std::string& charcterId) {
  return Format("Sample/Texture/Character/{0}.png", charcterId);
}
std::string CommonConst::GetLoginBonusTitlePath(const std::string& charcterId) {
  return Format("Asset/Image/LoginBonus/Title/{0}.png", charcterId);
}
std::string CommonConst::GetLoginBonusBgPath(const std::string& charcterId) {
  return Format("Asset/Image/LoginBonus/Bg/{0}.png", charcterId);
}
std::string CommonConst::GetLoginBonusAppealPath(const std::string& imgName) {
  return Format("Asset/Image/LoginBonus/Appeal/{0}.png", imgName);
}
std::string CommonConst::GetUserIconImagePath(const std::string& imageName) {
  return Format("Asset/Image/UserIcon/{0}.png", imageName);
}
std::string CommonConst::GetHomeImagePath(const std::string& imageName) {
  return Format("Asset/Image/Home/{0}.png", imageName);
}
std::string CommonConst::GetReviewImagePath(const std::string& imageName) {
  return Format("Asset/Image/Review/{0}.png", imageName);
}
std::string CommonConst::GetGuideCharacterImagePath(const std::string& imageName) {
  return Format("Asset/Image/Common/GuideCharacter/{0}.png", imageName);
}
std::string CommonConst::GetTutorialImagePath(const std::string& imageName) {
  return Format("Asset/Image/Tutorial/{0}.png", imageName);
}
std::string CommonConst::GetRaidIconImagePath(const std::string& raidIconName) {
  return Format("Asset/Image/Enemy/Thum/{0}.png", raidIconName);
}
std::string CommonConst::GetCharacterDressImagePath(const std::string& imageName) {
  return Format("Asset/Image/Music/character/{0}.png", imageName);
}
std::string CommonConst::GetCharacterRoomBgImagePath(const std::string& imageName) {
  return Format("Asset/Image/Music/bg/{0}.png", imageName);
}
// D3 pads the number with zeros to three digits: 7 gives "Loading_Event007.png". A longer number
// keeps its digits.
std::string CommonConst::GetLoadingImagePath(int iNum) {
  return Format("Asset/Image/Loading/Loading_Event{0:D3}.png", iNum);
}
std::string CommonConst::GetArenaRankIconPath(const std::string& rankName) {
  return Format("Asset/Image/Arena/RankIcon/{0}.png", rankName);
}
// The file name repeats the kind before the id: 3 gives "formation_image_3.png" here and
// "formation_icon_3.png" in the icon folder below.
std::string CommonConst::GetFormationImagePath(int formationMstId) {
  return Format("Asset/Image/Formation/image/formation_image_{0}.png", formationMstId);
}
std::string CommonConst::GetFormationIconPath(int formationMstId) {
  return Format("Asset/Image/Formation/icon/formation_icon_{0}.png", formationMstId);
}
std::string CommonConst::GetCampaignMissionImagePath(const std::string& imageName) {
  return Format("Asset/Image/Mission/{0}.png", imageName);
}
std::string CommonConst::GetEventAppealImagePath(const std::string& fileName) {
  return Format("Asset/Image/Event/Appeal/{0}.png", fileName);
}
// Expects the extension in the name, as do the title and the thumbnail below. The thumbnail lies
// in another tree, Asset/Image.
std::string CommonConst::GetEventCGImagePath(const std::string& imageName) {
  return Format("Sample/Texture/BG/{0}", imageName);
}
std::string CommonConst::GetAdvTitleImagePath(const std::string& imageName) {
  return Format("Sample/Texture/Title/{0}", imageName);
}
std::string CommonConst::GetEventCGThumbImagePath(const std::string& imageName) {
  return Format("Asset/Image/EventCgThumb/{0}", imageName);
}
// The name is appended as it stands, so a subfolder or an extension has to be part of it.
std::string CommonConst::GetAssetBundlePath(const std::string& fileName) {
  return Format("Asset/Bundle/{0}", fileName);
}
// One slash is put between root and name, so a name that begins with a slash would double it. As
// with the effects and voices below, the extension is left to the caller.
std::string CommonConst::GetBgmPath(const std::string& fileName) { return Format("{0}/{1}", strBgmRootPath, fileName); }
std::string CommonConst::GetSePath(const std::string& fileName) { return Format("{0}/{1}", strSeRootPath, fileName); }
std::string CommonConst::GetVoicePath(const std::string& fileName) {
  return Format("{0}/{1}", strVoiceRootPath, fileName);
}

}  // namespace Lumo
