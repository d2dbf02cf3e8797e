#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/process_static.hpp"

// A button in an ad panel inviting the player to buy no-ads; every one shown is registered, so
// that the purchase hides them all at once.
class NoAdsSkip : public engine::Cloneable<NoAdsSkip> {
  public:
    engine::Ref<engine::Button> btnSkip;
    engine::Ref<engine::Text> txtNoAds;
    engine::Ref<engine::Text> txtDec;

    template <class V>
    void Fields(V& v) {
        v("btnSkip", btnSkip);
        v("txtNoAds", txtNoAds);
        v("txtDec", txtDec);
    }
    static void RegisterType();

    void OnEnable() override;
    void Start() override;

    // Opens the shop on its no-ads section as a forced pop-up.
    void BtnSkipNoAds();
    void ReloadLanguage();
    // Hides every registered button that still exists.
    static void HideNoAdsBanners();

    static inline ProcessStatic<std::vector<engine::Ref<NoAdsSkip>>> lstSkips;
};
