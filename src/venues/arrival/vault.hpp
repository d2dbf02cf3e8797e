#pragma once

#include "buildings/scene_build_base.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "framework/callback.hpp"
#include "framework/process_static.hpp"

// The tip vault (building 16). Every departing customer drops a tip into its box, which holds up
// to a cap; offline earnings fill it too. The box's contents are stored per world, shown by a pile
// of money on the vault, and paid out as money when the player taps the vault. The cap (unit 1601)
// is set by the vault's building model.
class Vault : public engine::Cloneable<Vault, SceneBuildBase> {
  public:
    // The tip formula's coefficients; every configuration load copies the world's into them.
    static inline ProcessStatic<float> gratuityCoefficient_A = 1;
    static inline ProcessStatic<float> gratuityCoefficient_B = 1;

    float gratuityMax = 0;                              // the box's cap
    float gratuitySum = 0;                              // tips in the box
    engine::Ref<engine::GameObject> triangularPyramid;  // shows while the box is empty
    engine::Ref<engine::Transform> cameraOffsetPoint;   // the camera's anchor
    engine::Ref<engine::Transform> upgradeFxPoint;      // where unit upgrade effects play
    engine::Ref<engine::GameObject> moneyModel;         // the child "Fx_Mesh_money"
    bool MaxMsgOnce = true;                             // the cap message may be posted

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("triangularPyramid", triangularPyramid);
        v("cameraOffsetPoint", cameraOffsetPoint);
        v("upgradeFxPoint", upgradeFxPoint);
    }
    void RemapReferences(const engine::CloneMap& map) override;
    static void RegisterType();
    // The load's hook: sets both coefficients.
    static void SetGratuityCoefficients(float a, float b);

    // Finds the money pile, so that the box can show its contents before the vault starts.
    void Awake() override;

    // ---- the tip ----
    // (√SumOfAllUnits × A + B) × the income ratio of the configuration, in single precision.
    float GetACustomerTip() const;
    // The base tip with the vault's and the all-venue manager bonuses, truncated: the vault's
    // share of one visitor's price. The venue base's Charge stays 0 for the vault.
    int ChargeFromDirector() const;

    // ---- the box ----
    // At world start, once the cap is set: the stored contents go back into the box.
    void InitVault();
    // Adds to the box up to the cap; the first time the box is full it posts Tip_Max, until the
    // next collection. The contents are stored and shown.
    void GetGratuity(float value);
    // One departing customer's tip. The news feed shows the tip even when the full box took
    // nothing; the very first tip points the hand at the money pile.
    void VisitorGiveGratuity();
    // `number` tips at once; the box's new contents, truncated. A negative number is refused.
    int OfflineGiveGratuity(int number);
    // Seconds of absence the box can still absorb: whole tips of room × the offline time per tip
    // at the world's star level. 0 when a tip is nothing, as such a box never fills.
    float MaxOfflineGratuityTime() const;
    // Pays out the box as money (doubled under the double-income boost) and empties it.
    void ReceiveGratuity();

    // ---- the money pile ----
    // The pile shows while the box holds tips, the pyramid while it is empty.
    void SetGratuityModel(bool show);
    // Money particles at the pile.
    void InvokeMoney();
    // Hides the pointing hand and leaves the controller's click callback.
    void HideGetTips();
    // Where the unit upgrade effects play: the upgrade point, else the vault itself.
    bool TryGetUpgradeFxPosition(engine::Vector3& position) const;

    bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                              CallBack<>& finish) override;

  private:
    // The money pile's position, else the vault's.
    engine::Vector3 MoneyPosition() const;
    // The pointing hand at the pile.
    void ShowPointHand() const;
    // The payout's show at the pile: the amount, then money particles twice.
    void ShowPayout(int amount);
};
