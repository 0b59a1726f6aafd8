/*
 * Builds the packed table files from table text and the field lists of the record types.
 * BuildTables makes an empty table for each output, has the sources fill them, checks the
 * references and then lets Write turn rows into records and pack them. Columns are made from a
 * record's fields in order, and Write relies on that order to match cells to fields.
 */
#include "tables.h"

#include <algorithm>

#include "base/files.h"
#include "base/message_pack.h"
#include "tables_outputs.h"
#include "tables_references.h"

namespace Lumo {
namespace {

namespace fs = std::filesystem;
using Tables::ColumnType;
using Tables::Output;

// Integers and enums of eight bytes become Long and smaller ones Int, signed or not. A list needs
// signed elements. Other types throw while the empty tables are made, before a source is read.
ColumnType ColumnTypeOf(const TypeInfo& type) {
  switch (type.kind) {
    case TypeKind::Signed:
    case TypeKind::Unsigned:
    case TypeKind::Enum:
      return type.size == sizeof(int64_t) ? ColumnType::Long : ColumnType::Int;
    case TypeKind::Float:
    case TypeKind::Double:
      return ColumnType::Real;
    case TypeKind::Bool:
      return ColumnType::Bool;
    case TypeKind::String:
      return ColumnType::Text;
    case TypeKind::DateTime:
      return ColumnType::Date;
    default:
      if (type.kind == TypeKind::List && type.element().kind == TypeKind::Signed) return ColumnType::IntList;
      throw std::runtime_error("A table cannot have a column of type " + type.name);
  }
}

// Expects the spellings that Normalise gives: "1" for true, seconds since 1970 for a date and
// commas between list items.
void Assign(const TypeInfo& type, void* value, const std::string& cell) {
  switch (type.kind) {
    case TypeKind::Float:
      *static_cast<float*>(value) = str::ParseFloat(cell);
      break;
    case TypeKind::Double:
      *static_cast<double*>(value) = str::TryParseDouble(cell).value();
      break;
    case TypeKind::Bool:
      *static_cast<bool*>(value) = cell == "1";
      break;
    case TypeKind::String:
      *static_cast<std::string*>(value) = cell;
      break;
    case TypeKind::DateTime:
      *static_cast<DateTime*>(value) = DateTime::FromUnixSeconds(str::ParseLong(cell));
      break;
    case TypeKind::List:
      // Each item adds one element, which is then filled by the rules of the element type.
      for (const std::string& item : Tables::Split(cell, ',')) Assign(type.element(), type.add(value, ""), item);
      break;
    default:
      type.WriteInteger(value, str::ParseLong(cell));
  }
}

Tables::Table EmptyTable(const Output& output) {
  Tables::Table table{.name = output.Name()};
  for (const FieldInfo& field : output.Record().fields)
    table.columns.push_back({field.name, ColumnTypeOf(field.type())});
  return table;
}

std::vector<Tables::SourceFile> ReadSources(const fs::path& folder) {
  std::vector<Tables::SourceFile> files;
  for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
    if (path.extension() == ".table") files.push_back({path.string(), ReadFile(path).value()});
  }
  // The order in which a folder is walked is unspecified; sorting by name hands the sources over
  // the same way each time.
  std::ranges::sort(files, {}, &Tables::SourceFile::name);
  return files;
}

// Adds to the output's own list, so a second call for the same output would pack its rows twice.
void Write(const Output& output, const Tables::Table& table, const fs::path& outDir) {
  const auto& fields = output.Record().fields;
  for (const Tables::Row& row : table.rows) {
    // The list's element type needs an add of its own before there is a record to fill, hence the
    // nested calls.
    void* record = output.listType.element().add(output.listType.add(output.list.get(), ""), "");
    for (size_t i = 0; i < fields.size(); ++i) Assign(fields[i].type(), fields[i].In(record), row.cells[i]);
  }
  const Bytes packed = MessagePack::PackValue(output.listType, output.list.get());
  const fs::path path = outDir / output.folder / (table.name + ".dat");
  // A file whose content is unchanged is left alone and keeps its modification time.
  if (ReadFile(path) != AsText(packed)) WriteFileAtomically(path, AsText(packed));
}

}  // namespace

std::vector<Tables::NeededFile> BuildTables(const fs::path& tablesDir, const fs::path& outDir) {
  const std::vector<Output> outputs = Tables::AllOutputs();
  Tables::TableSet tables;
  for (const Output& output : outputs) tables.emplace(output.Name(), EmptyTable(output));
  auto needed = Tables::FillTables(tables, ReadSources(tablesDir));
  Tables::CheckReferences(tables);
  // Writing starts after all tables are filled and checked, so a mistake thrown before this point
  // leaves the output folder as it was.
  for (const Output& output : outputs) Write(output, tables.at(output.Name()), outDir);
  return needed;
}

}  // namespace Lumo
