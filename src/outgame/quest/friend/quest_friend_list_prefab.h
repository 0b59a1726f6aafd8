// One helper: their character with its magic items, summed stats, skill and song. The follow offer shows one too.
#pragma once

#include <vector>

#include "outgame/quest/friend/quest_friend_data.h"

namespace Lumo {

class CardClipBaseView;
class ElementParts;
class FriendTypeParts;
class LongTapView;
class RarityParts;
class Ticker;
class UiButton;

class QuestFriendListPrefab : public Component {
 public:
  using ClassFriendData = QuestFriendData;
  using Action = Callback<void(const Shared<ClassFriendData>&)>;

  Action OnSelectAction;
  Action OnFavoriteAction;

  ui::Node Layout();
  void SetUI(const Shared<ClassFriendData>& data);
  void SetActiveEnableButton(bool isEnabled);
  const Shared<ClassFriendData>& GetData() const { return friendData; }

 private:
  // The character and the magic items beside it.
  static constexpr int kCardsShown = 3;

  ui::Node PlayerLayout();
  ui::Node StatsLayout();
  void MakeIcon();
  void SetUIStatus();
  void SetFriendParts(int status);
  void setFavoriteUI();
  void OnClick() { OnSelectAction(friendData); }
  void OnClickFavorite() { OnFavoriteAction(friendData); }

  Ref<UiButton> button;
  Ref<CardClipBaseView> objGearClip;
  Ref<RarityParts> rarityParts;
  Ref<ElementParts> elementParts;
  std::vector<Ref<CardIconBaseView>> listCardIcon;
  std::vector<Ref<LongTapView>> longTapView;
  Ref<UiText> textName, textLv, textDeckIndex, textHp, textAtk, textDef, textSpd, textPlayTime, textFriendP,
      textSkillName, textSkill;
  std::vector<Ref<UiText>> textHpStatus, textAtkStatus, textDefStatus;  // one a card
  Ref<UserSymbolView> userSymbolView;
  Ref<Ticker> tickerMusic;
  Ref<FriendTypeParts> friendTypeParts;
  Ref<EventEffectGroupParts> eventEffectGroupParts;
  Ref<SceneObject> objDeckIndex, objFavorite, objFavoriteLock, objFavoriteUnLock;
  Ref<SceneObject> objMusic;  // the memory's note and name, shown only with a memory
  Shared<ClassFriendData> friendData;
};

}  // namespace Lumo
