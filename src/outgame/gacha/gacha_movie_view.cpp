/*
 * Prepares and plays the movie of a draw and keeps the cards for the result. StartGetAssetBundle
 * loads the movie's template and settings. Prepare turns records into cards, loads their pictures
 * and cut-ins and builds movieParameters. StartGachaDirection plays the movie from these and ends
 * on a black screen, which FadeOut lifts. Reset drops what was loaded for one draw but leaves
 * resultCardDetailEntityList, so the cards can still be read after the movie.
 */
#include "outgame/gacha/gacha_movie_view.h"

#include "base/json.h"
#include "base/random.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/master/card_repositories.h"
#include "data/master/character_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/master/voice_repositories.h"
#include "data/player/records/card_records.h"
#include "engine/animation/tween.h"
#include "kits/media/asset_bundle.h"
#include "outgame/gacha/gacha_entity.h"
#include "outgame/gacha/gacha_logic.h"
#include "presentation/draw/gacha_movie_object_factory.h"
#include "presentation/draw/versatile_gacha_controller.h"
#include "resource/loader/asset_bundle_loader.h"
#include "resource/loader/image_loader.h"
#include "resource/sound/voice_room_manager.h"

namespace Lumo {

namespace {

using Card = GachaMovieView::Card;

constexpr auto kBundleKind = AssetBundleLoader::BundleDataType::Gacha;
constexpr int kMostLoadsInFlight = 2;

Routine LoadBundles(std::vector<std::string> names) {
  // The callback sets a local of this coroutine, so it is tied to here and ends with the
  // coroutine's frame.
  Lifetime here;
  bool isLoaded = false;
  AssetBundleLoader::Instance()->GetMultiBundle(std::move(names), here.Guard([&] { isLoaded = true; }), kBundleKind);
  co_await Until([&] { return isLoaded; });
}

// Null for a card in the present box that the master data lacks.
Card CardOf(const Shared<CardDataRecord>& record) {
  // Ids above zero belong to stored cards. The placeholders from GachaLogic have negative ids and
  // are built from master id and levels instead.
  const auto plain = record->cardDataId > 0 ? MakeShared<CardDetailParamEntity>(record)
                                            : CardDetailParamEntity::CreateDefault(record->cardMstId, record->level,
                                                                                   record->evolutionLevel);
  if (!plain) return nullptr;
  const Card card = MakeShared<GachaMovieView::GachaCardDetailParamEntity>(*plain);
  // Set again from the record, so a placeholder keeps its negative id in the result.
  card->cardDataId = record->cardDataId;
  card->IsMaterial = card->IsMaterialCard();
  return card;
}

std::string PictureOf(const Card& card) {
  // Materials are shown with their icon, other cards with the detail picture. The path is also the
  // key into pictures, so lookups have to go through this function.
  return card->IsMaterial ? card->cardIconImageName : card->cardDetailImageName;
}

bool HasOwnCutIn(const Card& card) { return !str::Trim(card->cardCutInName).empty(); }

bool UnlocksDress(const Card& card) {
  return CharacterDressMstModelRepository::Instance()->IsDressUnlocker(card->cardMstId);
}

// Empty when the card opens none.
std::string SideQuestOf(const Card& card) {
  const auto scene = QuestSceneMstModelRepository::Instance()->GetByReleaseSerial(card->serial);
  return scene ? scene->name : "";
}

bool IsPickUp(const GachaEntity& gacha, const Card& card) {
  // Compares serials, not master ids, so a card counts as a pick-up when it shares its serial with
  // a listed one under another id. Listed ids without a master record are ignored.
  return seq::Any(gacha.pickupCardMstIdList, [&](int cardMstId) {
    const auto master = CardMstModelRepository::Instance()->GetByCardId(cardMstId);
    return master && master->serial == card->serial;
  });
}

void AddVoice(ObtainedCardParameters& parameters, int voiceMstId) {
  // Ids below 1 mean that the card has no voice, which is no error; an id that the master lacks is
  // logged, and the card goes on without a voice.
  if (voiceMstId < 1) return;
  const auto voice = VoiceMstModelRepository::Instance()->GetMstById(voiceMstId);
  if (!voice)
    return Debug::LogErrorFormat("指定された CardMst.{0}:{1} に該当するVoiceMstが見つかりませんでした",
                                 "cutInVoiceMstId", voiceMstId);
  parameters.VoiceCueSheetName = voice->cueSheetName;
  parameters.VoiceCueName = voice->cueName;
  VoiceRoomManager::Instance()->AddDataByVoiceMstId(voiceMstId);
}

}  // namespace

ObtainedCardParameters::CardFrame GachaMovieView::GetCardFrame(int rarity) {
  using enum ObtainedCardParameters::CardFrame;
  // The index is the rarity, and entry 0 is a fallback: rarity 0 or less gives ThreeStarred, 1
  // gives OneStarred, and 7 or more is clamped to SixStarred.
  static constexpr std::array rarityToFrames = {ThreeStarred, OneStarred,  TwoStarred, ThreeStarred,
                                                FourStarred,  FiveStarred, SixStarred};
  return rarityToFrames.at(std::clamp(rarity, 0, seq::Size(rarityToFrames) - 1));
}

// Has to finish before StartGachaDirection, which needs the template. The three bundles are loaded
// together, but the template and settings come from the first.
Routine GachaMovieView::StartGetAssetBundle() {
  const std::vector<std::string> allAssetBundleNames = {gachaAssetBundleName, "common_material", "adv_eff_material"};
  co_await LoadBundles(allAssetBundleNames);
  const Shared<AssetBundle> bundle = AssetBundleLoader::Instance()->AssetLoad(gachaAssetBundleName, kBundleKind);
  // Without the bundle gachaObject stays as it was; StartGachaDirection logs an error if it is
  // empty.
  if (!bundle) co_return;
  gachaObject = bundle->LoadTemplate(gachaPrefabName);
  gachaSettings = Json::Read<GachaSettings>(bundle->LoadText(gachaSettingsName).value_or("{}"));
  // The names of these bundles stand in the settings, so they can't be fetched along with the
  // first three.
  for (const std::string& name : gachaSettings.GetSongCutAssetBundleNames())
    co_await AssetBundleLoader::Instance()->DownLoadAssetBundleAndGetFilePath(name, nullptr);
}

// The arguments are taken by value because the coroutine pauses while loading, and references to a
// caller's locals could be gone when it resumes.
Routine GachaMovieView::Prepare(Shared<GachaEntity> gacha, SharedList<CardDataRecord> records,
                                std::vector<int> notOwnedCardMstIds) {
  Reset();
  std::erase(records, nullptr);
  resultCardDetailEntityList = seq::Select(records, &CardOf);
  std::erase(resultCardDetailEntityList, nullptr);
  co_await loadObtainedCardImages();
  co_await LoadCutIns();

  // Every copy of a new card is new in the presentation, but only the first carries the marks in the result.
  std::vector<int> unmarked = notOwnedCardMstIds;
  SharedList<ObtainedCardParameters> staged;
  for (const Card& card : resultCardDetailEntityList) {
    // Remove takes the id out and tells whether it was there. With two copies of new card 7, the
    // first gets newFlg and the second does not, while both are staged as new because that test
    // uses the untouched list.
    card->newFlg = seq::Remove(unmarked, card->cardMstId);
    card->IsDressUnlocker = card->newFlg && UnlocksDress(card);
    card->IsSubQuestUnlocker = card->newFlg && !SideQuestOf(card).empty();
    card->IsPickedUp = IsPickUp(*gacha, card);
    // A card whose picture did not load is left out of the movie but stays in the result list.
    if (pictures[PictureOf(card)])
      staged.push_back(createGachaObtainedCardParameters(card, seq::Contains(notOwnedCardMstIds, card->cardMstId)));
  }
  movieParameters = GachaLogic::createVersatileGachaParameters(std::move(staged), Random::Host());
}

// Each picture is asked for once, since a second request for one that is still loading is answered with nothing.
Routine GachaMovieView::loadObtainedCardImages() {
  Lifetime here;
  int inFlight = 0;
  for (const std::string& path : seq::Distinct(seq::Select(resultCardDetailEntityList, &PictureOf))) {
    if (path.empty()) continue;
    // Counted before the request, so an answer that comes at once can't bring the count below
    // zero.
    ++inFlight;
    ImageLoader::Instance()->LoadIndividualImage(path,
                                                 here.Guard([&](const std::string& name, const Shared<Sprite>& sprite) {
                                                   pictures[name] = sprite;
                                                   --inFlight;
                                                 }));
    // A third picture is asked for only when one of two has been answered.
    co_await Until([&] { return inFlight < kMostLoadsInFlight; });
  }
  co_await Until([&] { return inFlight == 0; });
}

Routine GachaMovieView::LoadCutIns() {
  for (const Card& card : seq::Where(resultCardDetailEntityList, &HasOwnCutIn)) {
    // Copies of a card, or cards that share a cut-in, load it once. This works because the awaited
    // load stores its result before the next card is checked.
    if (cutIns.contains(card->cardCutInName)) continue;
    co_await ObtainedCardCutinLoader::LoadBundlePrefabAssets(
        card->cardCutInName, card->cardMstId, kBundleKind,
        Guard([this](const Shared<ObtainedCardCutinLoader::Result>& result) { cutIns[result->BundleName] = result; }));
  }
}

// Needs the picture and any cut-in of the card to be loaded, so Prepare calls it after both loads.
// It also creates the card's object under backstage and notes it in loadedCardObjectList, from
// which Reset destroys it.
Shared<ObtainedCardParameters> GachaMovieView::createGachaObtainedCardParameters(const Card& card, bool isNew) {
  using Parameters = ObtainedCardParameters;
  const Shared<Sprite> picture = pictures.at(PictureOf(card));
  const auto parameters = MakeShared<Parameters>();
  parameters->CardMstId = card->cardMstId;
  parameters->Serial = card->serial;
  parameters->Type = card->IsMaterial                  ? Parameters::CardType::Material
                     : card->type == CardType::support ? Parameters::CardType::Zederir
                                                       : Parameters::CardType::Veltrane;
  parameters->Rarity = card->rarity;
  parameters->Name = card->GetCardMstDataOfBaseCard()->cardName;
  parameters->Frame = GetCardFrame(card->rarity);
  parameters->IsPickUp = card->IsPickedUp;
  parameters->IsNew = isNew;
  // Follows isNew rather than the card's newFlg, so a second copy of a new card shows the dress
  // and the story in the movie as well.
  parameters->HasDress = isNew && UnlocksDress(card);
  parameters->HasStory = isNew && !SideQuestOf(card).empty();
  if (parameters->HasStory)
    parameters->Message = Localize("サイドクエスト「{0}」が開放されました。", SideQuestOf(card));
  AddVoice(*parameters, card->cardCutInVoiceMstId);

  parameters->CardImage = loadedCardObjectList.emplace_back(GachaMovieObjectFactory::CreateCardObject(card, picture));
  parameters->CardImage->SetParent(backstage);
  parameters->CardCutInController = factory->GetOrCreateCardCutin(card, backstage);
  parameters->IsPlayCardCutIn = static_cast<bool>(parameters->CardCutInController);
  parameters->CutInType = HasOwnCutIn(card) ? Parameters::CutIn::Special : Parameters::CutIn::Normal;
  // The factory gave no cut-in for this card, so it needs no view data; CutInType is set all the
  // same.
  if (!parameters->IsPlayCardCutIn) return parameters;
  if (HasOwnCutIn(card)) {
    parameters->CutInViewData =
        MakeShared<ObtainedCardCutinRareView::RareData>(card, picture, cutIns[card->cardCutInName]);
  } else {
    parameters->CutInViewData = MakeShared<ObtainedCardCutinView::Data>(card, picture);
  }
  return parameters;
}

// Called at the start of Prepare and again behind the black screen after the movie, so it must
// also work when there is nothing to drop.
void GachaMovieView::Reset() {
  factory->SetCacheCutInParent(backstage);
  movieParameters = nullptr;
  // The list is emptied before the objects are destroyed, and an object that is already gone is
  // skipped.
  for (const Ref<SceneObject>& object : std::exchange(loadedCardObjectList, {})) {
    if (object) object->DestroyNow();
  }
  pictures.clear();
  cutIns.clear();
}

Routine GachaMovieView::StartGachaDirection() {
  // The previous movie was just hidden, not destroyed, so it is removed here before a new one is
  // made. The template is kept.
  DestroyMovieObject(false);
  // With nothing staged there is no movie and no fade to black, so the caller goes on at once.
  if (!movieParameters || movieParameters->ObtainedCardParametersList.empty()) co_return;
  if (!gachaObject) co_return Debug::LogError("[Gacha] ガチャ演出の Instantiate に失敗しました");
  movieObject = Instantiate(gachaObject);
  movieController = movieObject->GetComponent<VersatileGachaController>();
  if (!movieController) {
    DestroyMovieObject(false);
    co_return Debug::LogError("[Gacha] ガチャ演出から VersatileGachaController が取得できません");
  }
  co_await movieController->Prepare(movieParameters);
  movieController->Play();
  co_await While([&] { return movieController->IsPlaying; });

  // The sheet catches taps from the start of the fade, so nothing beneath can be pressed while it
  // is still half transparent.
  fadeScreenGroup->catchesPointer = true;
  Tweens::Fade(fadeScreenGroup, 1, fadeTime);
  co_await Seconds(fadeTime);
  // Waits for full black, since this destroys card objects that would otherwise vanish in plain
  // sight.
  Reset();
  movieController->SetActive(false);
}

Routine GachaMovieView::FadeOut() {
  // A fade to black that is still running would work against this one, so it is ended first.
  Tweens::Kill(fadeScreenGroup, true);
  Tweens::Fade(fadeScreenGroup, 0, fadeTime);
  co_await Seconds(fadeTime);
  // Taps pass again only after the sheet is fully transparent.
  fadeScreenGroup->catchesPointer = false;
}

// True while the movie's object is active, which includes its preparation and the fade to black
// after play. GachaList::LeaveFor refuses to leave during this time.
bool GachaMovieView::IsPlayingBack() const { return movieController && movieController->Object()->IsActiveSelf(); }

// With false, the instance goes and the bundles stay for the next draw. With true, the song cuts
// and the movie's own bundle are released as well, after the instance that uses them; the other
// two bundles from StartGetAssetBundle are not touched.
void GachaMovieView::DestroyMovieObject(bool destroyAlsoAsset) {
  if (movieObject) movieObject->DestroyNow();
  if (!destroyAlsoAsset) return;
  for (const std::string& name : gachaSettings.GetSongCutAssetBundleNames())
    AssetBundleLoader::Instance()->DestroySingleBundle(name, kBundleKind);
  AssetBundleLoader::Instance()->DestroySingleBundle(gachaAssetBundleName, kBundleKind);
}

}  // namespace Lumo
