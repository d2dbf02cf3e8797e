// Where the camera looks at the vault, by unit key and view.

#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "game/world.hpp"
#include "venues/arrival/vault.hpp"

namespace {

const engine::Vector3 kCameraOffset{-16.9f, 20, 16.5f};
const engine::Vector3 kWorld3Shift{-4, 0, 4};
const engine::Vector3 kCloserShift{5, 0, -5};
const engine::Vector3 kGuideLookUp{0, 1, 0};

// The money and offline-earnings units have guide ids of their own; other unit keys share the
// building's id.
int GuideId(int unitKey) {
    return unitKey == GameDataID::VaultMoney || unitKey == GameDataID::VaultOfflineEarn
               ? CameraView::GuideId(GameDataID::Vault, unitKey)
               : GameDataID::Vault;
}

}  // namespace

// Target and size get the plain view before the switch, so an unknown view still yields a usable
// camera and the result is true in every case.
bool Vault::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                                 CallBack<>& finish) {
    const engine::Transform* anchor = cameraOffsetPoint.get();
    const engine::Vector3 look = anchor ? anchor->position() : transform().position();
    const bool world3 = WorldContext::CurrentWorld() == 3;
    // With the anchor at the origin, world 3 gives (-20.9, 20, 20.5), and the closer views shift
    // that to (-15.9, 20, 15.5).
    const engine::Vector3 base = look + kCameraOffset + (world3 ? kWorld3Shift : engine::Vector3{});
    target = base;
    size = world3 ? 18 : 12;
    switch (dataid) {
        case CameraView::Overview:
            target = base + kCloserShift;
            size = world3 ? 20 : 14;
            return true;
        case CameraView::Back:
            size = CameraView::BackViewSize;
            return true;
        case CameraView::VaultTipBox:
            target = base + kCloserShift;
            size = 16;
            // Whether there are tips is checked now, but the hand appears only when `finish` runs,
            // by which time the vault may be gone; hence the Ref.
            if (gratuitySum > 0) {
                const engine::Ref<Vault> self(this);
                finish += CallBack<>([self] {
                    Vault* vault = self.get();
                    if (!vault) return;
                    vault->ShowPointHand();
                    // The next click hides the hand, and HideGetTips then takes itself off the
                    // callback.
                    if (World* world = World::Current())
                        world->taps().ClickCallBack +=
                            CallBack<>::Bind<&Vault::HideGetTips>(*vault);
                });
            }
            return true;
        case CameraView::Guide: {
            target = base + kCloserShift;
            size = 16;
            // The guide gets the point one unit above the anchor, not the camera's own position.
            CameraView::GuideTo(finish, GameDataID::Vault, look + kGuideLookUp, GuideId(unitKey));
            return true;
        }
        default:
            return true;
    }
}
