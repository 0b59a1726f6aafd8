#include "outgame/card/debug/debug_card_all_data_controller.h"

#include "outgame/card/debug/debug_card_all_data_previews.h"

#include "api/endpoints/support_api.h"
#include "api/server_time_utility.h"
#include "base/enum_names.h"
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/lumo_shell.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_logic.h"
#include "data/master/card_repositories.h"
#include "data/master/event_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/master/raid_repositories.h"
#include "data/player/pictorial_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "engine/scene/host.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "outgame/card/card_detail_logic.h"
#include "outgame/card/card_icon_generator.h"
#include "outgame/card/list/card_sort_utility.h"
#include "resource/loader/image_loader.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scroll/list_scroll_view_loop.h"
#include "screen/show_picture.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {
namespace {

constexpr int kEventQuestType = 3;
constexpr char kRaid[] = "レイド";

void SetSpinner(bool isShown) { PopupManager::Instance()->SetActiveMiniLoading(isShown); }

// A whole number of at least 1 in the field, or nothing.
std::optional<int> SearchedId(const UiTextField& field) {
  const std::optional<int> id = str::TryParseInt(field.Text());
  return id && *id >= 1 ? id : std::nullopt;
}

std::string Dashes(const std::string& text) { return text.empty() ? "--" : text; }

}  // namespace

// ---- the screen

void DebugCardAllDataGenerateController::Initialize(const Shared<BaseInitialData>&) {
  // Before any answer has set the clock, every master row up to the end of 2030 counts as open.
  if (ServerTimeUtility::Mode == ServerTimeUtility::TimecopMode::None) {
    ServerTimeUtility::SetNow(DateTime(2030, 12, 31, 0, 0, 0, DateTimeKind::Local));
  }
  baseController->Initialize();
  baseController->CheckFinishInitData(Guard([] { SetSpinner(false); }));
  SceneOpenAnim();
}

// ---- the list

void DebugCardAllDataController::Initialize() {
  view->controller = this;
  view->statusView->controller = this;
  view->toggleRareBreak->onValueChanged.Add(
      view->Guard([view = view](bool isOn) { view->OnClickRareBreakToggle(isOn); }));
  CardBaseListController::Initialize();
  view->SetUINum(picCount, allCardCount);
  StartRoutine(ListRoutine());
}

CardBaseListController::Cards DebugCardAllDataController::CreateDataList() {
  const auto rows = EvolutionCardMstModelRepository::Instance()->allRecordList();
  allCardCount = seq::Size(rows);
  std::set<int> serials;
  for (const auto& record : PictorialDataModelRepository::Instance()->allRecordList()) serials.insert(record->serial);
  picCount = static_cast<int>(serials.size());
  std::map<int, Shared<CardMstRecord>> firstCardOfSerial;
  for (const auto& card : CardMstModelRepository::Instance()->GetListByLimitBreakLevel(0)) {
    firstCardOfSerial.emplace(card->serial, card);
  }
  pictorialDisplayStatusList.clear();
  Cards cards;
  for (const auto& row : rows) {
    const auto card = firstCardOfSerial.find(row->serial);
    if (card == firstCardOfSerial.end()) continue;
    const auto entity = CardDetailParamEntity::CreateUnowned(card->second->cardMstId, 1, row->evolutionLevel, 0);
    entity->evolutionCardMstId = row->evolutionCardMstId;
    entity->cardNo = row->number;
    pictorialDisplayStatusList[row->evolutionCardMstId] = PictorialDisplayStatus::Display;
    cards.push_back(entity);
  }
  return cards;
}

CardBaseListController::Cards DebugCardAllDataController::execSortAndFilter(const Cards& list) {
  return CardSortUtility::ExecMultiFilter(list, *PlayerMng::Instance()->CardSortOptionLsd.Value);
}

void DebugCardAllDataController::RemakeCardIconList() {
  CardBaseListController::RemakeCardIconList();
  StartRoutine(ListRoutine());
}

Routine DebugCardAllDataController::ListRoutine() {
  co_await NextFrame();
  co_await Until([] { return LumoShell::Instance()->IsReadyUserAccount(); });
  shownCards = myUnitModelList;
  Refresh();
  CheckEmptyCard();
  QueueIcons(0, numLoadInitially + numLoadToward);
  finishLoader = true;
  SetCampain();
}

void DebugCardAllDataController::CreateUnitCell(const Card& entity, const Ref<SceneObject>& obj, int, bool) {
  const auto found = pictorialDisplayStatusList.find(entity->evolutionCardMstId);
  DebugCardAllDataListPrefab::ClassData record{.cardData = ClassCardCommonData::Of(entity)};
  if (found != pictorialDisplayStatusList.end()) record.displayStatus = found->second;
  record.cardData->isNew = entity->newFlg;
  obj->GetComponent<DebugCardAllDataListPrefab>()->SetUI(record, *this);
}

void DebugCardAllDataController::QueueIcons(int from, int to) {
  const Cards& shown = shownCards;
  const int last = std::min(to, seq::Size(shown));
  for (int index = std::max(from, 0); index < last; ++index) {
    const Card& card = shown.at(static_cast<size_t>(index));
    const auto found = pictorialDisplayStatusList.find(card->evolutionCardMstId);
    if (found != pictorialDisplayStatusList.end() && found->second == PictorialDisplayStatus::Question) continue;
    const auto data = ClassCardCommonData::Of(card);
    if (!data->strCardPath.empty()) imageLoader->AddLoadingQueue(data->strCardPath);
  }
}

void DebugCardAllDataController::OnScrollUp(const Ref<SceneObject>& obj, const Card& model) {
  CardBaseListController::OnScrollUp(obj, model);
  const int first = scrolLoop->iOffPieceCounter;
  QueueIcons(first, first + numLoadInitially + numLoadToward);
}

void DebugCardAllDataController::OnScrollDown(const Ref<SceneObject>& obj, const Card& model) {
  CardBaseListController::OnScrollDown(obj, model);
  const int first = scrolLoop->iOffPieceCounter;
  QueueIcons(std::max(first - numLoadToward + 1, 1), first + 1);
}

void DebugCardAllDataController::PopupOpenSort() {
  CardBaseListController::PopupOpenSort();
  OpenSortPopup();
}

// ---- searches: they show a part of the filtered list, which stays as it is, and leave the count alone

CardBaseListController::Cards DebugCardAllDataController::SearchIn(
    const std::function<bool(const CardDetailParamEntity&)>& test) const {
  return seq::Where(myUnitModelList, [&](const Card& card) { return test(*card); });
}

void DebugCardAllDataController::DebugRefresh(const Cards& list) {
  shownCards = list;
  scrolLoop->ResetScroll();
  scrollLoopLogic.ReInitData(list);
  size_t index = 0;
  for (const Ref<SceneObject>& cell : scrolLoop->GetObjList()) {
    cell->SetActive(index < list.size());
    if (index < list.size()) CreateUnitCell(list[index], cell, 0, false);
    ++index;
  }
  QueueIcons(0, numLoadInitially + numLoadToward);
}

void DebugCardAllDataController::OnClickSearchEvolutionCardMstId(int id) {
  DebugRefresh(SearchIn([id](const auto& card) { return card.evolutionCardMstId == id; }));
}

void DebugCardAllDataController::OnClickSearchCardMstId(int id) {
  DebugRefresh(SearchIn([id](const auto& card) { return card.cardMstId == id; }));
}

// An entry whose name holds "レイド" is taken for a raid, whatever it is.
void DebugCardAllDataController::OnClickSearchEventSpecialEffectMst(const DebugCardAllDataView::ClassDataEvent& event) {
  const bool isRaid = str::Contains(event.strQuestName, kRaid);
  const auto rows = EventSpecialEffectMstModelRepository::Instance()->GetListByEventTypeAndEventMstId(
      isRaid ? CommonConst::EVENT_SPECIAL_EFFECT_RAID : CommonConst::EVENT_SPECIAL_EFFECT_QUEST, event.iQuestMstId);
  std::set<int> cardIds;
  for (const auto& row : rows) cardIds.insert(row->cardMstId);
  DebugRefresh(SearchIn([&](const auto& card) { return cardIds.contains(card.cardMstId); }));
}

void DebugCardAllDataController::SetCampain() {
  std::vector<DebugCardAllDataView::ClassDataEvent> events;
  for (const auto& quest : QuestMstModelRepository::Instance()->allRecordList()) {
    if (quest->questType == kEventQuestType) events.push_back({quest->questMstId, quest->questType, quest->name});
  }
  for (const auto& raid : RaidMstModelRepository::Instance()->allRecordList()) {
    events.push_back({raid->raidMstId, 0, kRaid + ToText(raid->raidMstId)});
  }
  view->SetUIEventPullDown(events);
}

// ---- the card chosen

void DebugCardAllDataController::Select(const Ref<SceneObject>& cell) {
  view->selectedCell = cell;
  ShowSelected();
  view->toggleRareBreak->SetOnSilently(false);
  view->selectionMarker->SetParent(cell);
  view->selectionMarker->SetActive(true);
}

void DebugCardAllDataController::OnClickRareBreak(bool isOn) {
  if (!isOn) view->toggleRareBreak->SetOnSilently(false);
  ShowSelected();
}

void DebugCardAllDataController::ShowSelected() {
  const Ref<SceneObject> cell = view->selectedCell;
  if (!cell) return;
  Card card = cell->GetComponent<DebugCardAllDataListPrefab>()->GetData().cardData->cardDetailParamEntity;
  if (view->toggleRareBreak->IsOn() && card->type == CardType::gear) card = CardLogic::GetRareBreakMaxLevelData(card);
  DebugCardAllDataStatusView::ClassData record;
  record.cardData = card;
  record.popupCardData = CardDetailLogic::Instance()->GetCardDetailData(card, CardDetailRoute::RouteC);
  if (const auto event = view->CurrentEvent(); event && !str::Contains(event->strQuestName, kRaid)) {
    record.eventSpecialDataList =
        EventSpecialEffectMstModelRepository::Instance()->GetListByCardMstIdAndEventTypeAndEventMstId(
            card->cardMstId, CommonConst::EVENT_SPECIAL_EFFECT_QUEST, event->iQuestMstId);
  }
  auto& status = record.Status;
  status.iHpMin = card->baseHp;
  status.iHpMax = card->hp - card->superEvolutionHp - card->evoHp;
  status.iHpEvo = card->evoHp;
  status.iAtkMin = card->baseAttack;
  status.iAtkMax = card->attack - card->superEvolutionAttack - card->evoAttack;
  status.iAtkEvo = card->evoAttack;
  status.iDefMin = card->baseDefence;
  status.iDefMax = card->defence - card->superEvolutionDefence - card->evoDefence;
  status.iDefEvo = card->evoDefence;
  status.iSpeedMin = status.iSpeedMax = card->speed - card->superEvolutionSpeed - card->evoSpeed;
  status.iSpeedEvo = card->evoSpeed;
  status.dCrtMin = status.dCrtMax = card->criticalRate - card->evoCriticalRate - card->superEvolutionCriticalRate;
  status.dCrtEvo = card->evoCriticalRate;
  status.dCrdMin = status.dCrdMax =
      card->criticalRateDamage - card->evoCriticalRateDamage - card->superEvolutionCriticalRateDamage;
  status.dCrdEvo = card->evoCriticalRateDamage;
  const auto stage =
      EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevel(card->serial, card->evolutionLevel);
  record.strHomeImage = stage ? stage->image : "";
  view->SetCardData(record);
}

void DebugCardAllDataController::LongtapIcon(const Ref<CardIconBaseView>& icon) {
  OpenDetailFromIcon(icon, CardDetailRoute::RouteB, nullptr);
}

void DebugCardAllDataController::GetPresentSupportCardDataList(int iId, int iNum) {
  SetSpinner(true);
  Support::PresentApi::GetPresentSupportCardDataList(
      Guard([iId](const Shared<PresentSupportDataRes>&) {
        AlertMessageManager::Instance()->Show(Format("CardMstId = {0} をプレゼント BOX へ付与しました", iId));
        SetSpinner(false);
      }),
      Guard([](const Errors& errors) {
        std::string text;
        for (const auto& error : errors) text += (text.empty() ? "" : "\n") + error->reason;
        AlertMessageManager::Instance()->Show(text);
        SetSpinner(false);
      }),
      iId, iNum, 1);
}

// ---- the cells and the views

void DebugCardAllDataListPrefab::SetUI(const ClassData& record, DebugCardAllDataController& owner) {
  classData = record;
  controller = &owner;
  if (record.displayStatus == PictorialDisplayStatus::Question) classData.cardData->strCardPath = "";
  CardIconGenerator::ShowCard(cardBase, transCover, classData.cardData);
  cardBase->SetActiveLv(false);
  cardBase->SetActiveNew(classData.cardData->isNew);
  textNo->SetText("No." + ToText(classData.cardData->cardDetailParamEntity->cardNo));
  longtap->actionClick = Guard([this] { controller->Select(Object()); });
  longtap->actionLogTap = Guard([this] { controller->LongtapIcon(cardBase); });
}

void DebugCardAllDataView::OnClickRareBreakToggle(bool isOn) { controller->OnClickRareBreak(isOn); }
void DebugCardAllDataView::OnActiveRareBreak(bool isOn) { toggleRareBreak->SetOnSilently(isOn); }
void DebugCardAllDataStatusView::OnClickCaptureEvent() { eventCard->SetActiveCapture(true); }

void DebugCardAllDataView::SetUINum(int picCount, int allCardCount) {
  textNum->SetText(Format("{0:#,0}/{1:#,0}", picCount, allCardCount));
}

void DebugCardAllDataView::SetUIEventPullDown(const std::vector<ClassDataEvent>& list) {
  events = list;
  std::vector<std::string> names;
  for (const auto& event : events) names.push_back(event.strQuestName);
  eventDropdown->SetOptions(names);
}

std::optional<DebugCardAllDataView::ClassDataEvent> DebugCardAllDataView::CurrentEvent() const {
  const int index = eventDropdown->Value();
  if (index < 0 || index >= seq::Size(events)) return std::nullopt;
  return events[static_cast<size_t>(index)];
}

void DebugCardAllDataView::OnClickEventDorp() {
  if (const auto event = CurrentEvent()) controller->OnClickSearchEventSpecialEffectMst(*event);
}

void DebugCardAllDataView::OnClickSearchEvolutionCardMstId() {
  if (const auto id = SearchedId(*inputSearchEvolutionCardMstId)) controller->OnClickSearchEvolutionCardMstId(*id);
}

void DebugCardAllDataView::OnClickSearchCardMstId() {
  if (const auto id = SearchedId(*inputSearchCardMstId)) controller->OnClickSearchCardMstId(*id);
}

void DebugCardAllDataStatusView::SetUI(const ClassData& data) {
  shown = data;
  const CardDetailParamEntity& card = *data.cardData;
  const CardDetailData* detail = data.popupCardData.Get();
  const bool isSupport = card.type == CardType::support;
  std::string info = Format("evolutionCardMstId: {0}\ncardDataId: {1}\ncardMstId: {2}\n", card.evolutionCardMstId,
                            card.cardDataId, card.cardMstId);
  info += Format("icon: {0}\ndetail: {1}\nbig: {2}\n", card.cardIconImageName, card.cardDetailImageName,
                 card.cardDetailBigImageName);
  info += Format("type: {0}\nname: {1}\nskill: {2}\nserial: {3}\ncharacter: {4}\nseries: {5}\n", EnumName(card.type),
                 card.cardName, card.cardSkillName, card.serial, card.characterGenerationMstId, card.series);
  info += Format("evolution: {0}\nlimitBreakMax: {1}\nrarity: {2}\ncost: {3}\n", card.evolutionLevel,
                 detail ? detail->cardLevel : 0, card.rarity, card.cost);
  if (detail) {
    info += Format("skill1: {0} / {1}\nskill2: {2} / {3}\n", Dashes(detail->skillName1),
                   Dashes(detail->skillDescription1), Dashes(detail->skillName2), Dashes(detail->skillDescription2));
    info += Format("passive: {0}\nleader: {1}\navatar: {2}\nvoice: {3}\n", Dashes(detail->passiveSkillDescription),
                   Dashes(detail->leaderSkillDescription), isSupport ? "--" : Dashes(detail->strAvaterName),
                   Dashes(detail->voiceActor));
    // A card without a side-story picture has no side story to tell.
    const bool hasSideStory = !detail->strSideStoryPath.empty();
    info += Format("sideStory: {0} / {1}\n", hasSideStory ? Dashes(detail->sideStoryName) : "--",
                   hasSideStory ? Dashes(detail->sideStorySummaryText) : "--");
  }
  objVoiceButton1->SetActive(detail && detail->voice1 != 0);
  objVoiceButton2->SetActive(detail && detail->voice2 != 0);
  textInfo->SetText(info);
  const auto& s = data.Status;
  textNumbers->SetText(
      Format("        Min / Max / Evo\nHP   {0} / {1} / {2}\nATK  {3} / {4} / {5}\nDEF  {6} / {7} / {8}\n", s.iHpMin,
             s.iHpMax, s.iHpEvo, s.iAtkMin, s.iAtkMax, s.iAtkEvo, s.iDefMin, s.iDefMax, s.iDefEvo) +
      Format("SPD  {0} / {1} / {2}\nCRT  {3} / {4} / {5}\nCRD  {6} / {7} / {8}", s.iSpeedMin, s.iSpeedMax, s.iSpeedEvo,
             s.dCrtMin, s.dCrtMax, s.dCrtEvo, s.dCrdMin, s.dCrdMax, s.dCrdEvo));
  std::string notes;
  if (data.eventSpecialDataList) {
    for (const auto& row : *data.eventSpecialDataList) notes += row->note + "\n";
  }
  textBonus->SetText(notes.empty() ? "--------" : notes);
  const bool hasHome = !isSupport && !card.IsMaterialCard();
  textHomePath->SetText(hasHome ? CommonConst::GetHomeGearImagePath(data.strHomeImage) : "--");
  CardIconBig();
  CardIcon();
  CardHomeImage();
  if (detail) {
    eventCard->SetUI(card, *detail, data.eventSpecialDataList);
    avatar->SetCardIconAvater(card, *detail);
    voice->SetUI(card, isSupport ? "" : detail->strAvaterName);
  }
}

void DebugCardAllDataStatusView::CardIconBig() {
  transCardIconBig->DestroyChildren();
  auto big = MakeShared<CardIconBaseBigView::ClassData>();
  big->Init(shown->cardData);
  CardIconGenerator::GenerateCardBig(transCardIconBig, big);
}

void DebugCardAllDataStatusView::CardIcon() {
  transCardIcon->DestroyChildren();
  const auto icon = CardIconGenerator::GenerateCard(transCardIcon, ClassCardCommonData::Of(shown->cardData));
  if (const auto view = icon ? icon->GetComponent<CardIconBaseView>() : nullptr) {
    view->SetActiveNew(false);
    view->SetActiveLv(false);
    view->SetActiveCover(false);
  }
}

// Support and material cards have no home picture.
void DebugCardAllDataStatusView::CardHomeImage() {
  const CardDetailParamEntity& card = *shown->cardData;
  const bool hasHome = card.type != CardType::support && !card.IsMaterialCard();
  imageHome->SetEnabled(false);
  if (!hasHome) return ShowPicture(imageHome, "");
  ShowPicture(imageHome, CommonConst::GetHomeGearImagePath(shown->strHomeImage),
              Guard([this] { imageHome->SetEnabled(true); }));
}

void DebugCardAllDataStatusView::OnClickCardDetail() {
  if (!shown) return;
  transBigIconCover->DestroyChildren();
  auto big = MakeShared<CardIconBaseBigView::ClassData>();
  big->Init(shown->cardData);
  const Ref<SceneObject> card = CardIconGenerator::GenerateCardBig(transBigIconCover, big);
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objBigIconBlock, "カード");
  if (card) StartRoutine(TurnBigCard(card));
}

// Once laid out, the card lies on its side and its length fills the height of the screen, whatever the screen's shape.
Routine DebugCardAllDataStatusView::TurnBigCard(Ref<SceneObject> card) {
  co_await NextFrame();
  if (!card) co_return;
  constexpr float kLength = 480;               // what the popup leaves of the 750-high layout
  constexpr float kDesignAspect = 1.7786667f;  // 1334 / 750
  const float width = card->Size().x;
  const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(Screen::Height(), 1));
  // A card with no width yet keeps its own size rather than being scaled by a division by zero.
  const float scale = width > 0 ? kLength / width * (kDesignAspect / aspect) : 1.0f;
  card->SetLocalRotation({0, 0, 90});
  card->SetLocalScale({scale, scale, 1});
}

void DebugCardAllDataStatusView::OnClickVoiceButton(const std::string& strPath) {
  if (shown) StartRoutine(PlayBondVoice(shown->cardData->serial, strPath));
}

Routine DebugCardAllDataStatusView::PlayBondVoice(int serial, std::string strPath) {
  co_await Until([] { return MdwSoundMng::Instance()->IsSetup; });
  MdwSoundMng::Instance()->StopVoice(0.5f);
  const auto row = CardSerialMstModelRepository::Instance()->GetBySerial(serial);
  if (row) MdwSoundMng::Instance()->PlayVoice(row->cueSheetName, row->cueName + "_" + strPath);
}

void DebugCardAllDataStatusView::GetPresentSupportCardDataList() {
  // A count that is no number counts as below 1.
  const int count = str::TryParseInt(inputPresentNum->Text()).value_or(0);
  if (count < 1) return AlertMessageManager::Instance()->Show("付与数は０以上");
  if (!shown) return AlertMessageManager::Instance()->Show("選択してください");
  controller->GetPresentSupportCardDataList(shown->cardData->cardMstId, count);
}

}  // namespace Lumo
