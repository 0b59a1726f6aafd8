// Compact views that work straight on a party's positions. In them deck index 4 is the friend.
// One slot's stats. What its magic items add and what the memories add take turns beside them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/party/card_party_card_entity.h"
#include "data/entity/party/music_entity.h"
#include "engine/ui/controls.h"
#include "engine/ui/node.h"
#include "screen/scroll/list_scroll_view_loop.h"
#include "screen/scroll/scroll_loop_logic.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

class BattleDetailView : public Component {
 public:
  ui::Node Layout();
  void SetUI(const SharedList<CardPartyCardEntity>& entity, const SharedList<MusicEntity>& musicEntityList);
  void GetMusicEffect(const std::string& effect, double value);
  // True shows the magic items' totals.
  void SetChangeView(bool change);

 private:
  // HP, attack, defence, speed, critical rate, critical damage.
  using Stats = std::array<double, 6>;

  void OnFrame() override;
  void ShowCharacter(const CardPartyCardEntity& place, const SharedList<MusicEntity>& musicEntityList);

  std::vector<Ref<UiImage>> cardImages;  // by card index
  Ref<UiImage> gearCardLabelImage;
  Ref<UiText> gearCardLabelText;
  std::vector<Ref<UiText>> statTexts, bonusTexts, musicBonusTexts;
  Ref<SceneObject> SupportText, SongText;
  Stats musicPercent{};
  float timeleft = 0;
  bool F_ViewChange = false;
};

class BattleDetailPopupView : public Component {
 public:
  ui::Node Layout();
  void SetUI(const SharedList<CardPartyCardEntity>& entityList, const SharedList<MusicEntity>& musicEntityList);
  void SetClose() { SetActive(false); }

 private:
  Ref<SceneObject> contentsObj;
};

// One slot's three places, with a line that steps through nine of the character's values.
class DeckView : public Component {
 public:
  ui::Node Layout();
  void SetUI(const SharedList<CardPartyCardEntity>& cardList);
  void SetDeckChange(const CardPartyCardEntity& card);
  void SetViewChange();
  void SetFriend();

 private:
  struct Place {
    ui::Node Layout(float size);

    Ref<UiImage> bgImage, cardImage;
    Ref<LongTapView> longTapView;
  };

  void SetCheckList(const CardDetailParamEntity& card);

  std::array<Place, 3> places;
  Ref<UiImage> attributeImage;
  Ref<UiText> cardTypeText, changeViewText;
  std::vector<std::string> viewList;  // empty without a character
  size_t changeViewNo = 0;
};

class MusicEffectListView : public Component {
 public:
  static constexpr int LEVEL_MAX = 20;

  ui::Node Layout();
  void SetUI(const MusicEntity& music);

 private:
  Ref<UiText> levelText, skillNameText, effectNoteText;
};

// The memories' effects, one tab for each type.
class MusicEffectView : public Component {
 public:
  ui::Node Layout();
  void SetUI(const SharedList<MusicEntity>& musicData);
  void SelectedTabUI(int idx);
  void SetClose() { SetActive(false); }

 private:
  std::vector<Ref<UiToggle>> selectTab;
  Ref<ListScrollViewLoop> scrolLoop;
  ScrollLoopLogic<Shared<MusicEntity>> scrollLoopLogic;
  SharedList<MusicEntity> recordList;
};

}  // namespace Lumo
