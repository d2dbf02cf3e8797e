#pragma once

#include <string>
#include <vector>

#include "data/progress_records.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "ui/widgets/trends_text.hpp"

// The mayor of the municipal panel: a random head pops in, then the name and the talk bubble,
// whose random lines are typed out one after the other, each kept for its own duration.
class MayorUI : public engine::Cloneable<MayorUI> {
  public:
    engine::Ref<engine::Image> mayorIcon;
    engine::Ref<engine::GameObject> nameObj;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::GameObject> tallObj;
    engine::Ref<engine::Text> tallShowText;  // cleared on show
    engine::Ref<TrendsText> tallText;        // the typewriter
    std::vector<std::string> icons;          // head sprites
    MayorData mayorData;
    bool isTallFinish = false;  // the current line finished typing

    static constexpr float kHeadSeconds = 0.3f;
    static constexpr float kBubbleSeconds = 0.2f;
    static constexpr float kFirstLineDelay = 0.2f;

    template <class V>
    void Fields(V& v) {
        v("mayorIcon", mayorIcon);
        v("nameObj", nameObj);
        v("nameText", nameText);
        v("tallObj", tallObj);
        v("tallShowText", tallShowText);
        v("tallText", tallText);
        v("icons", icons);
    }
    static void RegisterType();

    void Start() override;
    // Pops the head, the name and the bubble in, then rotates the lines.
    void Show();
    // Stops the pop-in and the lines.
    void Stop();
    void RandomHeadIcon();
    // A random line of the mayor; none when the mayor has no lines.
    const Tall* RandomeTall() const;
    void TallShowFinish() { isTallFinish = true; }
    void ReloadLanguage();

  private:
    engine::Routine TallsShow(float delay);
    bool TypeLine(const Tall* line);
};
