#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

// One world's card on the world map: its picture, name, description and star need, its lock or
// its stars, the "you are here" face of the current world and the button that switches to it.
class WorldSelecteItem : public engine::Cloneable<WorldSelecteItem> {
  public:
    static constexpr int kUnknownNeed = 999;  // a need shown as "???": the world is not out yet

    // What a card shows for the stars of all worlds and of its own.
    struct Face {
        bool lock = false;       // lockObj
        bool stars = false;      // starObjs
        int litStars = 0;        // star icons shown under showStar (when stars show)
        bool selectBtn = false;  // the switch button
        friend bool operator==(const Face&, const Face&) = default;
    };
    static Face FaceFor(int allStar, int curStar, int needStar, bool current);

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Text> unlockText;  // the star need
    engine::Ref<engine::Text> Unlock;
    engine::Ref<engine::Text> inWorldTip;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> starObjs;
    engine::Ref<engine::Transform> showStar;  // the star icons' parent
    engine::Ref<engine::GameObject> hereTip;
    engine::Ref<engine::Button> selecteBtn;

    bool m_bIsSelect = false;  // the current world, or already tapped
    int m_iWorldTag = 0;       // the world a tap switches to
    int m_iNeedStar = 0;
    int m_iID = 0;
    int ID() const { return m_iID; }

    template <class V>
    void Fields(V& v) {
        v("icon", icon);
        v("nameText", nameText);
        v("descText", descText);
        v("unlockText", unlockText);
        v("Unlock", Unlock);
        v("inWorldTip", inWorldTip);
        v("lockObj", lockObj);
        v("starObjs", starObjs);
        v("showStar", showStar);
        v("hereTip", hereTip);
        v("selecteBtn", selecteBtn);
    }
    static void RegisterType();

    // Sets up the card of world `worldId`; its name and description come from the world's
    // configuration.
    void InitValue(int worldId, const engine::Sprite& picture, int needStar, bool select);
    void UpdateStatus(int allStar, int curStar);
    // Asks for the switch to this card's world, once; nothing on the current world.
    void SelecteBtnOnClick();
    void ReloadLanguage();

  private:
    bool current_ = false;  // the card of the world being played, tapped or not
};
