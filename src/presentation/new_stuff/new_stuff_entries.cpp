// The four entry points, and how each kind of thing becomes an entry.
#include "base/format.h"
#include "base/seq.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_utility.h"
#include "data/entity/reward/reward_name.h"
#include "data/master/card_repositories.h"
#include "data/master/character_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/master/music_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/player/card_repositories.h"
#include "presentation/new_stuff/new_stuff_get_controller.h"
#include "resource/loader/image_loader.h"
#include "screen/card/card_icon_generator.h"
#include "screen/card/card_parts.h"
#include "screen/item/item_common_element_view.h"
#include "screen/item/item_icon_generator.h"
#include "screen/view_entity.h"

namespace Lumo {
namespace {

using Card = Shared<CardDetailParamEntity>;
using Entry = Shared<NewStuffGetParameters>;
using Holder = Ref<SceneObject>;
using OnEntry = Callback<void(const Entry&)>;
using GotStuff = NewStuffGetParameters::GotStuff;
using enum NewStuffGetParameters::CaptionVariation;

Entry MakeEntry(const NewStuffGetParameters& values) { return MakeShared<NewStuffGetParameters>(values); }

// The picture is made under `holder` and stays there until the controller moves it onto its stage.
// BuildCard calls this once the image is cached or loaded, and passes the flag by which it chose
// that image.
Ref<SceneObject> CardPicture(const Card& card, bool isIcon, const Holder& holder) {
  if (!isIcon) {
    const Ref<CardDetailView> view = Instantiate<CardDetailView>(ViewEntity::Instance()->objCardDetailPrefab, holder);
    view->SetUI({card});
    return view->Object();
  }
  const Ref<SceneObject> object = CardIconGenerator::GenerateCard(holder, ClassCardCommonData::Of(card));
  object->GetComponent<CardIconBaseView>()->SetActiveLv(false);
  object->GetComponent<CardIconBaseView>()->SetActiveLock(false);
  return object;
}

// Completes `entry` once the card's picture has arrived. A card held before is not new, and unlocks nothing again.
void BuildCard(const Card& card, const Entry& entry, const Holder& holder, const OnEntry& onBuilt, bool isNew = true) {
  // Callers must set Stuff beforehand, as it chooses both the image to load and the form of the
  // picture: a Zederir gets the small icon, anything else the full card.
  const bool isIcon = entry->Stuff == GotStuff::Zederir;
  entry->StuffObjectId = card->cardMstId;
  entry->IsNew = isNew;
  // BuildNewCard fills its message from the same lookup, so the story tag and the message window
  // appear together.
  entry->HasStory = isNew && !SideQuestMessage(card->cardMstId).empty();
  entry->HasDress = isNew && CharacterDressMstModelRepository::Instance()->IsDressUnlocker(card->cardMstId);
  // The image may arrive after the presentation has closed, so the callback is tied to the holder
  // it builds under. It captures copies because this function's parameters are gone by then.
  const Callback<> complete = holder->Guard([=] {
    entry->StuffImage = CardPicture(card, isIcon, holder);
    onBuilt(entry);
  });
  const std::string& path = isIcon ? card->cardIconImageName : card->cardDetailImageName;
  // With a cached image `onBuilt` runs before this function returns, so a caller must have its
  // state ready before it starts a build.
  if (ImageLoader::Instance()->IsCached(path)) return complete();
  // A failed load is reported as a null entry, which lets the controller move on or keep what it
  // shows.
  ImageLoader::Instance()->SpriteGetAfterLoad(path, complete, Unowned([onBuilt] { onBuilt(nullptr); }));
}

void BuildNewCard(int cardMstId, const Holder& holder, const OnEntry& onBuilt) {
  const Card card = NewCardPreview(cardMstId);
  if (!card) return onBuilt(nullptr);
  // Support cards are shown as Zederir, with an icon and their name in the summary line; other
  // types get the full card.
  const bool isMagicItem = card->type == CardType::support;
  BuildCard(card,
            MakeEntry({.Stuff = isMagicItem ? GotStuff::Zederir : GotStuff::Character,
                       .Caption = isMagicItem ? ZederirCardGet : VeltraneCardGet,
                       .Message = SideQuestMessage(cardMstId),
                       .ItemName = CardUtility::GetCardFullName(card)}),
            holder, onBuilt);
}

// The first-clear reward of a character already held: the stage's reward, as the draw shows a repeat, not new.
void BuildHeldCard(int cardMstId, const Holder& holder, const OnEntry& onBuilt) {
  const Card card = NewCardPreview(cardMstId);
  if (!card) return onBuilt(nullptr);
  BuildCard(
      card,
      MakeEntry(
          {.Stuff = GotStuff::Character, .Caption = QuestClearReward, .ItemName = CardUtility::GetCardFullName(card)}),
      holder, onBuilt, false);
}

// The reward itself is among the cards by now: a copy beside it, kept or in the reserve box, was held before.
bool IsHeldBefore(int cardMstId) {
  const auto isIt = [cardMstId](const auto& card) { return card->cardMstId == cardMstId; };
  // This holds only once the reward has been stored. With the new copy alone the sum is 1, so the
  // card is new; with another in the reserve box it is 1 + 1 = 2, so it was held.
  return seq::Count(CardDataModelRepository::Instance()->allRecordList(), isIt) +
             seq::Count(CardStockDataModelRepository::Instance()->allRecordList(), isIt) >
         1;
}

Entry ItemEntry(SummarizedNewStuffParameters item, NewStuffGetParameters::CaptionVariation caption,
                const Holder& holder) {
  // The count passed is 0 and the count label is switched off below; the amount reaches the screen
  // through NumAmount in the summary line instead.
  const Ref<SceneObject> icon =
      ItemIconGenerator::GenerateGeneralIcon(holder, ItemIconData::Of(EnumName(item.objectType), item.objectId, 0));
  if (!icon) return nullptr;
  if (const auto view = icon->GetComponent<ItemCommonElementView>()) {
    view->SetActiveMask(false);
    view->SetActiveCount(false);
  }
  return MakeEntry({.Stuff = GotStuff::Item,
                    .StuffObjectId = item.objectId,
                    .StuffImage = icon,
                    .Caption = caption,
                    .ItemName = RewardName(item.objectType, item.objectId),
                    .NumAmount = item.numAmount});
}

void BuildCupReward(SummarizedNewStuffParameters reward, const Holder& holder, const OnEntry& onBuilt) {
  if (reward.objectType != PresentType::card) return onBuilt(ItemEntry(reward, AccumulationReward, holder));
  const Card card = NewCardPreview(reward.objectId);
  if (!card) return onBuilt(nullptr);
  const std::string name = RewardName(reward.objectType, reward.objectId);
  // The summary line stays empty for Character, so the name and amount go into the message: 2 of a
  // card named A give "A x2 獲得！". Even a support card is a Character here and gets the full
  // picture.
  BuildCard(card,
            MakeEntry({.Stuff = GotStuff::Character,
                       .Caption = AccumulationReward,
                       .Message = Format("{0} x{1} 獲得！", name, reward.numAmount),
                       .ItemName = name,
                       .NumAmount = reward.numAmount}),
            holder, onBuilt);
}

Entry SongEntry(int musicMstId, bool isFirstClear, const Holder& holder) {
  const auto song = MusicMstModelRepository::Instance()->GetByMstId(musicMstId);
  if (!song) {
    Debug::LogErrorFormat("指定されたMusicMstId = {0} が見つかりませんでした", musicMstId);
    return nullptr;
  }
  const Ref<MusicIconView> icon = Instantiate<MusicIconView>(ViewEntity::Instance()->musicIconPrefab, holder);
  icon->SetUI({Format("Asset/Image/Music/mini/{0}.png", song->fileName)});
  return MakeEntry({.Stuff = GotStuff::Music,
                    .StuffObjectId = musicMstId,
                    .StuffImage = icon->Object(),
                    .Caption = isFirstClear ? QuestClearReward : MusicReward,
                    .ItemName = song->musicName});
}

}  // namespace

Shared<CardDetailParamEntity> NewCardPreview(int cardMstId) {
  // Each step can fail and passes null on: an id of 0 or less isn't looked up, a serial of 0 isn't
  // searched for, and the preview needs the row for evolution level 0 of its serial.
  const auto master = cardMstId > 0 ? CardMstModelRepository::Instance()->GetByCardId(cardMstId) : nullptr;
  const auto stage = master && master->serial != 0
                         ? EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevel(master->serial, 0)
                         : nullptr;
  return stage ? MakeShared<CardDetailParamEntity>(stage, master, 1) : nullptr;
}

std::string SideQuestMessage(int cardMstId) {
  const auto master = CardMstModelRepository::Instance()->GetByCardId(cardMstId);
  // The master record keeps its type as text, hence the comparison with the enumerator's name.
  // Serial 0 is left out before the scene search, so it can't match a scene.
  const bool isMagicItem = master && master->type == EnumName(CardType::support) && master->serial != 0;
  const auto scene =
      isMagicItem ? QuestSceneMstModelRepository::Instance()->GetByReleaseSerial(master->serial) : nullptr;
  return scene ? Localize("サイドクエスト「{0}」が開放されました。", scene->name) : "";
}

void NewStuffGetController::PlayNewCardGetAnimation(const std::vector<int>& cardMstIds, Callback<> onClose) {
  std::deque<Builder> builders;
  // Each builder keeps its own id and runs only when its turn comes, so later cards' images aren't
  // requested up front. An empty list calls `onClose` without a presentation.
  for (const int id : cardMstIds)
    builders.push_back(Unowned([id](const Holder& holder, OnEntry onBuilt) { BuildNewCard(id, holder, onBuilt); }));
  PlaySequence(std::move(builders), std::move(onClose));
}

void NewStuffGetController::PlayQuestFirstClearedAnimation(PresentType type, int objectId, int amount,
                                                           Callback<> onClose) {
  if (type != PresentType::freeCoin && type != PresentType::card && type != PresentType::item) return onClose();
  const auto card = type == PresentType::card ? CardMstModelRepository::Instance()->GetByCardId(objectId) : nullptr;
  // Cards with a character go to one of two card entries, and `amount` plays no part. A card
  // without one falls through to the item icon below, which needs an amount above zero.
  if (card && card->characterMstId > 0 && IsHeldBefore(objectId)) {
    return PlaySequence(
        {Unowned([objectId](const Holder& holder, OnEntry onBuilt) { BuildHeldCard(objectId, holder, onBuilt); })},
        std::move(onClose));
  }
  if (card && card->characterMstId > 0) return PlayNewCardGetAnimation({objectId}, std::move(onClose));
  if (amount <= 0) return onClose();
  const Builder build = Unowned([=](const Holder& holder, OnEntry onBuilt) {
    // This is the sole builder, so a null entry leaves the queue empty and the controller closes,
    // which still runs `onClose`.
    const Entry entry = ItemEntry({type, objectId, amount}, QuestClearReward, holder);
    if (!entry) Debug::LogErrorFormat("アイテムアイコンの生成に失敗しました. itemType={0}, id={1}", type, objectId);
    onBuilt(entry);
  });
  PlaySequence({build}, std::move(onClose));
}

// Unlike a missing card, a missing song ends the sequence.
void NewStuffGetController::PlayNewMusicGetAnimation(const std::vector<int>& musicMstIds, bool isFirstClear,
                                                     Callback<> onClose) {
  std::deque<Builder> builders;
  for (const int id : musicMstIds) {
    builders.push_back(Unowned([=](const Holder& holder, OnEntry onBuilt) {
      const Entry entry = SongEntry(id, isFirstClear, holder);
      // The builder knows only the holder, so it finds the presentation among the parents. Raising
      // OnClose runs the caller's callback and destroys the object, which drops the songs still
      // queued.
      entry ? onBuilt(entry) : holder->GetComponentInParent<NewStuffGetController>()->OnClose();
    }));
  }
  PlaySequence(std::move(builders), std::move(onClose));
}

void NewStuffGetController::PlayChallengeCupAchievedAnimation(const std::vector<SummarizedNewStuffParameters>& rewards,
                                                              Callback<> onClose) {
  std::deque<Builder> builders;
  for (const SummarizedNewStuffParameters& reward : rewards) {
    // The reward is copied into the builder, which can run after the caller's list has gone.
    builders.push_back(
        Unowned([reward](const Holder& holder, OnEntry onBuilt) { BuildCupReward(reward, holder, onBuilt); }));
  }
  PlaySequence(std::move(builders), std::move(onClose));
}

}  // namespace Lumo
