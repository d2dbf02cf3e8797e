#pragma once

#include "engine/component.hpp"
#include "engine/content_methods.hpp"
#include "engine/object.hpp"
#include "engine/ui/text.hpp"

// The game's log in the window: the newest lines of the log's console, newest last, on a text
// label, kept current while shown.
class GmLogView : public engine::Cloneable<GmLogView> {
  public:
    static constexpr int kLines = 40;  // the lines shown

    engine::Ref<engine::Text> lines;

    template <class V>
    void Fields(V& v) {
        v("lines", lines);
    }
    template <class M>
    static void Methods(M& m) {
        m("Show", &GmLogView::Show);
        m("Hide", &GmLogView::Hide);
    }
    static void RegisterType();

    void Show();
    void Hide();
    void Update() override;
};
