/*
 * Builds each prop lazily, with the stored reference as the switch: an empty one means create,
 * parent, place and store, a filled one means only activate. The reference is stored after
 * creation succeeded, so a failed attempt logs a warning and the next call tries again.
 */
#include "actors/npc_model.hpp"

#include "actors/actor_templates.hpp"
#include "actors/npc.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "framework/effect_manager.hpp"

void NPCModel::ShowInspireBuff() {
    NPC* owner = npc.get();
    if (!owner) return;
    if (!inspireBuff) {
        engine::GameObject* buff = EffectManager::Instance().CreateInspireBuff();
        if (!buff) {
            engine::LogWarning("NPC '" + owner->gameObject().name() + "': no inspire buff effect");
            return;
        }
        buff->transform().SetParent(&owner->transform(), false);
        buff->transform().set_localPosition({0, 0.05f, 0});
        inspireBuff = buff;
    }
    inspireBuff->SetActive(true);
}

void NPCModel::HideInspireBuff() {
    if (engine::GameObject* buff = inspireBuff.get()) buff->SetActive(false);
}

void NPCModel::ShowBarrow(engine::Transform& parent) {
    if (!barrow) {
        ActorTemplates* templates = engine::FindObjectOfType<ActorTemplates>();
        engine::GameObject* made = templates ? templates->GetBarrow() : nullptr;
        if (!made) {
            engine::LogWarning("NPC barrow: no factory or barrow template to make one from");
            return;
        }
        // The position and rotation set next are local, so they are offsets from this parent: 1.4
        // along its z axis and no turn.
        made->transform().SetParent(&parent, false);
        made->transform().set_localPosition({0, 0, 1.4f});
        made->transform().set_localEulerAngles(engine::Vector3::Zero());
        barrow = &made->transform();
    }
    // Runs for a new barrow and for one that HideBarrow switched off.
    barrow->gameObject().SetActive(true);
}

void NPCModel::HideBarrow() {
    engine::Transform* shown = barrow.get();
    if (!shown) {
        engine::LogWarning("NPC barrow: hidden before it was shown, skipped");
        return;
    }
    shown->gameObject().SetActive(false);
}
