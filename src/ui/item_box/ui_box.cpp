#include "ui/item_box/ui_box.hpp"

#include <cmath>
#include <string>

#include "engine/engine.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "engine/transform.hpp"
#include "framework/log.hpp"

namespace {

constexpr float kPageGap = 10;  // between two pages as a move places them
constexpr float kTransferSeconds = 0.2f;
constexpr float kTransferRatio = 5;      // 1 / kTransferSeconds
constexpr float kDotSwitchShare = 0.4f;  // the dot moves on at 1 - this share of a page
constexpr int kRandomPicks = 1000;

}  // namespace

void UIBox::RegisterType() {
    engine::ComponentRegistry::Register<UIBox>("UIBox");
}

void UIBox::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
}

void UIBox::Start() {
    if (pages.empty()) AddPage();
    if (!pages.empty())
        if (Page* first = pages.front().get()) first->PlayItemAnimation();
}

float UIBox::PageWidth() const {
    const engine::GameObject* page = zeroPage.get();
    const auto* rect = page ? page->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->rect().width : 0;
}

engine::GameObject* UIBox::AddPage() {
    engine::GameObject* page = zeroPage.get();
    if (!page || !page->GetComponent<Page>()) {
        Log::Warn("UIBox: " + gameObject().name() + " has no page template");
        return nullptr;
    }
    engine::GameObject& copy = engine::Instantiate(*page, page->transform().parent());
    copy.SetActive(true);
    copy.set_name("Page_" + std::to_string(count));
    pages.push_back(copy.GetComponent<Page>());
    if (engine::RectTransform* rect = rectTransform.get()) {
        rect->set_offsetMax({PageWidth() * static_cast<float>(pages.size() - 1), 0});
        rect->set_offsetMin({0, 0});
    }
    PageSign* sign = pageSign.get();
    if (pages.size() > 1 && sign) {
        const std::size_t dots = sign->buttons.size();
        if (sign->AddPageSign() && sign->buttons.size() > dots) BindDot(static_cast<int>(dots));
    }
    return &copy;
}

Item* UIBox::AddItem(const UnlockData& row) {
    const Page* first = pages.empty() ? nullptr : pages.front().get();
    const int perPage = first ? first->size : 0;
    if (pages.empty() || count >= static_cast<int>(pages.size()) * perPage)
        if (!AddPage()) return nullptr;
    ++count;
    Page* last = pages.back().get();
    Item* item = last ? last->AddItem(row) : nullptr;
    if (item) items.push_back(item);
    return item;
}

void UIBox::InitBox(const std::vector<UnlockData>& rows) {
    for (const UnlockData& row : rows)
        AddItem(row);
}

Item* UIBox::GetItem(std::string_view name) const {
    for (const engine::Ref<Page>& page : pages) {
        if (!page) continue;
        const engine::Transform& cells = page->transform();
        for (int i = 0; i < cells.childCount(); ++i)
            if (Item* item = cells.GetChild(i)->gameObject().GetComponent<Item>();
                item && item->Check(name))
                return item;
    }
    return nullptr;
}

void UIBox::ChoiceRecord(std::string_view name) {
    Item* match = GetItem(name);
    if (!match) return;
    engine::Ref<Item> chosen(match);
    CancelAllItem();
    if (chosen) chosen->Selected();
}

void UIBox::ChoiceFirst() {
    Item* first = items.empty() ? nullptr : items.front().get();
    if (!first) {
        Log::Error("选择第一个item失败");
        return;
    }
    first->Selected();
}

void UIBox::CancelAllItem() {
    for (const engine::Ref<Item>& item : std::vector<engine::Ref<Item>>(items))
        if (item) item->CancelSelected();
}

void UIBox::RandomUnlockItem() {
    const int cells = static_cast<int>(items.size());
    for (int pick = 0; cells > 0 && pick < kRandomPicks; ++pick) {
        Item* item = items[engine::Random::Current().Range(0, cells)].get();
        if (!item || !item->isShow || item->isUnlock) continue;
        engine::Ref<Item> chosen(item);
        item->Unlock();
        if (chosen) chosen->Selected();
        return;
    }
    Log::Error("没有可以解锁的");
}

bool UIBox::Unlocked() const {
    for (const engine::Ref<Item>& item : items)
        if (item && !item->isUnlock) return false;
    return true;
}

void UIBox::InitPageSignOnClick() {
    if (const PageSign* sign = pageSign.get())
        for (int i = 0; i < static_cast<int>(sign->buttons.size()); ++i)
            BindDot(i);
}

void UIBox::BindDot(int index) {
    const PageSign* sign = pageSign.get();
    engine::Button* dot = sign ? sign->buttons[index].get() : nullptr;
    if (!dot) return;
    engine::Ref<UIBox> self(this);
    dot->onClick.AddListener([self, index] {
        if (UIBox* box = self.get()) box->TransferPage(index);
    });
}

void UIBox::PageSignUpdate() {
    const engine::RectTransform* rect = rectTransform.get();
    PageSign* sign = pageSign.get();
    const float width = PageWidth();
    if (!rect || !sign || width <= 0) return;
    offsetMin = rect->offsetMin().x;
    const int page = static_cast<int>((kDotSwitchShare * width + std::fabs(offsetMin)) / width);
    sign->ChangeImage(page);
}

void UIBox::TransferPage(int index) {
    if (transfer_) StopCoroutine(transfer_);
    transfer_ = StartCoroutine(Transfer(index));
}

engine::Routine UIBox::Transfer(int index) {
    if (PageSign* sign = pageSign.get()) sign->ChangeImage(index);
    const float step = PageWidth() + kPageGap;
    const float laterPages = pages.empty() ? 0.0f : static_cast<float>(pages.size() - 1);
    const engine::Vector2 span{step * laterPages, 0};
    const engine::Vector2 target{-static_cast<float>(index) * step, 0};
    const engine::RectTransform* start = rectTransform.get();
    if (!start) co_return;
    const engine::Vector2 m0 = start->offsetMin();
    const engine::Vector2 M0 = start->offsetMax();
    float time = kTransferSeconds;
    while (time > 0) {
        time -= engine::Time::deltaTime();
        const float t = engine::mathf::Clamp01(1 - time * kTransferRatio);
        engine::RectTransform* rect = rectTransform.get();
        if (!rect) co_return;
        const engine::Vector2 left = m0 + (target - m0) * t;
        rect->set_offsetMin(left);
        rect->set_offsetMax(M0 + ((left + span) - M0) * t);
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
}

void UIBox::ShowBox() {
    gameObject().SetActive(true);
    if (PageSign* sign = pageSign.get()) sign->gameObject().SetActive(true);
}

void UIBox::HideBox() {
    gameObject().SetActive(false);
    if (PageSign* sign = pageSign.get()) sign->gameObject().SetActive(false);
}
