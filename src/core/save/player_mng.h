// The game's save entries: sort orders, last choices, "new" marks and the tutorial's state.
#pragma once

#include "core/save/local_save_data.h"
#include "core/singleton.h"
#include "data/save/save_entries.h"

namespace Lumo {

// Each entry loads itself when it is made. The two Temp entries start as copies, since they load the same keys.
struct PlayerSaveEntries {
  // Members are built in the order they stand here, and each reads its text from the preferences
  // in its constructor. A new entry needs a record type whose GetSaveDataKey gives a key that no
  // other record uses, or the two would overwrite each other's text.
  LocalSaveData<CommonFlagOption> CommonFlagOptionLsd;
  LocalSaveData<MusicSortOption> MusicSortOptionLsd;
  LocalSaveData<CardSortOption> CardSortOptionLsd;
  LocalSaveData<QuestFriendSortOption> QuestFriendOptionLsd;
  LocalSaveData<QuestFriendSortEventOption> QuestFriendEventOptionLsd;
  LocalSaveData<CardNewGetData> CardNewGetDataLsd;
  LocalSaveData<PictorialNewGetData> PictorialNewGetDataLsd;
  LocalSaveData<PictorialRareBreakNewGetData> PictorialRareBreakNewGetDataLsd;
  LocalSaveData<MusicNewGetData> MusicNewGetDataLsd;
  LocalSaveData<CardCommonSortOption> CardCommonSortLsd;
  LocalSaveData<QuestNewGetData> QuestNewGetDataLsd;
  LocalSaveData<FriendSortOption> FriendOptionLsd;
  LocalSaveData<QuestChapterSelectOption> QuestChapterSelectOptionLsd;
  LocalSaveData<QuestSceneSelectOption> QuestSceneSelectOptionLsd;
  LocalSaveData<QuestSideOption> QuestSideOptionLsd;
  LocalSaveData<MusicSelectOption> MusicSelectOptionLsd;
  LocalSaveData<PartySelectOption> PartySelectOptionLsd;
  LocalSaveData<HexaQuestPartySelectOption> HexaQuestPartySelectOptionLsd;
  LocalSaveData<PvpPartySelectOption> PvpPartySelectOptionLsd;
  LocalSaveData<ChallengeCupPartySelectOption> ChallengeCupPartySelectOptionLsd;
  LocalSaveData<LimitedArenaPartySelectOption> LimitedArenaPartySelectOptionLsd;
  // Shares its key with MusicSortOptionLsd but not its Value. A change here stays unseen by the
  // other entry until it is saved here and loaded there, and whichever of the two saves last
  // decides the stored text.
  LocalSaveData<MusicSortOption> TempMusicSortOptionLsd;
  // The same holds between this entry and MusicSelectOptionLsd.
  LocalSaveData<MusicSelectOption> TempMusicSelectOptionLsd;
  LocalSaveData<PresentSortOption> PresentOptionLsd;
  LocalSaveData<VoiceRoomData> VoiceRoomDataLsd;
  LocalSaveData<VoiceRoomTapCountData> VoiceRoomTapCountDataLsd;
  LocalSaveData<QuestAdvData> QuestAdvDataLsd;
  LocalSaveData<MovieChapterSelectOption> MovieChapterSelectOptionLsd;
  LocalSaveData<MovieSceneSelectOption> MovieSceneSelectOptionLsd;
  LocalSaveData<RadioChapterSelectOption> RadioChapterSelectOptionLsd;
  LocalSaveData<RadioSceneSelectOption> RadioSceneSelectOptionLsd;
  LocalSaveData<RaidResultDisplayedData> RaidResultDisplayedDataLsd;
  LocalSaveData<UserIconSortOption> UserIconOptionLsd;
  LocalSaveData<UserSymbolSortOption> UserSymbolOptionLsd;
  LocalSaveData<QuestChapterSkipOption> QuestChapterSkipOptionLsd;
  LocalSaveData<RaidFilterOption> RaidFilterOptionLsd;
  LocalSaveData<EventCGChapterSelectOption> EventCGChapterSelectOptionLsd;
  LocalSaveData<TreasureBoxOption> TreasureBoxOptionLsd;
  LocalSaveData<TopBackGroundOption> TopBackGroundOptionLsd;
  // RestoreSaveData writes this entry, the next one and QuestNewGetDataLsd from memory. An
  // Initialize between the wipe and that call would replace them with what the wiped preferences
  // give, and the kept values would be lost.
  LocalSaveData<TutorialStateOption> TutorialStateOptionLsd;
  LocalSaveData<MenuRestrictionData> MenuRestrictionDataLsd;
  LocalSaveData<AutoLapSaveData> AutoLapDataLsd;
};

// Keeping the entries in a base of their own lets Initialize assign them all at once and leave the
// component part alone.
class PlayerMng : public MbSingleton<PlayerMng>, public PlayerSaveEntries {
 public:
  PlayerMng();

  // Loads every entry anew.
  void Initialize();
  // Writes back the entries that outlive the online wipe.
  void RestoreSaveData();
};

}  // namespace Lumo
