/*
 * Pairs each reader's name with a function that makes a well-formed input and one that reads
 * whatever input it is given. Samples come from the program's own writers, from the served content
 * beside the program or from a short literal. The reading functions drop their results, since only
 * how they end matters: a refusal of the expected type is swallowed, and any other exception
 * escapes to the caller.
 */
#include "tests/fuzz/readers.h"

#include "api/records/containers.h"
#include "api/records/quest_battle_records.h"
#include "base/files.h"
#include "base/json.h"
#include "base/message_pack.h"
#include "battle/data/battle_save_data.h"
#include "data/master/records/card.h"
#include "engine/render/sprite.h"
#include "engine/storage/folders.h"
#include "engine/ui/text_layout.h"
#include "kits/media/asset_bundle.h"
#include "kits/scenario/scenario_book.h"
#include "kits/web_view/url.h"
#include "resource/download/resource_api.h"

namespace Lumo {
namespace {

using Response = VoskResContainerOf<GetQuestBattleDataRes>;

// Swallows Refusal and the types derived from it, and nothing else. A reader that runs without
// this wrapper, such as ReadLink, is held to throw nothing at all.
template <class Refusal, class F>
void MayRefuse(F read) {
  try {
    read();
  } catch (const Refusal&) {
  }
}

template <class T>
void Unpack(const std::string& input) {
  MayRefuse<FormatError>([&] { MessagePack::Unpack<T>(AsBytes(input)); });
}

template <class T>
std::string Packed(std::string_view json) {
  return std::string(AsText(MessagePack::Pack(Json::Read<T>(json))));
}

std::string Served(const std::string& path) {
  return ReadFile(std::filesystem::canonical("/proc/self/exe").parent_path() / "content/served" / path).value();
}

std::string SampleResponse() {
  return Packed<Response>(R"({"status":200,"errors":[{}],"payload":{"questBattleData":{"deckData":
      {"allyUnitData":[{}]},"questPartData":{"questWaveData":[{}]}}}})");
}

std::string SampleBattleSave() {
  return Json::Write(
      Json::Read<QuestBattleSaveData>(R"({"allyUnits":[{"unitStates":[{}]}],"enemyUnits":[{}],"skillGroup":{}})"));
}

void ReadBattleSave(const std::string& input) {
  MayRefuse<FormatError>([&] { Json::Read<QuestBattleSaveData>(input); });
}

// The bundle is loaded from a path, so the input goes through one cache file that each call
// replaces. A std::logic_error, such as std::out_of_range, still escapes.
void ReadBundle(const std::string& input) {
  const std::filesystem::path file = Folders::Cache() / "bundle";
  WriteFileAtomically(file, input);
  MayRefuse<std::runtime_error>([&] { AssetBundle::LoadFromFile(file); });
}

// A bundle's pictures are decoded only when drawn, so their decoder is read on its own.
std::string SamplePicture() {
  // Six pixels of four bytes each make the 24 bytes.
  const std::filesystem::path file = Folders::Cache() / "picture.png";
  Bitmap{3, 2, Bytes(24, 0x80)}.SavePng(file.string());
  return ReadFile(file).value();
}

void ReadPicture(const std::string& input) {
  MayRefuse<FormatError>([&] { Bitmap::Decode(AsBytes(input)); });
}

void ReadLink(const std::string& input) {
  web_view::Message::Parse(input);
  web_view::Origin(web_view::Resolve("https://127.0.0.1/web/information/index.html", input));
}

void LayOutText(const std::string& input) {
  const TextStyle style{.wrap = true};
  TextLayout(ReadRichText(input, style), style, 200);
}

// A scenario sheet, as the book reads it, and each of its cells as every kind of value.
void ReadScenarioTable(const std::string& input) {
  // The sheet is added first, so that labels can be looked up in the book. A Command cell of
  // "*start" is asked for as "start", without its star. Each cell is read as a number, a flag and
  // a colour whatever its column means, so plain text meets those parsers too.
  const ScenarioTable table = ScenarioTable::Parse("fuzzed.csv.txt", input, ',');
  ScenarioBook book;
  book.AddSheet(table.name, table);
  for (const ScenarioRow& row : table.rows) {
    const std::string command = row.Text("Command");
    if (command.starts_with("*")) book.CommandsFrom(command.substr(1));
    for (const auto& [column, cell] : row.cells) {
      row.Number(column, 0);
      row.Flag(column, false);
      row.Colour(column, Color());
    }
  }
  book.CommandsFrom(table.name);
}

}  // namespace

const std::vector<FuzzedReader>& FuzzedReaders() {
  // Built once and kept for the whole run, since main.cpp holds a pointer to the chosen entry.
  // Samples are functions and not texts, so listing the names reads no file and needs no
  // LocalData.
  static const std::vector<FuzzedReader> readers = {
      {"response", SampleResponse, Unpack<Response>},
      {"master_file", [] { return Packed<SharedList<CardMstRecord>>("[{},{}]"); }, Unpack<SharedList<CardMstRecord>>},
      {"entry_list", [] { return Served("Android/Version.txt").substr(0, 400); },
       [](const std::string& input) { ResourceApi::ParseAndSaveResponse(input); }},
      {"battle_save", SampleBattleSave, ReadBattleSave},
      {"bundle", [] { return Served("Android/Asset/Bundle/common_spine_renderer"); }, ReadBundle},
      {"picture", SamplePicture, ReadPicture},
      {"link", [] { return std::string("transition://GachaTop?id=1&name=%E3%81%82+b#top"); }, ReadLink},
      {"rich_text",
       [] { return std::string("<b>攻撃力</b>が<color=#ff8800><size=30>20%</size></color>\nup, at last。"); },
       LayOutText},
      {"scenario_table", [] { return Served("Common/Sample/Scenario/main_story.csv.txt").substr(0, 2000); },
       ReadScenarioTable},
  };
  return readers;
}

}  // namespace Lumo
