/*
 * Gives one font to the texts below this object, inactive ones included; a text on the object
 * itself is skipped and keeps its own.
 */
#include "ui/widgets/change_text_air.hpp"

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/text.hpp"
#include "framework/log.hpp"

void ChangeTextAir::RegisterType() {
    engine::ComponentRegistry::Register<ChangeTextAir>("ChangeTextAir");
}

void ChangeTextAir::ChangeText() {
    for (engine::Text* text :
         gameObject().GetComponentsInChildren<engine::Text>(/*includeInactive=*/true))
        if (&text->gameObject() != &gameObject()) text->font = font;
    Log::Debug("换字体结束");
}
