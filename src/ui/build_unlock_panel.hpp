#pragma once

#include <functional>

#include "data/progress_records.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/panel_haviour_handler.hpp"

class BuildUnlock;
class TimedArea;
enum class UnlockState;

// The unlock dialog of the areas that open on a countdown: the area's name, picture and
// explanation, the stars and money it needs, and by its state the unlock button (closed), or the
// time bar with the diamond finish and the ad skip (counting down). A pop-up of the HUD; while it
// shows for an area the area's widget in the scene hides.
class BuildUnlockPanel : public engine::Cloneable<BuildUnlockPanel, PanelHaviourHandler> {
  public:
    engine::Ref<engine::Text> CrematoriumUnlockPanel_ExplainText;
    engine::Ref<engine::Text> CrematoriumUnlockPanel_TopText;
    engine::Ref<engine::Text> CrematoriumUnlockPanel_NeedText;
    engine::Ref<engine::Image> needTimeImage;    // "NeedImage/UnlockingBg/Unlocking"
    engine::Ref<engine::Text> compleButtonText;  // "CompletButton/CostText"

    template <class V>
    void Fields(V& v) {
        v("CrematoriumUnlockPanel_ExplainText", CrematoriumUnlockPanel_ExplainText);
        v("CrematoriumUnlockPanel_TopText", CrematoriumUnlockPanel_TopText);
        v("CrematoriumUnlockPanel_NeedText", CrematoriumUnlockPanel_NeedText);
        v("needTimeImage", needTimeImage);
        v("compleButtonText", compleButtonText);
    }
    static void RegisterType();

    // Hides the dialog, binds the close button and writes the need label.
    void Start() override;

    // Opens the dialog for `area`, linked to its countdown; nothing without an area.
    void ShowUnlockPanel(TimedArea* area);
    // Fills and shows the dialog for an area in `state`; an open area closes it at once.
    void ShowBuildUnlockPanel(const SceneModuleUnlockData& row, UnlockState state,
                              std::function<void()> unlock, std::function<void()> finish,
                              engine::Ref<BuildUnlock> widget);
    // Closes the dialog and unlinks every area of the scene from it.
    void HideBuildUnlockPanel();
    // Shows the dialog again with what it showed last.
    void ShowPanel() override;
    // The back key closes the dialog as its close button does.
    void HidePanel() override { HideBuildUnlockPanel(); }
    void ReloadLanguage();

  private:
    void PlaceSkip(UnlockState state, const BuildUnlock* widget);
};
