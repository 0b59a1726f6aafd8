// Announces something just obtained, one entry a tap. Screens call one of the four entry points, each of which makes
// its own presentation and always ends in `onClose`.
#pragma once

#include <deque>

#include "base/enum_names.h"
#include "base/event.h"
#include "data/player/records/present_data_record.h"
#include "engine/ui/node.h"

namespace Lumo {

class Animator;
class CardDetailParamEntity;

struct NewStuffGetParameters {
  LUMO_NESTED_ENUM(GotStuff, Unknown, Character, Item, Music, Zederir);
  enum class CaptionVariation { QuestClearReward, VeltraneCardGet, ZederirCardGet, AccumulationReward, MusicReward };

  GotStuff Stuff = GotStuff::Unknown;
  int StuffObjectId = 0;
  Ref<SceneObject> StuffImage;
  bool ShowCaption = true;
  CaptionVariation Caption = CaptionVariation::QuestClearReward;
  bool ShowTouchScreen = true;
  bool IsNew = false, HasStory = false, HasDress = false;
  std::string Message;
  std::string ItemName;
  int NumAmount = 0;
};

struct SummarizedNewStuffParameters {
  PresentType objectType = PresentType::freeCoin;
  int objectId = 0;
  int numAmount = 0;
};

// A master card as it is when first obtained, or null.
Shared<CardDetailParamEntity> NewCardPreview(int cardMstId);
// The line about the side quest that a magic item opens, or the empty text.
std::string SideQuestMessage(int cardMstId);

class NewStuffGetController : public Component {
 public:
  static void PlayNewCardGetAnimation(const std::vector<int>& cardMstIds, Callback<> onClose = nullptr);
  // Shows gold, a card or an item; anything else ends at once.
  static void PlayQuestFirstClearedAnimation(PresentType type, int objectId, int amount, Callback<> onClose);
  static void PlayNewMusicGetAnimation(const std::vector<int>& musicMstIds, bool isFirstClear, Callback<> onClose);
  static void PlayChallengeCupAchievedAnimation(const std::vector<SummarizedNewStuffParameters>& rewards,
                                                Callback<> onClose);

  // Asked on a tap: true when a further entry is on its way. Without it, taps do nothing.
  Callback<bool()> OnNext;
  Event<> OnClose;

  ui::Node Layout();
  void Prepare(const Shared<NewStuffGetParameters>& parameters);
  void Play();
  void GoNext(const Shared<NewStuffGetParameters>& parameters);
  void OnTap();
  void OnPlayAcquisitionVoice();
  bool HasBeenPrepared() const { return hasBeenPrepared; }
  static std::string GetStateName(NewStuffGetParameters::GotStuff stuff) { return stateNamePrefix + EnumName(stuff); }
  static std::string GetStateLoopName(NewStuffGetParameters::GotStuff stuff) {
    return GetStateName(stuff) + stateNameLoopSuffix;
  }

 private:
  using Entry = Shared<NewStuffGetParameters>;
  // Makes one entry under `holder` and hands it, or null, to the callback.
  using Builder = Callback<void(const Ref<SceneObject>& holder, Callback<void(const Entry&)>)>;

  static constexpr const char* stateNamePrefix = "NewStuffGet.";
  static constexpr const char* stateNameLoopSuffix = "_loop";

  static Ref<NewStuffGetController> Create(Callback<> onClose);
  static void PlaySequence(std::deque<Builder> builders, Callback<> onClose);
  bool BuildNext();
  void OnBuilt(const Entry& entry);
  void ApplyVisibility();
  void StagePicture();

  Ref<SceneObject> captionContainer, touchScreenContainer, effectContainer, buildHolder;
  Ref<SceneObject> imageStage, overwrappedImageStage;
  Ref<SceneObject> iconsContainer, iconNew, iconScenario, iconDress, messageWindowContainer;
  Ref<UiText> captionText, messageWindowText, summaryText;
  Ref<Animator> stateMachine;

  std::deque<Builder> queue;
  Entry newStuffGetParameters;
  bool hasBeenPrepared = false;
  bool isPlayedVoice = false;
};

// Enlarges its object on a very wide screen.
class NewStuffGetiPhoneX : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace Lumo
