#pragma once

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ui/selectable.hpp"

// The result screen: it shows when asked, and its retry button plays the world anew; the
// continue button does nothing.
class ResultUI : public engine::Cloneable<ResultUI> {
  public:
    engine::Ref<engine::Button> retryButton, continueButton;

    template <class V>
    void Fields(V& v) {
        v("retryButton", retryButton);
        v("continueButton", continueButton);
    }
    template <class M>
    static void Methods(M& m) {
        m("Retry", &ResultUI::Retry);
    }

    void ShowResult() { gameObject().SetActive(true); }
    // The tap sound, then the world scene reloaded.
    void Retry();

    static void RegisterType();
};
