/*
 * Fills a column per slot with icons, figures and memory, and runs the cycle that shows in turn
 * where the totals come from. A column keeps its row in classData, which the later steps read, so
 * SetUI has to come before the title calls. When one source has faded out, ShowNextSource starts
 * the next in turns. PopupWarInfoView hands the rows to the columns, hides the spare ones and
 * rebuilds the three memory lists.
 */
#include "outgame/party/popups/popup_war_info_view.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "data/entity/party/deck_music_data.h"
#include "outgame/party/page/card_block_data.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/card/card_icon_generator.h"
#include "screen/format/format_utility.h"
#include "screen/show_picture.h"
#include "screen/view_entity.h"
#include "theme/palette.h"

namespace Lumo {

// Walks through texts in layout order, so six entries must exist. The last two are percentages
// with one decimal: 12.34 with the sign + reads +12.3%.
void PopupWarInfoListPrefab::Figures::Show(const char* sign, int hp, int atk, int def, int spd, double ctr,
                                           double ctd) const {
  auto text = texts.begin();
  for (const int value : {hp, atk, def, spd}) (*text++)->SetText(sign + FormatUtility::ToStringNumber(value));
  for (const double value : {ctr, ctd}) (*text++)->SetText(sign + ToText(value, "F1") + "%");
}

void PopupWarInfoListPrefab::SetUI(const ClassData& data) {
  classData = data;
  SetUIIcons();
  SetUIFigures();
  SetUIMusicIcon();
  // The list must start with Gear, which SetActiveCounter starts as turn 0, and must not be empty,
  // as ShowNextSource divides by its size. A world boss adds Assist after Gear; a challenge cup
  // adds Rule at the end.
  turns = {Gear, Suppo, Music};
  if (data.sceneType == SceneType::WorldBoss) turns = {Gear, Assist, Suppo, Music};
  if (data.sceneType == SceneType::ChallengeCup) turns.push_back(Rule);
  SetActiveCounter(true);
}

void PopupWarInfoListPrefab::SetUIIcons() {
  // Runs over the places, not the cards: a place without a card shows its empty picture. Old icons
  // are destroyed first, or a second SetUI would pile new ones on top.
  for (size_t i = 0; i < transCover.size(); ++i) {
    const bool isSet = i < classData.listCardData.size();
    objIconNullImage[i]->SetActive(!isSet);
    transCover[i]->DestroyChildren();
    if (isSet)
      CardIconGenerator::GenerateCard(transCover[i], classData.listCardData[i])
          ->GetComponent<CardIconBaseView>()
          ->SetActiveAll(false);
  }
}

void PopupWarInfoListPrefab::SetUIFigures() {
  const ClassData& row = classData;
  totals.Show("", row.iHp, row.iAtk, row.iDef, row.iSpd, row.fCtr, row.fCtd);
  sources[Gear].Show("", row.iHpGear, row.iAtkGear, row.iDefGear, row.iSpdGear, row.fCtrGear, row.fCtdGear);
  sources[Suppo].Show("+", row.iHpUpSuppo, row.iAtkUpSuppo, row.iDefUpSuppo, row.iSpdUpSuppo, row.fCtrUpSuppo,
                      row.fCtdUpSuppo);
  sources[Music].Show("+", row.iHpUpMusic, row.iAtkUpMusic, row.iDefUpMusic, row.iSpdUpMusic, row.fCtrUpMusic,
                      row.fCtdUpMusic);
  sources[Rule].Show("+", row.iHpUpRule, row.iAtkUpRule, row.iDefUpRule, row.iSpdUpRule, row.fCtrUpRule,
                     row.fCtdUpRule);
  // Replaces the CTD text just written by Show, this time without decimals: 12.3 reads +12%
  // instead of +12.3%.
  sources[Rule].texts.back()->SetText(Format("+{0:F0}%", row.fCtdUpRule));
  // Assisting cards bring ATK alone, which is entry 1; the other entries of this source are not
  // written.
  sources[Assist].texts.at(1)->SetText("+" + FormatUtility::ToStringNumber(row.iAtkUpAssist));
  // Only HP, ATK and DEF have bonus fields, so entries 0 to 2 are coloured and the other totals
  // keep their colour. Either kind of bonus is enough.
  const bool isRaised[] = {row.iHpBonus > 0 || row.iHpEventBonus > 0, row.iAtkBonus > 0 || row.iAtkEventBonus > 0,
                           row.iDefBonus > 0 || row.iDefEventBonus > 0};
  for (int i = 0; i < seq::Size(isRaised); ++i)
    totals.texts[i]->color = isRaised[i] ? ViewEntity::colorTotalValue : ViewEntity::colorBaseValue;
}

void PopupWarInfoListPrefab::SetUIMusicIcon() {
  const Shared<DeckMusicData>& music = classData.musicData;
  const bool isSet = music && !music->isMusicNull;
  objIconBgMusic->SetActive(!isSet);
  textMusicLv->SetText(isSet && music->musicLevel > 0 ? "Lv." + ToText(music->musicLevel) : "");
  ticker->SetUI(isSet ? music->musicName : "");
  // Clears the picture of the row shown before, which could otherwise remain when this one has no
  // memory.
  imageMusicIcon->SetSprite(nullptr);
  ShowPicture(imageMusicIcon,
              isSet && !music->fileName.empty() ? CommonConst::GetThumbnailMusicImagePath(music->fileName) : "");
}

void PopupWarInfoListPrefab::SetActiveCounter(bool isActive) {
  // Stops each fade, whichever was running. On a start they also go back to the beginning, where
  // the curve is 0, so the sources are invisible until Gear begins.
  for (const Figures& source : sources) {
    source.tweenAlpha->SetEnabled(false);
    if (isActive) source.tweenAlpha->ResetToBeginning();
  }
  turn = 0;
  if (isActive) sources[Gear].tweenAlpha->Restart();
}

void PopupWarInfoListPrefab::ShowNextSource() {
  // With Gear, Suppo and Music the turn goes 0, 1, 2 and back to 0.
  turn = (turn + 1) % turns.size();
  sources[turns[turn]].tweenAlpha->Restart();
}

void PopupWarInfoListPrefab::SetUIWarInfoTitle(int no, bool isFriend) {
  // Slots count from 0 here but from 1 in the title, so 1 becomes SlotOrdinal(2). A friend's
  // column is named as such whatever its number.
  textTitle->SetText(isFriend ? "FRIEND" : no == 0 ? "LEADER" : SlotOrdinal(no + 1));
  textTitle->color = isFriend ? Palette::Gold : Palette::White;
  // Reads the cards that SetUI stored. A friend's column without cards disappears altogether.
  if (isFriend && classData.listCardData.empty()) SetActive(false);
}

void PopupWarInfoListPrefab::SetUISubDeckTitle(int no) {
  textTitle->SetText(Format("Sub{0}", no));
  textTitle->color = Palette::White;
}

void PopupWarInfoListPrefab::SetUITitle(EnumType type) {
  // The enum value serves as the slot number, so the value for the leader has to be 0.
  SetUIWarInfoTitle(static_cast<int>(type), type == EnumType::Friend);
}

void PopupWarInfoView::SetUIAssistCard(const WorldBossSupportSelectBlockView::ClassData& data) {
  assistCardView->Object()->SetActive(true);
  assistCardView->SetUI(data);
}

void PopupWarInfoView::SetUI(const ClassData& data) {
  // Returns to the status tab, even if the popup was last left on the memories.
  toggleWar->SetOn(true);
  for (int i = 0; i < seq::Size(listWarPrefab); ++i) {
    const bool isShown = i < seq::Size(data.listWarData);
    listWarPrefab[i]->SetActive(isShown);
    if (!isShown) continue;
    listWarPrefab[i]->SetUI(data.listWarData[i]);
    listWarPrefab[i]->SetUIWarInfoTitle(i, data.listWarData[i].isFriend);
  }
  MakeListMusic(transUp, data.listMusicDataParamUp);
  MakeListMusic(transAbnormal, data.listMusicDataAbnormal);
  MakeListMusic(transOther, data.listMusicDataOther);
}

void PopupWarInfoView::MakeListMusic(const Ref<SceneObject>& list,
                                     const std::vector<PopupMusicInfoListPrefab::ClassData>& rows) {
  list->DestroyChildren();
  for (const auto& row : rows) Instantiate<PopupMusicInfoListPrefab>(objMusicListPrefab, list)->SetUI(row);
}

void PopupWarInfoView::SetUISubDeck(const ClassData& /*data*/, int start_no) {
  // Overwrites the titles given by SetUI, so it must come after it. With start_no 4, columns 4, 5
  // and 6 read Sub1, Sub2 and Sub3.
  for (int i = start_no; i < seq::Size(listWarPrefab); ++i) listWarPrefab[i]->SetUISubDeckTitle(i - start_no + 1);
}

void PopupWarInfoView::SetActiveWarChangeCounter(bool isActive) {
  for (const auto& row : listWarPrefab) {
    // Hidden columns are skipped, as they have no row whose sources could take turns.
    if (row->Object()->IsActiveSelf()) row->SetActiveCounter(isActive);
  }
}

void PopupWarInfoView::OnClickMusic(bool isOn) {
  // Opening the memories starts at the first inner tab each time; the call for switching off is
  // ignored.
  if (isOn) toggleUp->SetOn(true);
}

}  // namespace Lumo
