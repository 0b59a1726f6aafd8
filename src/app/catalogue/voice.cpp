/*
 * Adds the character, voice and dress rooms to the catalogue. None states a need, so each can be
 * entered without a particular record being handed over.
 */
#include "engine/scene/catalogue.h"
#include "outgame/voice/character_room_controller.h"
#include "outgame/voice/dress_room_controller.h"
#include "outgame/voice/voice_room_controller.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

const CatalogueSection kVoice([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::CharacterRoom, {ui::View<CharacterRoomController>()});
  catalogue.AddScene(SceneName::VoiceRoom, {ui::View<VoiceRoomController>()});
  catalogue.AddScene(SceneName::DressRoom, {ui::View<DressRoomController>()});
});

}  // namespace
}  // namespace Lumo
