/*
 * Stores a small deck row by row, builds a party entity from it and checks what the entity makes
 * of gaps, edits, songs and a friend's cards. The fixture's constructor runs before each test and
 * lays down the masters, one owned card, the deck, its units and their positions. A test that
 * wants a damaged deck changes those rows first and calls Load afterwards, because Load hands the
 * stored deck to CreateDeckData at that moment. Later steps work on the returned entity, and the
 * repositories are read again to see what was left untouched.
 */
#include "data/entity/party/party_data_entity.h"
#include "data/master/records/character.h"
#include "data/master/records/music.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/records/friend_records.h"
#include "tests/support/player_data.h"

namespace Lumo {

namespace {

// Deck 1 has character card 10 as its leader and nothing else.
class Party : public PlayerDataTest {
 protected:
  Party() {
    // Master 1 is a gear card of character 3 and master 2 a support card without a character, so
    // the two types can be told apart when positions are filled.
    InstallMaster<CardMstRecord>(
        {{.cardMstId = 1, .type = "gear", .characterMstId = 3}, {.cardMstId = 2, .type = "support"}});
    Store<CardDataModelRepository>({{.cardDataId = 10, .cardMstId = 1}});
    Store<DeckDataModelRepository>({{.deckDataId = 1}});
    for (int slot = 1; slot <= 3; ++slot) {
      Store<DeckUnitDataModelRepository>({{.deckUnitDataId = slot, .deckDataId = 1, .deckIndex = slot}});
      // Nine positions are stored, and slot 1, index 1 alone gets card 10. The other eight hold
      // cardDataId 0, which stands for an empty position.
      for (int index = 1; index <= 3; ++index) SetPosition(slot, index, slot == 1 && index == 1 ? 10 : 0);
    }
  }

  static void SetPosition(int slot, int index, int64_t cardDataId) {
    // The key is built from the position: slot 2, index 1 gives 21 and slot 3, index 3 gives 33.
    // Storing a position a second time therefore uses the same key as before.
    Store<DeckCardDataModelRepository>({{.deckCardDataId = 10 * slot + index,
                                         .deckDataId = 1,
                                         .deckUnitDataId = slot,
                                         .deckIndex = slot,
                                         .cardIndex = index,
                                         .cardDataId = cardDataId}});
  }

  static PartyDataEntity Load() {
    PartyDataEntity party;
    party.CreateDeckData(1, DeckDataModelRepository::Instance()->GetByDeckDataId(1));
    return party;
  }
};

TEST_F(Party, AnIncompleteDeckOpensWithTheGapsEmptyAndLogged) {
  // Three different gaps are made: a position naming card 404, which has no row, a position whose
  // row 33 (slot 3, index 3) is gone, and a unit naming song 404, which is not stored either.
  SetPosition(2, 1, 404);
  DeckCardDataModelRepository::Instance()->Delete(33);
  Store<DeckUnitDataModelRepository>({{.deckUnitDataId = 1, .deckDataId = 1, .deckIndex = 1, .musicDataId = 404}});
  const PartyDataEntity party = Load();
  EXPECT_EQ(party.GetLeaderCharacterMstId(), 1);
  EXPECT_TRUE(party.GetMusicData(1)->IsMusicNull());
  EXPECT_FALSE(party.GetCardPartyEntity(2, 1)->IsSetCard());
  EXPECT_FALSE(party.GetCardPartyEntity(3, 3)->IsSetCard());
  // A superset match lets other errors be logged as well; it asks just that each gap is reported
  // with its own id or position.
  EXPECT_THAT(TakeLoggedErrors(),
              testing::IsSupersetOf({testing::HasSubstr("cardDataId:404"), testing::HasSubstr("musicDataId:404"),
                                     testing::HasSubstr("deckIndex:3, cardIndex:3")}));
}

TEST_F(Party, EditsNeverReachTheStoredRows) {
  const PartyDataEntity party = Load();
  const auto leader = party.GetCardPartyEntity(1, 1);
  // Both edits go through the entity, and the row for deck 1, slot 1, index 1 must still name card
  // 10 afterwards.
  party.getSlotDataByNo(1)->GenerateGearCardData(leader, 1, 1);
  leader->RemoveCardData();
  EXPECT_EQ(DeckCardDataModelRepository::Instance()->GetDataByIndex(1, 1, 1)->cardDataId, 10);

  // Deck 2 has no rows at all.
  party.getSlotDataByNo(1)->GenerateGearCardData(leader, 2, 0);
  EXPECT_NO_THROW(leader->RemoveCardData());
}

TEST_F(Party, ACharacterGetsItsOwnSongUnlessThePresentOneSuits) {
  InstallMaster<CharacterMstRecord>({{.characterMstId = 3, .defaultMusicMstId = 5}});
  InstallMaster<MusicMstRecord>({{.musicMstId = 5}, {.musicMstId = 6}});
  // Both songs are linked to character 3, so either suits; song 5 differs just in being the
  // character's default.
  InstallMaster<MusicCharacterMstRecord>(
      {{.musicMstId = 5, .characterMstId = 3}, {.musicMstId = 6, .characterMstId = 3}});
  Store<MusicDataModelRepository>({{.musicDataId = 50, .musicMstId = 5}, {.musicDataId = 60, .musicMstId = 6}});
  PartyDataEntity party = Load();
  // The unit has no song yet, so the default song 5 is looked up among the owned ones and gives
  // musicDataId 50.
  party.SetDefaultMusicData(3, 1, 1);
  EXPECT_EQ(party.GetMusicData(1)->musicId, 50);
  party.SetMusic(60, 1);
  // Song 60 is a copy of master 6, which is linked to character 3 too, so the same call now leaves
  // it in place instead of going back to 50.
  party.SetDefaultMusicData(3, 1, 1);
  EXPECT_EQ(party.GetMusicData(1)->musicId, 60);
}

TEST_F(Party, AFriendsCardsFindTheirPositionsInAnyOrder) {
  const auto card = [](int64_t id, int cardMstId) {
    return MakeShared<CardDataRecord>(CardDataRecord{.cardDataId = id, .cardMstId = cardMstId});
  };
  PartyDataEntity party = Load();
  // The cards arrive as support, gear, support. The gear card 22 moves to the first position, and
  // the supports 21 and 23 keep their order behind it.
  party.AddFriendCardData(MakeShared<QuestFriendListDataRecord>(
      QuestFriendListDataRecord{.cardList = {card(21, 2), card(22, 1), card(23, 2)}}));
  const auto slot = party.slotDataList.back();
  EXPECT_TRUE(slot->IsFriendData());
  EXPECT_THAT(
      seq::Select(slot->GetCardEntities(), [](const auto& position) { return position->cardDataRecord->cardDataId; }),
      testing::ElementsAre(22, 21, 23));
  // The friend record carries no song here, yet the slot still has music data, with level 1.
  EXPECT_EQ(slot->GetMusicData()->musicLevel, 1);
}

}  // namespace

}  // namespace Lumo
