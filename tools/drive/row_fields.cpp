/*
 * Reads a field name and a value from a step's words and writes that value into each given record.
 */
#include "tools/drive/row_fields.h"

#include "base/json.h"

namespace Lumo::Drive {

void SetField(const TypeInfo& type, const std::vector<void*>& rows, Arguments& arguments) {
  const FieldInfo* field = type.Field(arguments.Word());
  std::string value = arguments.Rest();
  if (!field || rows.empty()) throw Failure("There is no such row or field");
  const TypeKind kind = field->type().kind;
  // Quotes the plain text, so that abc reaches the JSON reader as "abc".
  if (kind == TypeKind::String || kind == TypeKind::DateTime) value = Json::Write(value);
  for (void* row : rows) Json::ReadValue(field->type(), field->In(row), value);
}

}  // namespace Lumo::Drive
