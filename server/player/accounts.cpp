#include <algorithm>

#include "base/format.h"
#include "data/master/records/card.h"
#include "data/master/records/character.h"
#include "data/master/records/formation.h"
#include "data/player/records/pictorial_records.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/progress.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server {

namespace {

constexpr int NormalDeckCount = 10;
constexpr int NormalSlotCount = 3;
constexpr int VeteranLevel = 20;
constexpr int TutorialFinished = 2;

// The rows of a starting table that apply: the fresh ones for everybody, and a veteran's own.
template <class Record>
SharedList<Record> StartingRows(Player& player, bool isVeteran) {
  return seq::Where(player.Master<Record>(), [&](const auto& row) { return row->account == "fresh" || isVeteran; });
}

void SetUpProfile(Player& player, bool isVeteran) {
  UserDataRecord& user = *player.One<UserDataRecord>();
  user.userId = player.Id();
  user.name = isVeteran ? "灯守" : "旅人";
  user.playerId = ToText(100'000'000 + int64_t{user.userId});
  user.level = isVeteran ? VeteranLevel : 1;
  user.userIconMstId = user.symbolMstId = 1;
  user.maxCard = isVeteran ? 200 : 100;
  user.maxCardStock = 50;
  user.createdTime = user.updatedTime = player.Now();
  user.apLastUpdateTime = user.bpLastUpdateTime = user.fpLastUpdateTime = user.cpLastUpdateTime =
      user.epLastUpdateTime = player.Now();
  for (const Point point : {Point::Ap, Point::Bp, Point::Fp, Point::Cp, Point::Ep})
    Points::Add(player, point, Points::Maximum(player, point));
}

void SetUpTutorial(Player& player, bool isVeteran) {
  TutorialDataRecord& opening = *player.One<TutorialDataRecord>();
  opening.userId = player.Id();
  opening.tutorialStep = isVeteran ? "300" : "0";
  UserTutorialDataRecord& flags = *player.One<UserTutorialDataRecord>();
  flags.userId = player.Id();
  flags.createdTime = flags.updatedTime = player.Now();
  if (isVeteran)
    flags.questClear1_3 = flags.questClear1_10 = flags.questClear1_20 = flags.gearCardLimitBreak = TutorialFinished;
}

void SetUpFormations(Player& player) {
  for (const auto& formation : player.Master<FormationMstRecord>()) {
    const auto owned = AddRow<UserFormationDataRecord>(player);
    owned->userFormationDataId = player.NextId();
    owned->formationMstId = formation->formationMstId;
    owned->level = 1;
  }
}

void GiveOwnSongs(Player& player, int deckDataId) {
  for (const auto& position : CardsOf(player, deckDataId)) {
    const auto card = FindMaster(player, &CardMstRecord::cardMstId, position->cardMstId);
    const auto character =
        card ? FindMaster(player, &CharacterMstRecord::characterMstId, card->characterMstId) : nullptr;
    const auto song = character ? FindOwn(player, &MusicDataRecord::musicMstId, character->defaultMusicMstId) : nullptr;
    if (song)
      FindOwn(player, &DeckUnitDataRecord::deckUnitDataId, position->deckUnitDataId)->musicDataId = song->musicDataId;
  }
}

void SetUpCards(Player& player, bool isVeteran) {
  for (int page = 1; page <= NormalDeckCount; ++page) AddDeck(player, "normal", page, NormalSlotCount);
  const int firstDeck = player.One<UserDataRecord>()->mainDeckDataId =
      player.Rows<DeckDataRecord>().front()->deckDataId;
  for (const auto& row : StartingRows<StartingCardRecord>(player, isVeteran)) {
    const auto card = AddCard(player, row->cardMstId, row->level, row->evolutionLevel);
    if (row->slot != 0) PlaceCard(player, firstDeck, row->slot, row->position, card);
    if (row->expertLevel > 0 || row->voice1 != 0 || row->voice2 != 0) {
      const int serial = Require(FindMaster(player, &CardMstRecord::cardMstId, row->cardMstId))->serial;
      const auto bond = FindOrAdd(player, &PictorialExpertDataRecord::serial, serial);
      bond->expertLevel = std::max(bond->expertLevel, row->expertLevel);
      bond->voice1 = std::max(bond->voice1, row->voice1);
      bond->voice2 = std::max(bond->voice2, row->voice2);
    }
  }
  GiveOwnSongs(player, firstDeck);
}

}  // namespace

void SetUpAccount(Player& player, AccountKind kind) {
  const bool isVeteran = kind == AccountKind::Veteran;
  SetUpProfile(player, isVeteran);
  SetUpTutorial(player, isVeteran);
  SetUpFormations(player);
  ObtainedStuffs granted;
  for (const auto& gift : StartingRows<StartingGiftRecord>(player, isVeteran)) {
    const Reward reward{gift->presentType, gift->objectId, gift->num, "旅立ちの贈り物"};
    if (gift->inPresentBox) {
      SendPresent(player, reward);
    } else {
      Grant(player, reward, granted);
    }
  }
  SetUpCards(player, isVeteran);
  OpenReachableScenes(player);
  for (const auto& clear : StartingRows<StartingClearRecord>(player, isVeteran))
    ClearScene(player, clear->questSceneMstId).front()->isGetFirstClearReward = 1;
}

}  // namespace Lumo::Server
