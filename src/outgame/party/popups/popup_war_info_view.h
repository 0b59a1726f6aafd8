// The battle-info popup: each slot's stats with where they come from, and the effects of the party's memories.
#pragma once

#include <array>
#include <vector>

#include "engine/animation/tweener.h"
#include "engine/ui/controls.h"
#include "engine/ui/node.h"
#include "engine/ui/ui_scroll.h"
#include "outgame/music/popup_music_info_list_prefab.h"
#include "outgame/party/popups/party_popup_data.h"
#include "outgame/world_boss/world_boss_support_select_block_view.h"
#include "screen/widget/ticker.h"

namespace Lumo {

class PopupWarInfoListPrefab : public Component {
 public:
  using ClassData = WarInfoRowData;
  using SceneType = WarInfoRowData::SceneType;
  enum class EnumType { Leader, Member2, Member3, Member4, Friend };

  ui::Node Layout();
  void SetUI(const ClassData& data);
  // A friend's row without cards hides itself.
  void SetUIWarInfoTitle(int no, bool isFriend);
  void SetUISubDeckTitle(int no);
  void SetUITitle(EnumType type);
  // Beside the totals, the sources take turns.
  void SetActiveCounter(bool isActive);

 private:
  enum Source { Gear, Assist, Suppo, Music, Rule, kSourceCount };
  // One column of the six stats.
  struct Figures {
    void Show(const char* sign, int hp, int atk, int def, int spd, double ctr, double ctd) const;

    std::vector<Ref<UiText>> texts;
    Ref<TweenAlpha> tweenAlpha;
  };

  void SetUIIcons();
  void SetUIFigures();
  void SetUIMusicIcon();
  void ShowNextSource();

  Ref<UiText> textTitle, textMusicLv;
  std::vector<Ref<SceneObject>> transCover, objIconNullImage;
  Ref<UiImage> imageMusicIcon;
  Ref<SceneObject> objIconBgMusic;
  Ref<Ticker> ticker;
  Figures totals;
  std::array<Figures, kSourceCount> sources;
  std::vector<Source> turns;
  size_t turn = 0;
  ClassData classData;
};

class PopupWarInfoView : public Component {
 public:
  using ClassData = WarInfoData;

  ui::Node Layout();
  void SetUI(const ClassData& data);
  void SetUISubDeck(const ClassData& data, int start_no);
  // Only the world-boss party shows its support bonus.
  void SetUIAssistCard(const WorldBossSupportSelectBlockView::ClassData& data);
  void SetActiveWarChangeCounter(bool isActive);
  void SetActiveToggleMusic(bool isActive) { toggleMusic->SetActive(isActive); }
  // For a summary of memories alone, which has no status rows.
  void ShowMusicTab() { toggleMusic->SetOn(true); }
  void ResetScrollPosition() { scrollRect->SetHorizontalPosition(0); }

 private:
  void OnClickMusic(bool isOn);
  void MakeListMusic(const Ref<SceneObject>& list, const std::vector<PopupMusicInfoListPrefab::ClassData>& rows);

  std::vector<Ref<PopupWarInfoListPrefab>> listWarPrefab;
  ui::Node objMusicListPrefab;
  Ref<SceneObject> transUp, transAbnormal, transOther;
  Ref<UiToggle> toggleWar, toggleUp, toggleMusic;
  Ref<UiScroll> scrollRect;
  Ref<WorldBossSupportSelectBlockView> assistCardView;
};

}  // namespace Lumo
