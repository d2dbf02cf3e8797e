// The vault's looks: the money pile or the pyramid, the pointing hand at the pile, the show of a
// payout, and where its upgrade effects play; with its registration as scene content.

#include <string>

#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "framework/effect_manager.hpp"
#include "framework/log.hpp"
#include "framework/world_controller.hpp"
#include "game/world.hpp"
#include "venues/arrival/objects_show_or_hide.hpp"
#include "venues/arrival/vault.hpp"

namespace {

constexpr const char* kMoneyModel = "Fx_Mesh_money";
constexpr const char* kPointHand = "PointHand";
constexpr float kPayoutScale = 6;
constexpr float kMoneyParticlesScale = 6;
constexpr float kMoneyParticlesDelays[] = {0.07f, 0.14f};

}  // namespace

void Vault::RegisterType() {
    engine::ComponentRegistry::Register<Vault>("Vault");
}

// Fields() remaps the fields; these are not fields: the money pile Awake finds.
void Vault::RemapReferences(const engine::CloneMap& map) {
    // Fields() does not list the pile, so a cloned vault needs this to switch its own pile and not
    // the source's.
    map.Remap(moneyModel);
}

void Vault::Awake() {
    // If the child is missing, moneyModel stays null: SetGratuityModel then switches only the
    // pyramid, and effects play at the vault itself.
    if (engine::Transform* pile = transform().Find(kMoneyModel))
        moneyModel = &pile->gameObject();
    else
        Log::Warn(std::string("Vault: no money pile \"") + kMoneyModel + "\" under " +
                  gameObject().name());
}

void Vault::SetGratuityModel(bool show) {
    if (engine::GameObject* pile = moneyModel.get()) pile->SetActive(show);
    if (engine::GameObject* pyramid = triangularPyramid.get()) pyramid->SetActive(!show);
}

// Works for a hidden pile too, which ReceiveGratuity relies on: it switches the pile off before
// ShowPayout asks for this position.
engine::Vector3 Vault::MoneyPosition() const {
    const engine::GameObject* pile = moneyModel.get();
    return pile ? pile->transform().position() : transform().position();
}

void Vault::InvokeMoney() {
    EffectManager::Instance().GetMoneyExp(MoneyPosition(), kMoneyParticlesScale);
}

void Vault::ShowPointHand() const {
    ObjectsShowOrHide::Instance().ShowObj(kPointHand, MoneyPosition());
}

void Vault::HideGetTips() {
    ObjectsShowOrHide::Instance().Hide(kPointHand);
    // Bind with the same method and vault names the entry that the tip-box view added.
    // ReceiveGratuity calls this as well, so it also runs when no hand is showing.
    if (World* world = World::Current())
        world->taps().ClickCallBack -= CallBack<>::Bind<&Vault::HideGetTips>(*this);
}

void Vault::ShowPayout(int amount) {
    EffectManager::Instance().ShowProfitExp(MoneyPosition(), amount, false, kPayoutScale);
    World* world = World::Current();
    // Without a world there is no controller to delay the particles, so only the amount is shown.
    if (!world) return;
    const engine::Ref<Vault> self(this);
    // Both delays count from this call, so the bursts come at 0.07 and 0.14 seconds, not one delay
    // after the other. Each looks the vault up again, as it may be gone by then.
    for (float delay : kMoneyParticlesDelays)
        world->controller().DelayAction(delay, [self] {
            if (Vault* vault = self.get()) vault->InvokeMoney();
        });
}

bool Vault::TryGetUpgradeFxPosition(engine::Vector3& position) const {
    const engine::Transform* point = upgradeFxPoint.get();
    // The fallback to the vault's own position means there is always a place to report, so the
    // result is true either way.
    position = point ? point->position() : transform().position();
    return true;
}
