// The debug card list's cells and its status panel: what a cell and the chosen card show, and the panel's buttons.
#include "outgame/card/debug/debug_card_all_data_controller.h"

#include "outgame/card/debug/debug_card_all_data_previews.h"

#include "base/enum_names.h"
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/master/card_repositories.h"
#include "engine/scene/host.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/card/card_icon_generator.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/show_picture.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {
namespace {

// A whole number of at least 1 in the field, or nothing.
std::optional<int> SearchedId(const UiTextField& field) {
  // "12" gives 12, while "0", "-3" and "abc" give nothing, and the two search handlers then make
  // no call to the controller.
  const std::optional<int> id = str::TryParseInt(field.Text());
  return id && *id >= 1 ? id : std::nullopt;
}

std::string Dashes(const std::string& text) { return text.empty() ? "--" : text; }

}  // namespace

// ---- the cells and the views

void DebugCardAllDataListPrefab::SetUI(const ClassData& record, DebugCardAllDataController& owner) {
  classData = record;
  controller = &owner;
  // The path has to be blanked before ShowCard is handed the same cardData, so that a card with
  // the Question status goes there without its picture.
  if (record.displayStatus == PictorialDisplayStatus::Question) classData.cardData->strCardPath = "";
  CardIconGenerator::ShowCard(cardBase, transCover, classData.cardData);
  cardBase->SetActiveLv(false);
  cardBase->SetActiveNew(classData.cardData->isNew);
  textNo->SetText("No." + ToText(classData.cardData->cardDetailParamEntity->cardNo));
  // A tap hands the controller the cell's whole object, a long tap only the card icon within it.
  longtap->actionClick = Guard([this] { controller->Select(Object()); });
  longtap->actionLogTap = Guard([this] { controller->LongtapIcon(cardBase); });
}

void DebugCardAllDataView::OnClickRareBreakToggle(bool isOn) { controller->OnClickRareBreak(isOn); }
// Sets the toggle without raising its change event, which would otherwise send the controller's
// own update back to it through OnClickRareBreak.
void DebugCardAllDataView::OnActiveRareBreak(bool isOn) { toggleRareBreak->SetOnSilently(isOn); }
void DebugCardAllDataStatusView::OnClickCaptureEvent() { eventCard->SetActiveCapture(true); }

void DebugCardAllDataView::SetUINum(int picCount, int allCardCount) {
  // Thousands are grouped and zero still shows a digit: 1234 of 5678 reads "1,234/5,678", and 0
  // reads "0".
  textNum->SetText(Format("{0:#,0}/{1:#,0}", picCount, allCardCount));
}

// The names go to the dropdown in the order of events, because CurrentEvent uses the dropdown's
// index on that list. Sorting or filtering only one of the two would pick the wrong event.
void DebugCardAllDataView::SetUIEventPullDown(const std::vector<ClassDataEvent>& list) {
  events = list;
  std::vector<std::string> names;
  for (const auto& event : events) names.push_back(event.strQuestName);
  eventDropdown->SetOptions(names);
}

std::optional<DebugCardAllDataView::ClassDataEvent> DebugCardAllDataView::CurrentEvent() const {
  const int index = eventDropdown->Value();
  // With three events the indexes 0 to 2 are valid; -1 or 3 gives nothing, as does any index while
  // the list is empty.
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

// Copies the record into shown first, because the picture methods called below and the button
// handlers later read it from there. cardData must be set, as it is dereferenced at once, whereas
// popupCardData may be null and the skill, avatar and voice rows are then left out.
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
  // A voice value of 0 hides its button, and so does a missing detail.
  objVoiceButton1->SetActive(detail && detail->voice1 != 0);
  objVoiceButton2->SetActive(detail && detail->voice2 != 0);
  textInfo->SetText(info);
  const auto& s = data.Status;
  // Each call takes nine numbers, three to a row in the order min, max, evo, to match the heading.
  // The first block ends in a line break so that SPD starts a row of its own.
  textNumbers->SetText(
      Format("        Min / Max / Evo\nHP   {0} / {1} / {2}\nATK  {3} / {4} / {5}\nDEF  {6} / {7} / {8}\n", s.iHpMin,
             s.iHpMax, s.iHpEvo, s.iAtkMin, s.iAtkMax, s.iAtkEvo, s.iDefMin, s.iDefMax, s.iDefEvo) +
      Format("SPD  {0} / {1} / {2}\nCRT  {3} / {4} / {5}\nCRD  {6} / {7} / {8}", s.iSpeedMin, s.iSpeedMax, s.iSpeedEvo,
             s.dCrtMin, s.dCrtMax, s.dCrtEvo, s.dCrdMin, s.dCrdMax, s.dCrdEvo));
  std::string notes;
  if (data.eventSpecialDataList) {
    for (const auto& row : *data.eventSpecialDataList) notes += row->note + "\n";
  }
  // The dashes cover both a list that is not set and a list without rows. A single row with an
  // empty note still adds a line break, so it does not count as empty.
  textBonus->SetText(notes.empty() ? "--------" : notes);
  const bool hasHome = !isSupport && !card.IsMaterialCard();
  textHomePath->SetText(hasHome ? CommonConst::GetHomeGearImagePath(data.strHomeImage) : "--");
  CardIconBig();
  CardIcon();
  CardHomeImage();
  if (detail) {
    eventCard->SetUI(card, *detail, data.eventSpecialDataList);
    avatar->SetCardIconAvater(card, *detail);
    // A support card passes an empty avatar name, in line with the dashes its avatar row shows
    // above.
    voice->SetUI(card, isSupport ? "" : detail->strAvaterName);
  }
}

// Clears the old picture first, or each card chosen would add another one. This method, CardIcon
// and CardHomeImage read shown without a check, so they may run only after SetUI has set it; the
// button handlers test it themselves.
void DebugCardAllDataStatusView::CardIconBig() {
  transCardIconBig->DestroyChildren();
  auto big = MakeShared<CardIconBaseBigView::ClassData>();
  big->Init(shown->cardData);
  CardIconGenerator::GenerateCardBig(transCardIconBig, big);
}

void DebugCardAllDataStatusView::CardIcon() {
  transCardIcon->DestroyChildren();
  const auto icon = CardIconGenerator::GenerateCard(transCardIcon, ClassCardCommonData::Of(shown->cardData));
  // The marks are hidden only if an icon was made and it carries the view; a null at either step
  // skips them.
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
  // Switched off before the load starts, so the last card's picture does not linger while the new
  // one is fetched. Doing it after ShowPicture could undo a callback that had already switched the
  // image on. A card without a home picture leaves it off.
  imageHome->SetEnabled(false);
  if (!hasHome) return ShowPicture(imageHome, "");
  ShowPicture(imageHome, CommonConst::GetHomeGearImagePath(shown->strHomeImage),
              Guard([this] { imageHome->SetEnabled(true); }));
}

// The card is built inside the popup's block before the popup opens, and the turn starts last,
// since it needs a frame for the layout to give the card its width.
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
  // Another tap during the wait clears transBigIconCover and the card with it, so the Ref is
  // tested again.
  if (!card) co_return;
  constexpr float kLength = 480;               // what the popup leaves of the 750-high layout
  constexpr float kDesignAspect = 1.7786667f;  // 1334 / 750
  // After the quarter turn the card's width runs up the screen, so the width, not the height, is
  // what gets fitted to kLength.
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

// Takes the string by value because the routine can outlive the call that started it, and a
// reference could then dangle while it waits for the sound manager.
Routine DebugCardAllDataStatusView::PlayBondVoice(int serial, std::string strPath) {
  co_await Until([] { return MdwSoundMng::Instance()->IsSetup; });
  // Comes before the lookup, so a serial without a record still stops the voice playing and starts
  // no other.
  MdwSoundMng::Instance()->StopVoice(0.5f);
  const auto row = CardSerialMstModelRepository::Instance()->GetBySerial(serial);
  // With the cueName "bond" and the strPath "2", the cue played is "bond_2".
  if (row) MdwSoundMng::Instance()->PlayVoice(row->cueSheetName, row->cueName + "_" + strPath);
}

// The count is tested before the selection, so if both are missing only the alert about the count
// appears. Past both tests, the card's cardMstId and the count go to the controller.
void DebugCardAllDataStatusView::GetPresentSupportCardDataList() {
  // A count that is no number counts as below 1.
  const int count = str::TryParseInt(inputPresentNum->Text()).value_or(0);
  if (count < 1) return AlertMessageManager::Instance()->Show("付与数は０以上");
  if (!shown) return AlertMessageManager::Instance()->Show("選択してください");
  controller->GetPresentSupportCardDataList(shown->cardData->cardMstId, count);
}

}  // namespace Lumo
