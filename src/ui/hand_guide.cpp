#include "ui/hand_guide.hpp"

#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/log.hpp"
#include "game/world.hpp"

void HandGuide::RegisterType() {
    engine::ComponentRegistry::Register<HandGuide>("HandGuide");
}

void HandGuide::Awake() {
    if (engine::Transform* spot = transform().Find("Bg/PointHand"))
        onclickButton = spot->gameObject().GetComponent<engine::Button>();
    if (engine::Transform* dark = transform().Find("Bg")) bg = &dark->gameObject();
    if (!onclickButton || !bg) {
        Log::Warn("HandGuide: no \"Bg\" with a \"Bg/PointHand\" button; it cannot point");
        return;
    }
    if (auto* button = bg->GetComponent<engine::Button>()) {
        const engine::Ref<HandGuide> self(this);
        button->onClick.AddListener([self] {
            HandGuide* guide = self.get();
            if (!guide) return;
            if (engine::GameObject* dark = guide->bg.get()) {
                if (auto* image = dark->GetComponent<engine::Image>())
                    image->set_raycastTarget(false);
            }
            guide->HideHandGuide();
        });
    }
}

void HandGuide::ShowHandGuide(engine::Vector3 pos, std::function<void()> action,
                              engine::Vector2 size) {
    engine::Button* spot = onclickButton.get();
    engine::GameObject* dark = bg.get();
    if (!spot || !dark) {
        Log::Warn("HandGuide: nothing to point with");
        return;
    }
    if (World* world = World::Current()) world->taps().m_bIsUnFollow = true;
    spot->onClick.RemoveAllListeners();
    const engine::Ref<HandGuide> self(this);
    spot->onClick.AddListener([self, action] {
        if (action) action();
        if (HandGuide* guide = self.get()) guide->HideHandGuide();
    });
    spot->transform().set_position(pos);
    SetSpotSize(size == engine::Vector2{} ? engine::Vector2{kPointSize, kPointSize} : size);
    spot->gameObject().SetActive(true);
    spot->transform().SetParent(&dark->transform(), true);
    dark->SetActive(true);
    if (auto* image = dark->GetComponent<engine::Image>()) image->set_raycastTarget(true);
}

void HandGuide::HideHandGuide() {
    if (engine::GameObject* dark = bg.get()) dark->SetActive(false);
}

void HandGuide::FullScreenResponse() {
    SetSpotSize({kFullScreenSize, kFullScreenSize});
}

void HandGuide::PointResponse() {
    SetSpotSize({kPointSize, kPointSize});
}

void HandGuide::SetSpotSize(engine::Vector2 size) {
    if (engine::Button* spot = onclickButton.get())
        if (auto* rect = spot->gameObject().GetComponent<engine::RectTransform>())
            rect->set_sizeDelta(size);
}
