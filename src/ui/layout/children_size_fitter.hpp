#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/content_values.hpp"

// An authoring tool: re-centres a control on itself and everything beneath it, which all end up
// as its direct children where they stood. The fit modes are kept for the authoring tools; only
// a change of one is logged.
class ChildrenSizeFitter : public engine::Cloneable<ChildrenSizeFitter> {
  public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;

    template <class V>
    void Fields(V& v) {
        v("m_HorizontalFit", m_HorizontalFit);
        v("m_VerticalFit", m_VerticalFit);
    }
    static void RegisterType();

    FitMode horizontalFit() const { return m_HorizontalFit; }
    void set_horizontalFit(FitMode mode);
    FitMode verticalFit() const { return m_VerticalFit; }
    void set_verticalFit(FitMode mode);

    // Moves the object to the mean world position of its rect and of every rect beneath it, and
    // makes those rects its direct children, each keeping its world position.
    void UpdateSize();
};

// Content names a fit mode by its number.
inline void ReadValue(const engine::json::Json& j, ChildrenSizeFitter::FitMode& out,
                      const std::string& path, engine::json::Errors& errors) {
    engine::ReadValue(j, out, path, errors);
}
