// The numbers, names, asset paths and web addresses that nearly every feature shares.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/date_time.h"

namespace Lumo {

// Gathers the shared values in one struct: fixed ones as compile-time constants, and those that
// depend on settings or arguments as functions. Web addresses are built in layers, from the site
// root through RootUrl to a page, and for help topics on through Help and HelpRootUrl, so a change
// in a lower layer reaches everything above it. The enumeration is only declared here; that is
// enough, because a scoped enumeration has int as its underlying type unless told otherwise, so
// arrays and parameters of it can be declared without the card records.
enum class Attribute;

// Every field and function here is static, so callers go through the type and need no object. The
// text constants are const char* literals: == between two of them compares addresses, so one side
// has to be a std::string for the characters to be compared.
struct CommonConst {
  // Time and dates.
  static constexpr float AutoTransToResultWaitTime = 3.0f;
  static constexpr float WinVoiceEndDelayTime = 0.2f;
  // Multipliers picked by position: index 0 leaves the speed as it is, index 1 gives half as much
  // again, index 2 doubles it. Valid indexes are 0 to 2.
  static constexpr std::array<float, 3> SpeedUpRate = {1.0f, 1.5f, 2.0f};
  static constexpr const char* TIME_ZONE = "JST";
  // The same nine hours as TimeZoneOffset below, as text; the two have to change together. Japan
  // keeps no daylight saving time, so one fixed offset holds for the whole year.
  static constexpr const char* TIME_ZONE_OFFSET = "+09:00";
  static inline const TimeSpan TimeZoneOffset = TimeSpan::FromHours(9);
  // The default-constructed value stands for "no date". Compare with this constant before
  // formatting or subtracting a date that may be missing.
  static inline const DateTime NullDateTime{};
  // An ordinary date plays the part of "no end", so comparisons need no special case: any moment
  // before the last second of 2030 counts as earlier.
  static inline const DateTime UnlimitedTime{2030, 12, 31, 23, 59, 59};
  // With an offset of nine hours the result reads 1970-01-01 09:00, not 00:00. Subtract it only
  // from times that are local as well, or the difference is off by the offset.
  static DateTime UnixEpochTime();  // in local time
  static constexpr const char* TestVersion = "1.4.3";

  // Items, decks and slots.
  static constexpr int GACHA_TREASURE_BOX_ITEM_CATEGORY = 8;
  static constexpr int ITEM_OLD_QUEST_STORY_OPEN_TICKET = 163;
  static constexpr int ITEM_SP_OPEN_TICKET_MERG = 30;
  static constexpr int ITEM_SP_OPEN_TICKET_EVOL = 31;
  static constexpr int ITEM_TACTICAL_BOOK = 310;
  static constexpr int DECKTYPE_SLOT_NUM = 4;
  // Card positions within a deck slot count from 1: the gear first, then the two supports. A zero
  // matches none of them.
  static constexpr int CARDINDEX_GEAR = 1;
  static constexpr int CARDINDEX_SUPPORT1 = 2;
  static constexpr int CARDINDEX_SUPPORT2 = 3;
  // Positions 1 to 4 are consecutive and can be walked in a loop. DECKINDEX_FRIEND, at 99, lies
  // far outside that run, so such a loop does not reach it, and it must not be used as an offset
  // into an array of deck members.
  static constexpr int DECKINDEX_LEADER = 1;
  static constexpr int DECKINDEX_MEMBER1 = 2;
  static constexpr int DECKINDEX_MEMBER2 = 3;
  static constexpr int DECKINDEX_SUB_DATA = 4;
  static constexpr int DECKINDEX_FRIEND = 99;
  // The number of sets differs by kind of battle, from 3 here to 6 for hexa quests. Raid, PvP and
  // conditional quests share the value 5 but have their own names, so one can change without the
  // others.
  static constexpr int SET_SLOT_NUM = 3;
  static constexpr int SET_WORLD_BOSS_SLOT_NUM = 4;
  static constexpr int SET_RAID_SLOT_NUM = 5;
  static constexpr int SET_HEXA_QUEST_SLOT_NUM = 6;
  static constexpr int SET_PVP_SLOT_NUM = 5;
  static constexpr int SET_CONDITIONS_QUEST_NUM = 5;
  static constexpr int EVENT_SPECIAL_EFFECT_QUEST = 1;
  static constexpr int EVENT_SPECIAL_EFFECT_RAID = 2;

  // Points recover one at a time; a recovery on the spot costs RECOVERY_STONE paid stones.
  static constexpr int AP_RECOVER_SECOND = 300;
  // The interval above in minutes: 300 / 60 = 5. Each kind of point states its interval twice like
  // this, in seconds and in minutes, and both figures must be changed together. Unlike the other
  // kinds, AP has no maximum in this block.
  static constexpr float AP_RECOVER_MIN = 5.0f;
  static constexpr const char* AP_NAME = "冒険ポイント";
  static constexpr int AP_ITEM_ID = 1000;
  static constexpr int BP_RECOVER_SECOND = 1800;
  // 1800 / 60 = 30 minutes for a point, so going from 0 to BP_MAX takes 6 × 30 = 180 minutes. BP
  // is the one kind here without an item id.
  static constexpr float BP_RECOVER_MIN = 30.0f;
  static constexpr int BP_MAX = 6;
  static constexpr const char* BP_NAME = "闘技場ポイント";
  static constexpr int FP_RECOVER_SECOND = 3600;
  // 3600 / 60 = 60 minutes for a point, so a full recovery from 0 to FP_MAX takes six hours.
  static constexpr float FP_RECOVER_MIN = 60.0f;
  static constexpr int FP_MAX = 6;
  static constexpr const char* FP_NAME = "挑戦ポイント";
  static constexpr int FP_ITEM_ID = 1024;
  static constexpr int CP_RECOVER_SECOND = 10800;
  // 10800 / 60 = 180 minutes for a point, the slowest of the five kinds: from 0 to CP_MAX takes 5
  // × 3 = 15 hours.
  static constexpr float CP_RECOVER_MIN = 180.0f;
  static constexpr int CP_MAX = 5;
  static constexpr const char* CP_NAME = "討伐ポイント";
  static constexpr int CP_ITEM_ID = 1001;
  static constexpr int EP_RECOVER_SECOND = 180;
  // 180 / 60 = 3 minutes for a point. This is the fastest kind, yet with EP_MAX at 60 a full
  // recovery still takes 60 × 3 = 180 minutes.
  static constexpr float EP_RECOVER_MIN = 3.0f;
  static constexpr int EP_MAX = 60;
  static constexpr const char* EP_NAME = "EP";
  static constexpr int EP_ITEM_ID = 27;
  static constexpr int RECOVERY_STONE = 100;

  // Game terms, as shown.
  static constexpr const char* CHARACTER_NAME = "キャラクター";
  static constexpr const char* MAGIC_ITEM_NAME = "魔道具";
  static constexpr const char* PLAYER_ICON_NAME = "プレイヤーアイコン";
  static constexpr const char* QUEST_ARENA_NAME = "闘技クエスト";
  static constexpr const char* EX_ATTACK_NAME = "援技";
  static constexpr const char* EX_MEMBER_NAME = "支援メンバー";
  static constexpr const char* PURCHASE_ITEM_NAME = "zar";
  static constexpr const char* BUY_TEXT = "購入";
  static constexpr const char* EXCHANGE_TEXT = "交換";
  // Text and not a number: at the level cap there is no next level to count towards, so a dash
  // takes the place of the figure. Do not parse it.
  static constexpr const char* USER_LEVEL_UPPER_LIMIT_NEXT_EXP = "-";
  static constexpr const char* UPDATE_DATA_POPUP_TITLE = "データの更新";
  // This body and the next go with the same title and differ in their middle line: this one leads
  // the player to the title screen, the next asks for a restart of the app. Choose by what the
  // caller then does.
  static constexpr const char* UPDATE_DATA_POPUP_TO_TITLE_CONTENT =
      "ゲームデータの更新があります。\nタイトル画面に移動し、\nダウンロードを行ってください。";
  static constexpr const char* UPDATE_DATA_POPUP_TO_REBOOT_CONTENT =
      "ゲームデータの更新があります。\nアプリを再起動し、\nダウンロードを行ってください。";

  // Item ids and limits.
  static constexpr int ARENA_MEDAL_ITEM_ID = 1002;
  static constexpr int NORMAL_MEDAL_ITEM_ID = 1003;
  static constexpr int LIMIT_BREAK_ITEM_ID = 222;
  static constexpr int TRUE_EVOLUTION_MATERIAL_ITEM_ID = 25;
  static constexpr int ITEM_LIMIT_VIEW_DATE = 180;
  static constexpr int CARD_RARITY_MAX = 6;
  static constexpr int CARD_HIGH_RARITY = 5;
  static constexpr int CARD_MAX = 900;
  // Ten additions of STOCK_ADD_NUM to STOCK_DEFAULT_NUM reach this limit exactly: 50 + 10 × 100 =
  // 1050. If one of the three changes, check that the steps still end on the limit.
  static constexpr int STOCK_CARD_MAX = 1050;
  static constexpr int STOCK_ADD_NUM = 100;
  static constexpr int STOCK_DEFAULT_NUM = 50;
  // The largest nine-digit number fits a signed 32-bit int, whose limit is 2147483647. Two such
  // amounts can still be added, giving 1999999998, but a third would overflow, so longer sums need
  // 64 bits.
  static constexpr int ITEM_MAX = 999999999;
  static constexpr int VIRTUAL_MONEY_MAX = 999999999;
  // The same number as GACHA_TREASURE_BOX_ITEM_CATEGORY under a second name; a change to one has
  // to be made to the other if they are to stay equal.
  static constexpr int TREASURE_BOX_ITEM_CATEGORY = 8;
  static constexpr int SHOP_MULTI_BUY_MAX_CNT = 30;
  static constexpr int EVOLUTION_ITEM_MAX_COUNT_OF_ROW = 15;
  static constexpr int CARD_SELL_SELECT_MAX_COUNT_PER_ONCE = 30;
  static constexpr int HELP_BOX_ALLOW_DAY = 5;
  static constexpr const char* PRESENT_TYPE_SPECIAL = "special";

  // Arena, raid and event effects.
  static constexpr int PVP_OPEN_QUEST_ID = 201901;
  static constexpr const char* PVP_MOVIE_ADV_ID = "battle_arena_tutorial";
  static constexpr const char* WORLDBOSS_MOVIE_ADV_ID = "advent_battle_tutorial01";
  static constexpr int PVP_JOIN_LEVEL = 5;
  // The unit is in the name: 120 minutes are two hours. Other times in this struct are in seconds,
  // so convert before comparing, here to 7200.
  static constexpr int PVP_CONSECUTIVE_WIN_LIMIT_MINUTES = 120;
  static constexpr int RAID_CHALLENGE_MAX_COUNT = 3;
  // The two kinds of request start at 1, so a value left at zero means neither of them.
  static constexpr int RAID_REQUEST_RESCUE_ALL = 1;
  static constexpr int RAID_REQUEST_RESCUE_FRIEND = 2;
  // A numbering of its own: EVENT_SPECIAL_EFFECT_QUEST and EVENT_SPECIAL_EFFECT_RAID also use 1
  // and 2, but with other meanings, so the two sets must not be mixed in one comparison.
  static constexpr int EVENT_EFFECT_TYPE_ITEM = 1;
  static constexpr int EVENT_EFFECT_TYPE_DMG = 2;
  static constexpr int EVENT_EFFECT_TYPE_HP = 3;
  static constexpr int EVENT_EFFECT_TYPE_ATK = 4;
  static constexpr int EVENT_EFFECT_TYPE_DEF = 5;
  static constexpr int EVENT_EFFECT_FRIEND_MAX_COUNT = 70;
  // HP, ATK and DEF have both a number above and a text id here. SPD, CTR and CTD exist only as
  // text, while the item and damage effects exist only as numbers, so neither set can be converted
  // fully into the other.
  static constexpr const char* EVENT_EFFECT_TYPE_HP_STR_ID = "UP_HP_RATIO";
  static constexpr const char* EVENT_EFFECT_TYPE_ATK_STR_ID = "UP_ATK_RATIO";
  static constexpr const char* EVENT_EFFECT_TYPE_DEF_STR_ID = "UP_DEF_RATIO";
  static constexpr const char* EVENT_EFFECT_TYPE_SPD_STR_ID = "UP_SPD_RATIO";
  static constexpr const char* EVENT_EFFECT_TYPE_CTR_STR_ID = "UP_CTR_RATIO";
  static constexpr const char* EVENT_EFFECT_TYPE_CTD_STR_ID = "UP_CTD_RATIO";

  // Stores and links.
  static constexpr const char* STORE_NAME_IOS = "App Store";
  static constexpr const char* STORE_NAME_ANDROID = "Google Play Store";
  // The scheme is what opens the store's own app instead of a web page, here and in the Android
  // link below. Neither link works as an ordinary web address.
  static constexpr const char* STORE_URL_IOS = "itms-apps://store.example/app/id0";
  static constexpr const char* STORE_URL_ANDROID = "market://details?id=example.lumo";
  static std::string OFFICIAL_SITE_URL();
  static std::string OFFICIAL_TWITTER_URL();

  // Sorting, icons and tutorial states.
  static constexpr int CARD_ORDER_TYPE_DESC = 0;
  static constexpr int CARD_ORDER_TYPE_ASC = 1;
  static constexpr int USER_ICON_ORDER_TYPE_DESC = 0;
  static constexpr int USER_ICON_ORDER_TYPE_ASC = 1;
  static constexpr int USER_ICON_DEFAULT_MST_ID = 1;
  static constexpr int USER_SYMBOL_ORDER_TYPE_DESC = 0;
  static constexpr int USER_SYMBOL_ORDER_TYPE_ASC = 1;
  static constexpr int USER_SYMBOL_DEFAULT_MST_ID = 1;
  // Three states, not a yes or no: open is 1 and complete is 2, so a plain test for non-zero would
  // take both as the same. Compare with the named state.
  static constexpr int USER_TUTORIAL_CLOSE = 0;
  static constexpr int USER_TUTORIAL_OPEN = 1;
  static constexpr int USER_TUTORIAL_COMPLETE = 2;

  // Server and downloads.
  static constexpr int BACKGROUND_RETRY_NUM = 3;
  static constexpr int RESOURCES_EXPIRE_DATE = 30;
  static constexpr int SERVER_ERROR_CODE_UNJUST_DATA = 101;
  // A round decimal figure, below 10 × 1024 × 1024 = 10485760. It is unsigned: an int of -1
  // compared with it turns into 4294967295 and counts as larger, whereas an int64_t, as
  // GetPreDownLoadFileSize returns, keeps its sign.
  static constexpr uint32_t SHORT_TIME_OUT_FILESIZE = 10000000;
  static constexpr float LONG_TIMEOUT = 600.0f;
  static constexpr float SHORT_TIMEOUT = 15.0f;
  static constexpr int RESOURCE_DOWNLOAD_MULTIPLE_NUM = 3;
  // The two kinds are the digits "0" and "1" as text, so they have to be compared with text and
  // not with the integers 0 and 1.
  static constexpr const char* MAINTE_TEXT = "0";
  static constexpr const char* MAINTE_IMG = "1";

  // Scenes and lists.
  static constexpr std::array battleSceneList = {"QuestBattle",           "RaidBattle",   "QuestBattleTutorial",
                                                 "ArenaBattle",           "AdventBattle", "HexaQuestBattle",
                                                 "ConditionalQuestBattle"};
  // The length of the array is deduced from its entries, so a name can be added without touching a
  // count, and IsMusicScene takes it up by itself.
  static constexpr std::array musicSceneList = {"MusicBox", "VoiceRoom", "CharacterRoom", "DressRoom"};
  static constexpr std::array IGNORE_PICTORIAL_CHARACTER_SERIAL_LIST = {10000, 10001};
  // Only declared here, because the names of the enumeration's members are not known in this
  // header; the values are in the source file. A change in their number has to be made in both
  // places, and in the labels too.
  static const std::array<Attribute, 12> AllAttributes;

  // Insets of notched displays.
  static constexpr int IPHONE_X_LEFT = 88;
  static constexpr int IPHONE_X_BOTTOM = 42;
  // Negative, because it is an offset from the right edge towards the left. Both sides can then
  // simply be added: on a width of 1000 the usable range goes from 0 + 88 = 88 to 1000 - 88 = 912.
  static constexpr int IPHONE_X_RIGHT = -88;
  static constexpr int IPHONE_X_TOP = 0;
  static constexpr int IPHONE_X_SHOP_SCROLL_POSY = -224;

  // Folders.
  static constexpr const char* strEnemyIconPath = "Asset/Image/Enemy/Thum/";
  static constexpr const char* strBannerImagePath = "Asset/Image/Banner/";
  // The sound roots end without a slash, unlike the two image folders above, so whoever appends a
  // name has to put one in between.
  static constexpr const char* strBgmRootPath = "Asset/Sound/Bgm";
  static constexpr const char* strSeRootPath = "Asset/Sound/Se";
  static constexpr const char* strVoiceRootPath = "Asset/Sound/Voice";
  static constexpr const char* strSceneListPathAndName = "Assets/Resources/GameSetting/SceneList";
  // The same asset as above, without the leading "Assets/Resources/", for loading by a path
  // relative to the Resources folder. If the list moves, both have to follow.
  static constexpr const char* strSceneListPathUnderResources = "GameSetting/SceneList";

  // Values of stored flags. Mind that "off" is 1 in some of the pairs.
  static constexpr int iTutorialOff = 1;
  // Zero means that the tutorial is on, so a flag that was never set and reads as zero counts as
  // on.
  static constexpr int iTutorialOn = 0;
  static constexpr int iTutorialEnd = 1;
  static constexpr int iTutorialNotEnd = 0;
  // The other way round from iTutorialOn: here 1 is on. Use the names and do not carry a raw value
  // from one flag to the other.
  static constexpr int iTutorialPopUpOn = 1;
  static constexpr int iTutorialPopUpOff = 0;
  // Line drawing is on at 0, so a test for non-zero asks whether it is off.
  static constexpr int iLineRenderOff = 1;
  static constexpr int iLineRenderOn = 0;
  // Reads as "is empty": 1 means that nothing is cached and 0 that something is.
  static constexpr int iCacheisEmpty = 1;
  static constexpr int iCached = 0;
  static constexpr int iZederirCardSaveError = 1;
  static constexpr int iZederirCardSaveNoError = 0;
  static constexpr int iLowResolution = 1;
  static constexpr int iHighResolution = 0;
  // From here to the end of the list the usual sense holds: 0 is off or not yet viewed, 1 is on or
  // viewed.
  static constexpr int iAppealContentsNotView = 0;
  static constexpr int iAppealContentsFinishedView = 1;
  static constexpr int iOverrrideIPodMusicOff = 0;
  static constexpr int iOverrrideIPodMusicOn = 1;
  static constexpr int iAdvVoiceOff = 0;
  static constexpr int iAdvVoiceOn = 1;
  static constexpr int iOptionShowedCutinSkillSkipOff = 0;
  static constexpr int iOptionShowedCutinSkillSkipOn = 1;
  static constexpr int iOptionAllCutinSkillSkipOff = 0;
  static constexpr int iOptionAllCutinSkillSkipOn = 1;
  static constexpr int iOptionArenaSkillSkipOff = 0;
  static constexpr int iOptionArenaSkillSkipOn = 1;
  static constexpr int iOptionAdventBattleSkillSkipOff = 0;
  static constexpr int iOptionAdventBattleSkillSkipOn = 1;
  static constexpr int iAdvIsAutoBrPageOff = 0;
  static constexpr int iAdvIsAutoBrPageOn = 1;

  // Pages of the web site. Its root is a setting, so the addresses are computed.
  struct WebViewUrls {
    // The page functions below write this query out themselves, so changing the constant alone
    // does not change their addresses.
    static constexpr const char* IngameQuery = "?from=ingame";
    // Adds the slash that the page names rely on, so the site root in the settings has to come
    // without one; otherwise every address would contain a double slash.
    static std::string RootUrl() { return OFFICIAL_SITE_URL() + "/"; }
    static std::string DataForm() { return RootUrl() + "data-linkage"; }
    // Comes without a query, so that a caller can still append the rest of a path. Information
    // gives the same page complete with its query and must not be extended that way.
    static std::string InformationBase() { return RootUrl() + "information/"; }
    static std::string Information() { return RootUrl() + "information/?from=ingame"; }
    static std::string TermOfService() { return RootUrl() + "terms-of-service/?from=ingame"; }
    static std::string GemTermOfService() { return RootUrl() + "terms-of-service-gem/?from=ingame"; }
    // This page lies under "policy/", while PersonalBasicPolicy lies under "privacy/". The two are
    // easily confused, so go by the function and not by the folder.
    static std::string PrivacyPolicy() { return RootUrl() + "policy/?from=ingame"; }
    static std::string PersonalBasicPolicy() { return RootUrl() + "privacy/?from=ingame"; }
    static std::string License() { return RootUrl() + "copyright/?from=ingame"; }
    static std::string Credit() { return RootUrl() + "credit/?from=ingame"; }
    static std::string DeviceChangeGuide() { return RootUrl() + "change-guidelines/?from=ingame"; }
    static std::string WorldBossInformation() { return RootUrl() + "dungeon/?from=ingame"; }
    static std::string RaidBossInformation() { return RootUrl() + "raidboss/?from=ingame"; }
    static std::string EventPlayingInstruction() { return RootUrl() + "event_howtoplay/?from=ingame"; }
    static std::string EventInformation() { return RootUrl() + "event_news/?from=ingame"; }
    static std::string SpecialItemInformation() { return RootUrl() + "premiumpass/?from=ingame"; }
    static std::string ItemPackInformation() { return RootUrl() + "shop_inventory/?from=ingame"; }
    static std::string Help() { return RootUrl() + "help/?from=ingame"; }
    static std::string FAQ() { return RootUrl() + "faq/?from=ingame"; }
    static std::string SpecifiedCommercialTransactions() { return RootUrl() + "law-android/?from=ingame"; }

    // Help already contains the question mark, so further parameters join with "&". The text ends
    // in an open "help_target=", to which each function below adds one key: HelpSale ends in
    // "help/?from=ingame&debug_bar=off&help_target=sale". Nothing encodes the key, so it must
    // consist of characters that may stand in a query as they are.
    static std::string HelpRootUrl() { return Help() + "&debug_bar=off&help_target="; }
    static std::string HelpStory() { return HelpRootUrl() + "tips"; }
    static std::string HelpPartyOrganization() { return HelpRootUrl() + "partyorganization"; }
    static std::string HelpMainStory() { return HelpRootUrl() + "mainstory"; }
    // The key belongs to the web site and need not resemble the function's name: "tips-3" here,
    // "help2" for battles, "help5" for the advent guild. Renaming a function must leave its key
    // alone.
    static std::string HelpCharacterGrow() { return HelpRootUrl() + "tips-3"; }
    static std::string HelpEventStory() { return HelpRootUrl() + "eventstory"; }
    static std::string HelpReinforcement() { return HelpRootUrl() + "reinforcement"; }
    static std::string HelpCharacterStory() { return HelpRootUrl() + "characterstory"; }
    static std::string HelpAwakening() { return HelpRootUrl() + "awakening"; }
    static std::string HelpOriginalStory() { return HelpRootUrl() + "originalstory"; }
    static std::string HelpLimitBreak() { return HelpRootUrl() + "limitbreak"; }
    static std::string HelpTrainingStory() { return HelpRootUrl() + "trainingstory"; }
    static std::string HelpRarityUp() { return HelpRootUrl() + "rarityup"; }
    static std::string HelpBattle() { return HelpRootUrl() + "help2"; }
    static std::string HelpPossession() { return HelpRootUrl() + "possession"; }
    static std::string HelpAdventGuild() { return HelpRootUrl() + "help5"; }
    static std::string HelpSale() { return HelpRootUrl() + "sale"; }
    static std::string HelpEnhancedQuest() { return HelpRootUrl() + "enhancedquest"; }
    static std::string HelpCharacterProfile() { return HelpRootUrl() + "characterprofile"; }
    static std::string HelpUrgentQuest() { return HelpRootUrl() + "urgentquest"; }
    static std::string HelpMemory() { return HelpRootUrl() + "memory"; }
    static std::string HelpSearchQuest() { return HelpRootUrl() + "search"; }
    static std::string HelpPerformance() { return HelpRootUrl() + "performance"; }
    static std::string HelpArenaBattle() { return HelpRootUrl() + "arena"; }
    static std::string HelpPremiumPass() { return HelpRootUrl() + "helpbox"; }
    static std::string HelpAdventPrepare() { return HelpRootUrl() + "help4"; }
    static std::string HelpEventItem() { return HelpRootUrl() + "eventitem"; }
    static std::string HelpPlayerInfo() { return HelpRootUrl() + "playerinformation"; }
    static std::string HelpFriend() { return HelpRootUrl() + "friend"; }
  };

  // Read from the configuration on each call, so a switch of servers during the run takes effect
  // at once. Do not keep the result for later.
  static std::string GetApServerDomain();
  // Leading slashes of the path are dropped before one is put in, so "/user/login" and
  // "user/login" give the same address.
  static std::string GetApiUrl(const std::string& path);
  // Gives the Android link without asking for the platform.
  static std::string GetStoreUrl() { return STORE_URL_ANDROID; }
  static std::string GetBuyText(bool isExchange) { return isExchange ? EXCHANGE_TEXT : BUY_TEXT; }

  // Paths that begin "Asset/" are downloaded; those that begin "Sample/" are packaged.
  static std::string GetThumbnailImagePath(int itemMstId);
  static std::string GetMiniThumbnailImagePath(int itemMstId);
  static std::string GetThumbnailVirtualMoneyImagePath();
  static std::string GetThumbnailFriendPointImagePath();
  static std::string GetThumbnailFreeCoinImagePath();
  static std::string GetRealMoneyImagePath();
  static std::string GetThumbnailHelpBoxImagePath();
  static std::string GetThumbnailSpecialImagePath(const std::string& imageName);
  static std::string GetThumbnailMusicImagePath(const std::string& fileName);
  static std::string GetThumbnailQuestChapterImagePath(const std::string& fileName);
  static std::string GetThumbnailQuestBoardImagePath(const std::string& fileName);
  // Takes the scene's id, while its neighbours take a file name.
  static std::string GetThumbnailQuestSceneImagePath(int sceneMstId);
  static std::string GetThumbnailQuestSceneDetailImagePath(const std::string& fileName);
  static std::string GetThumbnailVoiceImagePath(const std::string& fileName);
  static std::string GetThumbnailDressImagePath(const std::string& fileName);
  static std::string GetBackgroundImagePath(const std::string& fileName);
  static std::string GetBannerImagePath(const std::string& imageName);
  static std::string GetGachaCharaImagePath(const std::string& fileName);
  static std::string GetGachaBgImagePath(const std::string& fileName);
  static std::string GetGuaranteeImagePath(const std::string& imageName);
  static std::string GetGearImagePath(const std::string& imageName);
  static std::string GetHomeGearImagePath(const std::string& imageName);
  // An overload of the version that takes an item id. The argument's type decides: the number 25
  // is looked up as an item, but the text "25" is taken as an image name.
  static std::string GetThumbnailImagePath(const std::string& imageName);
  static std::string GetClipImagePath(const std::string& imageName);
  static std::string GetSkillImagePath(const std::string& iconName);
  static std::string GetSpecialAbilityIconPath(const std::string& iconName);
  static std::string GetMusicJacketImagePath(const std::string& fileName);
  static std::string GetMusicMoviePath(const std::string& fileName);
  static std::string GetSkillMoviePath(const std::string& fileName);
  static std::string GetLoginBonusCharcterPath(const std::string& charcterId);
  static std::string GetLoginBonusTitlePath(const std::string& charcterId);
  static std::string GetLoginBonusBgPath(const std::string& charcterId);
  // Takes an image name, unlike the three login bonus functions above, which share one character
  // id.
  static std::string GetLoginBonusAppealPath(const std::string& imgName);
  static std::string GetUserIconImagePath(const std::string& imageName);
  static std::string GetHomeImagePath(const std::string& imageName);
  static std::string GetReviewImagePath(const std::string& imageName);
  static std::string GetGuideCharacterImagePath(const std::string& imageName);
  static std::string GetTutorialImagePath(const std::string& imageName);
  static std::string GetRaidIconImagePath(const std::string& raidIconName);
  static std::string GetCharacterDressImagePath(const std::string& imageName);
  static std::string GetCharacterRoomBgImagePath(const std::string& imageName);
  static std::string GetLoadingImagePath(int iNum);
  static std::string GetArenaRankIconPath(const std::string& rankName);
  static std::string GetFormationImagePath(int formationMstId);
  static std::string GetFormationIconPath(int formationMstId);
  static std::string GetCampaignMissionImagePath(const std::string& imageName);
  static std::string GetEventAppealImagePath(const std::string& fileName);
  static std::string GetEventCGImagePath(const std::string& imageName);
  static std::string GetAdvTitleImagePath(const std::string& imageName);
  static std::string GetEventCGThumbImagePath(const std::string& imageName);
  static std::string GetAssetBundlePath(const std::string& fileName);
  static std::string GetBgmPath(const std::string& fileName);
  static std::string GetSePath(const std::string& fileName);
  static std::string GetVoicePath(const std::string& fileName);

  // Casts to int and hands over to the overload below, so both give the same label for the same
  // attribute.
  static std::string GetAttributeString(Attribute attr);
  // Takes raw numbers, as they come from data. A number outside the enumeration does not fail but
  // gets the label of None.
  static std::string GetAttributeString(int attr);
  // Master tables hold attributes as numbers in text. Anything else gives AllRounder and false.
  static bool TryToAttribute(const std::string& attribute, Attribute& result);

  // Whole names are compared, which is why "QuestBattleTutorial" has its own entry beside
  // "QuestBattle". A new battle scene is not recognised until its exact name is in
  // battleSceneList.
  static bool IsBattleScene(const std::string& sceneName);
  static bool IsMusicScene(const std::string& sceneName);

  // A scenario names its music "folder/sheet,cue.ext".
  static std::string GetAdvCueSheetName(const std::string& musicPath);
  // Empty if the name has no comma. The sheet name is still given then: "folder/sheet.wav" yields
  // the sheet "folder/sheet" and no cue, so check for empty text before playing.
  static std::string GetAdvCueName(const std::string& musicPath);
};

}  // namespace Lumo
