// One player of the follow list, the follower list or the search result: the main card with its support cards, the
// stats' totals, title, music, last activity, the relation mark and the buttons that the list allows.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/player/records/friend_records.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/header/user_symbol_utility.h"

namespace Lumo {

class CardClipBaseView;
class ElementParts;
class FriendTypeParts;
class LongTapView;
class RarityParts;
class Ticker;
class UiButton;
class UiImage;
struct MusicMstRecord;

class FriendElementView : public Component {
 public:
  enum class ListType { None, Follow, Follower, PlayerSearch };

  using MusicTable = std::map<int, Shared<MusicMstRecord>>;

  struct ClassFriendData {
    // A music id that names no row leaves the music empty.
    static Shared<ClassFriendData> Of(const FriendDataRecord& record, const MusicTable& musicMstList);
    static MusicTable AllMusic();

    Shared<CardDetailParamEntity> GetGear() const { return listCardParam.at(0); }
    SharedList<CardDetailParamEntity> GetZederirs() const {
      return {listCardParam.begin() + !listCardParam.empty(), listCardParam.end()};
    }

    std::string strName, strSkill, strMusicName;
    int userId = 0;
    int iDeckIndex = 0, iDeckDataId = 0;
    ClassSymbolData classSymbolData;
    int iLv = 0;
    int iHp = 0, iAtk = 0, iDef = 0, iHpPlus = 0, iAtkPlus = 0, iDefPlus = 0, iSpd = 0, iCardNo = 0;
    int iCardLevel = 0, iCardRarity = 0, iCardEvolutionLevel = 0, iCardlimitBreakLevel = 0;
    DateTime dateLastPlay;
    bool isFollow = false, isFollower = false, isFollowerMax = false, isFavorite = false;
    DateTime updatedTime;
    SharedList<CardDetailParamEntity> listCardParam;  // the main card first
    SharedList<CardSpecialAbilityDataRecord> specialAbilityDataList;
  };

  Callback<void(int)> OnRemoveFollowAction, OnFollowAction, OnRemoveFollowerAction;
  Callback<void(bool, int)> OnFavoriteAction;

  ui::Node Layout();
  void SetUI(const Shared<ClassFriendData>& data, ListType listType, bool followMax);
  void SetActiveStatus(bool isActive);
  // Sets the favourite mark, as a refused or failed change puts it back.
  void SetFavorite(bool favorite);
  int FriendUserId() const { return friendUserId; }
  const Shared<ClassFriendData>& GetData() const { return friendData; }

  void FollowButton();
  void RemoveFollowButton() { OnRemoveFollowAction(friendUserId); }
  void RemoveFollowerButton() { OnRemoveFollowerAction(friendUserId); }
  void OnClickFavorite();
  void OnClickGear() { OpenCardDetail(0); }
  void OnClickSupport(int slot) { OpenCardDetail(slot + 1); }
  void PlayConformSE();
  void setfollowIconUI(bool follow, bool follower, bool exchange);

 private:
  static constexpr int kSupportSlots = 2;

  void MakeIcons();
  void SetSupportCards();
  void SetUIStatus();
  void followIconView();
  void setFavoriteUI(bool isUsable);
  void followButtonsView(ListType listType);
  void OpenCardDetail(int index);

  Ref<UiText> userNameText, levelText, updatedTime, hpText, atkText, defText, spdText, textDeckIndex, followText;
  Ref<SceneObject> objDeckIndex;
  Ref<UserSymbolView> userSymbolView;
  Ref<RarityParts> rarityParts;
  Ref<ElementParts> elementParts;
  Ref<Ticker> tickerMusic;
  Ref<FriendTypeParts> friendTypeParts;
  Ref<SceneObject> followButton, followRemoveButton, followerRemoveButton;
  Ref<UiImage> followButtonImage;
  Ref<SceneObject> objFavorite, objFavoriteLock, objFavoriteUnLock;
  Ref<UiButton> favoriteButton;
  Color colorDisableFollow, colorNormalFollow;
  Ref<CardClipBaseView> gearClip;
  Ref<LongTapView> gearLongTap;
  std::vector<Ref<SceneObject>> objCardCover;
  std::vector<Ref<LongTapView>> zederirLongTaps;

  bool isFollow = false, isFollower = false;
  int friendUserId = 0;
  bool isFollowerMax = false, isFollowMax = false, isFavorite = false;
  Shared<ClassFriendData> friendData;
  std::vector<Ref<CardIconBaseView>> listCardIconBase;
  SharedList<CardIconBaseView::ClassCardCommonData> iconData;  // one a support card shown, for the status view's redraw
  bool isMaked = false;
};

}  // namespace Lumo
