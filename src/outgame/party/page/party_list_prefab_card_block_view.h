// One slot on a party page.
#pragma once

#include <string>
#include <vector>

#include "data/entity/party/deck_music_data.h"
#include "engine/ui/node.h"
#include "outgame/party/page/card_block_data.h"
#include "outgame/party/page/party_interface.h"
#include "outgame/party/page/slot_views.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

class PartyListPrefab;

class PartyListPrefabCardBlockView : public Component {
 public:
  using CardData = PartyCardData;
  using ClassCardBlockData = Lumo::ClassCardBlockData;

  // A passive effect without its size.
  struct DuplicateSkillData {
    // The defaulted comparison covers all seven fields, so two effects that differ just in
    // iBeforeConvert, say 0 and 1, do not count as equal.
    bool operator==(const DuplicateSkillData&) const = default;

    std::string iEffectType;
    int iTarget = 0;
    std::string iTargetAttribute;
    int iTargetTribe = 0;
    std::string iTargetBoss;
    int iTargetCharacter = 0;
    int iBeforeConvert = 0;
  };

  ui::Node Layout();
  void SetUI(const ClassCardBlockData& data);
  // Refers to the slot's own member, so a caller that needs the data beyond the life of the slot
  // must copy it.
  const ClassCardBlockData& GetData() const { return cardBlockData; }
  void SetActiveStatus(bool isActive);

  // The slot's label.
  void SetActiveLeader(bool isActive) { SetLabel(isActive, "Leader", true); }
  void SetActiveMember2(bool isActive) { SetActiveCardBlock(isActive, 2); }
  void SetActiveMember3(bool isActive) { SetActiveCardBlock(isActive, 3); }
  void SetActiveCardBlock(bool isActive, int no);
  void SetSetActiveSubCardBlock(bool isActive, int no);
  // The flag is turned round, because SetLabel takes whether the place is an own one:
  // SetActiveFriend(true) calls SetLabel(false, "", false), while SetActiveFriend(false) gives an
  // own place with an empty label that is not the leader's.
  void SetActiveFriend(bool isActive) { SetLabel(!isActive, "", false); }

  static std::vector<DuplicateSkillData> CreateDuplicateSkillDataList(int cardMstId);

  Ref<PartyListPrefab> ParentPartyListPrefab;

 private:
  void SetLabel(bool isOwn, const std::string& text, bool isLeader);
  void SetMemoryUI(const Shared<DeckMusicData>& music);
  void SetMagicItemsUI(const CardData& item1, const CardData& item2);
  static bool CheckMagicItemDuplicateEffect(const CardData& item1, const CardData& item2);
  // Empty where the place takes no such tap.
  Callback<> Tap(void (IPartyInterface::*handler)(IPartyInterface::Block));
  Callback<> LongTap(const CardData& place, void (IPartyInterface::*handler)(IPartyInterface::Block, bool));

  // Layout binds these through As(). objMemoryCover is the object that carries imageMemory, and
  // statusMemory the one that carries textMemoryLv, so switching either object shows or hides its
  // picture or text too.
  Ref<SceneObject> objIconLeader, imgLeader, objIconFriend, objMemoryCover, statusMemory;
  Ref<UiText> textLeader, textMemoryLv, textMemoryName;
  Ref<CharacterSlot> characterSlot;
  Ref<MagicItemSlot> magicItemSlot1, magicItemSlot2;
  Ref<UiImage> imageMemory;
  Ref<LongTapView> longTapMemory;
  ClassCardBlockData cardBlockData;
};

}  // namespace Lumo
