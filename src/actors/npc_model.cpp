#include "actors/npc_model.hpp"

#include "actors/npc.hpp"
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
