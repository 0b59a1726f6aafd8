/*
 * Runs the home screen's set-up from a server summary and leads into the arrival chain. BeforeInit
 * sends the requests early, and Initialize prepares the header and registers what follows the
 * set-up. GoOnWithSummary is the meeting point: it is called both when the answer arrives and when
 * the entry is over, and acts on whichever call comes last. It then fills the view through
 * ShowSummary and starts the first tutorial or the login bonuses. The summary state returns to
 * None afterwards, so that a later entry asks afresh.
 */
#include "outgame/home/home_controller.h"

#include "api/endpoints/home_api.h"
#include "api/retry_manager.h"
#include "api/server_time_utility.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/save/pref_store_key.h"
#include "data/entity/event/event_scene_mst_entity.h"
#include "data/entity/quest/campaign_entities.h"
#include "data/master/card_repositories.h"
#include "data/master/event_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/home_repositories.h"
#include "data/player/user_repositories.h"
#include "data/save/temp_data_manager.h"
#include "engine/ui/controls.h"
#include "outgame/home/banner_link_logic.h"
#include "outgame/home/home_view.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/loader/image_loader.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/restriction/menu_restriction_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_task_cleaner.h"

namespace Lumo {

namespace {

bool IsLocationEventOpen() { return LocationEventScheduleMstModelRepository::Instance()->IsLocationMissionOpen(); }

// A missing or unreadable viewed time falls back to the default DateTime, so on a device that has
// viewed nothing yet, a later time counts as new.
bool IsNewerThanViewed(DateTime time, PrefStoreKey viewed) {
  return time > DateTime::TryParse(Preferences::GetString(viewed)).value_or(DateTime());
}

bool HasUnreadNews(const HomeDataRes& summary) {
  return summary.Information &&
         IsNewerThanViewed(summary.Information->lastNoticeTime, PrefStoreKey::ViewedInformationTime);
}

// The leader of the main party.
std::vector<HomeViewCharaListPrefab::ClassUnitData> FeaturedUnits() {
  // Goes from the deck slot to the card, its master and its serial record. A gap anywhere in that
  // chain passes null along and ends in an empty list; otherwise there is exactly one entry.
  const int deckDataId = UserDataModelRepository::Instance()->GetUserData()->mainDeckDataId;
  const auto slot = DeckCardDataModelRepository::Instance()->GetDataByIndex(deckDataId, CommonConst::DECKINDEX_LEADER,
                                                                            CommonConst::CARDINDEX_GEAR);
  const auto card = slot ? CardDataModelRepository::Instance()->GetCardDataById(slot->cardDataId) : nullptr;
  const auto master = card ? CardMstModelRepository::Instance()->GetByCardId(card->cardMstId) : nullptr;
  const auto serial = master ? CardSerialMstModelRepository::Instance()->GetBySerial(master->serial) : nullptr;
  if (!serial) return {};
  return {{serial->cardSerialMstId, serial->showCode}};
}

bool IsQuestCampaign() {
  const auto boost = BeginnerBoostRepository::Instance()->GetData();
  // The highest boost level still counts: with a maximum of 10, a player at level 10 has the
  // campaign and one at level 11 needs an open quest campaign.
  if (boost && UserDataModelRepository::Instance()->GetUserData()->level <= boost->beginnerBoostMaxLevel) return true;
  return seq::Any(CampaignQuestMstModelRepository::Instance()->allRecordList(),
                  [](const auto& campaign) { return CampaignQuestMasterEntity(campaign).IsOpen(); });
}

std::vector<HomeViewBannerListPrefab::ClassBannerData> CurrentBanners(const HomeDataRes& summary) {
  const DateTime now = ServerTimeUtility::Now();
  std::vector<HomeViewBannerListPrefab::ClassBannerData> banners;
  for (const auto& banner : summary.Banner) {
    // Both ends of the period are included, unlike the appeals, whose close time is left out.
    if (banner->valid == 1 && banner->from <= now && now <= banner->to)
      banners.push_back({CommonConst::GetBannerImagePath(banner->img), banner->url});
  }
  return banners;
}

void HandOverGuildBadges(const HomeDataRes& summary) {
  // Without a badge status from the server, a default record stands in, so that badges from an
  // earlier visit are overwritten and do not linger.
  const HomeGuildRedBadgeDataRecord badges =
      summary.GuildRedBadgeStatus ? *summary.GuildRedBadgeStatus : HomeGuildRedBadgeDataRecord();
  const Ref<TempDataManager> shared = TempDataManager::Instance();
  // Set before the arena badge below, which reads it back: a reward to collect lights that badge
  // even if the server's own flag is off.
  shared->BattleArenaCanReceiveReward = summary.Arena && summary.Arena->isCanReceiveReward;
  shared->SetQuestBoardRedBadge(badges.questBoard);
  shared->SetUrgentQuestRedBadge(badges.urgentQuest);
  shared->SetLabyrinthExplorationRedBadge(badges.labyrinthExploration);
  shared->SetBattleArenaRedBadge(shared->BattleArenaCanReceiveReward || badges.battleArena);
}

// A free function that uses nothing of the controller, so it can run once the screen is gone. The
// header and the image loader are touched only if they still exist.
void CleanUpAfterLeaving() {
  if (HeaderFooterController::HasInstance()) {
    HeaderFooterController::Instance()->SetTickerActive(true);
    HeaderFooterController::Instance()->SetEpBpCpActive(false);
  }
  if (ImageLoader::HasInstance()) ImageLoader::Instance()->CancelAllLoading();
}

}  // namespace

void HomeController::BeforeInit() {
  BaseController::BeforeInit();
  // The answer may arrive before Initialize has run. It is then kept in summaryAnswer until the
  // set-up waits for it.
  AskForSummary();
  AskForLoginBonusEarly();
}

void HomeController::Initialize(const Shared<BaseInitialData>& data) {
  const Ref<HeaderFooterController> header = HeaderFooterController::Instance();
  header->SetPointActive("AP");
  header->SetUserIcon();
  header->SetUserSymbol();
  checkInMissionButton->SetActive(IsLocationEventOpen());
  menuRestriction->Initialize();
  homeData = data.As<HomeData>();
  BgmCallLogic::PlayBgmHome();
  // Entered again in place, the screen asks again.
  if (earlyBonus == EarlyBonus::None) AskForLoginBonusEarly();
  // The login bonuses start only if the first tutorial has nothing to play. This runs after a
  // failed summary too, so the player is not stuck on arrival.
  SetUI(Guard([this] {
    if (!tutorialFirstHome->PlayIfDue()) StartLoginBonusSequence();
  }));
  // Coming from the top page, the header and footer start hidden.
  if (homeData && homeData->IsFromTopPage) header->HeaderHooterActive(false);
  header->SetExplainText("冒険準備をして、ストーリーやバトルを楽しみましょう。");
  SceneTaskCleaner::Instance()->Add(&CleanUpAfterLeaving);
  CompleteContentTutorials();
}

void HomeController::AskForSummary() {
  summary = Summary::Asking;
  // State and answer are stored before going on, because GoOnWithSummary reads both.
  const auto settle = [this](Summary outcome, Shared<HomeDataRes> answer) {
    summary = outcome;
    summaryAnswer = std::move(answer);
    GoOnWithSummary();
  };
  HomeApi::GetHomeDataList(Guard([settle](const Shared<HomeDataRes>& res) { settle(Summary::Answered, res); }),
                           Guard([settle] { settle(Summary::Failed, nullptr); }),
                           RetryManager::ShowDefaultNetworkErrorWhile(Watch()));
}

void HomeController::SetUI(Callback<> onComplete) {
  // Stored before anything is asked, since GoOnWithSummary does nothing without it.
  onSummarySettled = std::move(onComplete);
  // On the first entry BeforeInit has already asked, and the state is no longer None. Only an
  // entry in place, after an earlier answer was used up, asks here.
  if (summary == Summary::None) AskForSummary();
  StartRoutine(GoOnAfterEntry());
}

// An answer already in goes on once the entry is over, at the frame's end: till then the loader holds the change of
// screen, and would refuse another that the arrival chain asks for (an appeal's).
Routine HomeController::GoOnAfterEntry() {
  co_await EndOfFrame();
  // From here on an answer may be used; one that came earlier is picked up by the call below.
  isSetUpWaiting = true;
  GoOnWithSummary();
}

// Once the set-up waits and the answer is in: each answer sets up the screen once.
void HomeController::GoOnWithSummary() {
  // Stops while either side is missing. A failed request counts as settled and passes.
  if (!isSetUpWaiting || !onSummarySettled || summary == Summary::Asking) return;
  isSetUpWaiting = false;
  // Callback, answer and state are taken out of the members before they are used. onComplete may
  // lead to another set-up, which must find the members cleared and not have its own values wiped
  // afterwards.
  const Callback<> onComplete = std::exchange(onSummarySettled, nullptr);
  const Shared<HomeDataRes> answer = std::exchange(summaryAnswer, nullptr);
  // After a failure the view is not filled, but the loading sign still goes away and the chain
  // still starts.
  if (std::exchange(summary, Summary::None) == Summary::Answered) ShowSummary(*answer);
  PopupManager::Instance()->SetActiveMiniLoading(false);
  onComplete();
}

// Information, Arena and GuildRedBadgeStatus may be missing from an answer. The other parts read
// here, such as Present and Gacha, are expected in every successful one.
void HomeController::ShowSummary(const HomeDataRes& summary) {
  HandOverGuildBadges(summary);
  isCharacterRoomOpen = summary.VoiceRoom->isOpen;
  // The news button is disabled while the home news popup is open and enabled again when it
  // closes. Each set-up replaces these two hooks.
  BannerLinkLogic::OnOpenHomeInfoPopup = Guard([this] { OnActiveInfoButton(false); });
  BannerLinkLogic::OnCloseHomeInfoPopup = Guard([this] { OnActiveInfoButton(true); });

  // Turns a master record into the view's data, with the click bound to this controller, which
  // receives the event's id.
  const auto toAppeal = [this](const Shared<EventSceneMstRecord>& row) {
    const EventSceneMstEntity event(row);
    return HomeEventAppealElement::Data{event.EventSceneMstId,
                                        CommonConst::GetEventAppealImagePath(event.ImageAppealName), event.PeriodTime,
                                        Method(this, &HomeController::OnClickEventScene)};
  };
  // The Unix epoch stands for no update. It has to be ruled out by itself, as it could otherwise
  // pass for newer than an empty viewed time.
  const DateTime gachaUpdated = summary.Gacha->indexUpdatedTime;
  homeView->SetUI({
      .iPresentNum = summary.Present->count,
      .iMissionNum = summary.Mission->count,
      .isInfoBadge = HasUnreadNews(summary),
      .isEnhanceUp = CampaignCardMergeMasterEntity::IsOpenCampaign(),
      .listBannerData = CurrentBanners(summary),
      .listUnitData = FeaturedUnits(),
      .listEventAppealData =
          seq::Select(EventSceneMstModelRepository::Instance()->GetListByOpenTime(ServerTimeUtility::Now()), toAppeal),
      .isGachaNew = gachaUpdated != CommonConst::UnixEpochTime() &&
                    IsNewerThanViewed(gachaUpdated, PrefStoreKey::ViewedGachaIndexTime),
      .isGachaDailyFreeDrawable = summary.Gacha->isDailyFreeDrawable,
      .isQuestCampaign = IsQuestCampaign(),
      .isPackPickup = summary.Shop->isPickupPack,
      .isTweetButton = summary.Twitter->isOpen,
  });
}

// Sends its own request and leaves the summary state alone, so the screen is not set up again.
// With no failure handler, the badges then stay as they are.
void HomeController::RefreshNewsBadge() {
  HomeApi::GetHomeDataList(Method(this, &HomeController::SetBadgeInfoNum), {},
                           RetryManager::ShowDefaultNetworkErrorWhile(Watch()));
}

// Asked once the arrival chain has run, after the day's login bonus: the first summary may have come before the bonus
// put its presents in the box, so the waiting counts are taken again with the news.
void HomeController::SetBadgeInfoNum(const Shared<HomeDataRes>& summary) {
  if (!summary) return;
  homeView->SetBadgeInfoActive(HasUnreadNews(*summary));
  homeView->SetWaitingCounts(summary->Present->count, summary->Mission->count);
}

void HomeController::OnActiveInfoButton(bool isInteractable) { buttonInfo->interactable = isInteractable; }

void HomeController::OpenInformationWebView(Callback<> onClose) {
  // The news is noted as viewed, and the phase set to the appeals, before the popup opens, so both
  // already hold when onClose runs.
  TempDataManager::Instance()->ViewedInformation = true;
  TempDataManager::Instance()->HomePreDisplayPhase = HomePhase::PhaseAppeal;
  // Must come before the popup is opened, or it would close that one as well.
  PopupManager::Instance()->CloseAllPopupViews();
  PopupManager::Instance()->OpenWebViewPopup(CommonConst::WebViewUrls::Information(), nullptr, std::move(onClose));
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

void HomeController::SceneOpenAnim() {
  BaseController::SceneOpenAnim();
  homeView->SceneOpenAnim();
}

// The scene change waits for the closing animation. Name and data are copied into the callback, as
// the arguments are gone by the time it runs.
void HomeController::Leave(std::string sceneName, Shared<BaseInitialData> data) {
  homeView->SceneCloseAnim();
  SceneCloseAnim(Unowned([sceneName, data] { SceneLoader::Instance()->StartAddScene(sceneName, data); }));
}

}  // namespace Lumo
