// The result of a draw: the cards, and then, one OK at a time, the player icons and items that came with them.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "api/records/gacha_records.h"
#include "engine/ui/node.h"
#include "screen/card/card_icon_base_view.h"

namespace Lumo {

class GachaController;
class LongTapView;
class UiGroup;

class GachaResultCardPrefab : public Component {
 public:
  struct ClassData {
    bool IsHighRarity() const;

    bool isDisconnection = false;  // It opened a side quest.
    bool isUnlockedDress = false;
    bool isInPresentBox = false;
    Shared<ClassCardCommonData> cardData;
  };

  // For a tap or a long tap. Whoever lists the cards sets it.
  Callback<void(const Ref<CardIconBaseView>&)> onShowDetail;

  ui::Node Layout();
  void SetUI(const ClassData& data);

 private:
  void OnClickIcon() { onShowDetail(cardIcon); }
  void SetActionLongTap();

  Ref<CardIconBaseView> cardIcon;
  Ref<LongTapView> longTap;
  Ref<SceneObject> objHighRarityEffect, objSubQuest, objDress, objInPresentBox;
};

class GachaResultLayout : public Component {
 public:
  ui::Node Layout();
  // One row while they fit; else all rows, the first ones being the longer.
  void SetObjects(const std::vector<Ref<SceneObject>>& icons);
  void DestoryResultIcons();

  static constexpr int maxLength = 6;

 private:
  std::vector<Ref<SceneObject>> layoutContainers;
};

class GachaResultView : public Component {
 public:
  Ref<GachaController> controller;

  ui::Node Layout();
  void SetUIList(const std::vector<GachaResultCardPrefab::ClassData>& rows, const Shared<ObtainedStuffs>& presentList,
                 const SharedList<GachaPresentMst>& gachaPresent, bool isInPresentBox);
  void SetActiveInteractable(bool interactable);
  // Turns the page, or after the last one hides the view.
  void OnClickOk();

 private:
  void LongtapIcon(const Ref<CardIconBaseView>& icon);
  void HideBlocks();
  void ShowUserIcon(const UserIconDataRecord& record);
  void ShowItem(const GachaPresentMst& bonus);
  // The frame holds one row of a few cards snugly, and anything more, or a page, at its whole size.
  void FitFrame(int icons, bool isInPresentBox);

  static constexpr Vec2 kWholeFrame = {1160, 500};
  Ref<UiGroup> group;
  Ref<SceneObject> objFrame;
  Ref<GachaResultLayout> resultLayout;
  Ref<SceneObject> objCardOverflowText;
  Ref<SceneObject> objUserIconBlock, objConversion, transConvertedItem, objItemBlock, transItem;
  Ref<UiImage> imageUserIcon;
  Ref<UiText> textUserIconNote, textItemNote, textTreasureBoxNote;
  std::deque<Callback<>> resultBlockQueue;
  std::string itemBlockNoteTextFormat;
};

}  // namespace Lumo
