// The developer panel's switches of the scene's layers (the props, the world-space bars and
// bubbles, the pickups, the resources on show) and of the scene's texts, for clean pictures.
#include "app/game_manager.hpp"
#include "app/gm_panel.hpp"
#include "data/language_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "ui/scene_canvas.hpp"
#include "venues/arrival/objects_show_or_hide.hpp"
#include "venues/arrival/pianoplayer.hpp"
#include "venues/arrival/vault.hpp"

namespace {

// A null object is skipped, so the results of the lookups below can be passed in unchecked.
void Activate(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void Activate(const engine::Ref<engine::GameObject>& object, bool on) {
    Activate(object.get(), on);
}

// Turns a missing parent or an index outside 0 to childCount - 1 into null, which Activate
// ignores; ShowAndHireText relies on this for holders with fewer children.
engine::GameObject* ChildObject(engine::Transform* parent, int index) {
    if (!parent || index < 0 || index >= parent->childCount()) return nullptr;
    return &parent->GetChild(index)->gameObject();
}

engine::GameObject* ParentOf(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* live = object.get();
    engine::Transform* parent = live ? live->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

// The first child of the named-hint registry: the hints the scene shows by name.
void ShowNamedHints(bool on) {
    if (!ObjectsShowOrHide::IsInitialized()) return;
    Activate(ChildObject(&ObjectsShowOrHide::Instance().transform(), 0), on);
}

GameSceneManager* Registry() {
    GameManager* game = engine::FindObjectOfType<GameManager>();
    return game ? game->gameSceneManager.get() : nullptr;
}

}  // namespace

void GMPanel::ShowAndHireTriangle() {
    // The flag flips even when there is no scene registry, so the next press asks for the
    // opposite.
    m_triangle = !m_triangle;
    if (GameSceneManager* scene = Registry()) Activate(scene->prop, m_triangle);
}

void GMPanel::ShowAndHireEmoji() {
    m_emoji = !m_emoji;
    if (SceneCanvas* canvas = engine::FindObjectOfType<SceneCanvas>()) {
        // Acts on the parents of the two objects, so everything else under those parents goes with
        // them.
        Activate(ParentOf(canvas->barObj), m_emoji);
        Activate(ParentOf(canvas->emojiFrame), m_emoji);
    }
}

void GMPanel::ShowAndHireDrop() {
    m_drop = !m_drop;
    if (Pianoplayer* piano = engine::FindObjectOfType<Pianoplayer>())
        if (engine::Transform* notes = piano->PianoLists.get())
            notes->gameObject().SetActive(m_drop);
    ShowNamedHints(m_drop);
}

void GMPanel::ShowAndHireRes() {
    m_res = !m_res;
    if (Vault* vault = engine::FindObjectOfType<Vault>()) Activate(vault->moneyModel, m_res);
    // The same hints follow m_drop in ShowAndHireDrop, so the latest press of either switch
    // decides: with the pickups just hidden, turning the resources on shows the hints again.
    ShowNamedHints(m_res);
}

void GMPanel::ShowAndHireText() {
    // Unlike in the other switches, the flag is applied first and flipped at the end, so between
    // presses it holds the state that the next press will set.
    const bool s = m_ShowText;
    if (HideSceneText* texts = HideSceneText::instance) {
        for (const engine::Ref<engine::GameObject>& holder : texts->Parent) {
            engine::GameObject* live = holder.get();
            if (!live) continue;
            engine::Transform* t = &live->transform();
            // Child 0 is left alone in both layouts. With 7 children, 1 to 5 take s and 6 the
            // opposite; with 3, child 1 takes s and child 2 the opposite.
            if (t->childCount() > 3) {
                for (int k = 1; k <= 5; ++k)
                    Activate(ChildObject(t, k), s);
                Activate(ChildObject(t, 6), !s);
            } else {
                Activate(ChildObject(t, 1), s);
                Activate(ChildObject(t, 2), !s);
            }
        }
        if (engine::GameObject* seats = texts->sceneSeat.get()) {
            engine::Transform* t = &seats->transform();
            for (int k = 0; k < t->childCount(); ++k) {
                // In each seat the object switched is the second child of the first child, and it
                // shows while the texts are hidden.
                engine::GameObject* first = ChildObject(t->GetChild(k), 0);
                Activate(first ? ChildObject(&first->transform(), 1) : nullptr, !s);
            }
        }
        for (const engine::Ref<engine::GameObject>& text : texts->Tervalon)
            Activate(text, s);
    }
    if (SceneCanvas* canvas = engine::FindObjectOfType<SceneCanvas>())
        Activate(canvas->moneyTextObj, s);
    m_ShowText = !s;
}
