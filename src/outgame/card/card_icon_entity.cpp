/*
 * Fills a card summary by walking the record's registered fields and looking each one up by name
 * in the map. A field added to LUMO_RECORD therefore becomes a required key, while surplus keys
 * are ignored.
 */
#include "outgame/card/card_icon_entity.h"

#include "base/error.h"

namespace Lumo {
namespace {

template <class T>
void Take(const CardIconEntity::Values& act, const FieldInfo& field, CardIconEntity& card) {
  auto found = act.find(field.name);
  if (found == act.end()) throw FormatError("A card summary has no \"" + field.name + "\"");
  // The held type must match exactly; a bool is not converted to an int32_t.
  const T* value = std::get_if<T>(&found->second);
  if (!value) throw FormatError("A card summary's \"" + field.name + "\" has the wrong type");
  *static_cast<T*>(field.In(&card)) = *value;
}

}  // namespace

CardIconEntity::CardIconEntity(const Values& act) {
  for (const FieldInfo& field : TypeOf<CardIconEntity>().fields) {
    switch (field.type().kind) {
      case TypeKind::Bool:
        Take<bool>(act, field, *this);
        break;
      case TypeKind::String:
        Take<std::string>(act, field, *this);
        break;
      // Each remaining kind is written as an int32_t, so a registered field of another width needs
      // its own case.
      default:
        Take<int32_t>(act, field, *this);
    }
  }
}

LUMO_RECORD_TYPE(CardIconEntity);

}  // namespace Lumo
