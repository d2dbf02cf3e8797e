/*
 * Each update rebuilds the whole label text from the tail of the logger's console, so no position
 * in the log is remembered between frames.
 */
#include "devtools/gm_log_view.hpp"

#include <string>

#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"

namespace {

const char* LevelName(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Debug:
            return "[debug] ";
        case engine::LogLevel::Info:
            return "";
        case engine::LogLevel::Warning:
            return "[warning] ";
        case engine::LogLevel::Error:
            return "[error] ";
    }
    return "";
}

}  // namespace

void GmLogView::RegisterType() {
    engine::ComponentRegistry::Register<GmLogView>("GmLogView");
}

void GmLogView::Show() {
    gameObject().SetActive(true);
    // Fills the label at once, so the view does not wait for the next frame with the text of its
    // last showing.
    Update();
}

void GmLogView::Hide() {
    gameObject().SetActive(false);
}

void GmLogView::Update() {
    engine::Text* label = lines.get();
    if (!label) return;
    const auto& console = engine::Logger::Console();
    // The comparison guards an unsigned subtraction: 45 entries start at index 5, while 12 minus
    // 40 would wrap to a huge index.
    const std::size_t from = console.size() > kLines ? console.size() - kLines : 0;
    std::string text;
    for (std::size_t k = from; k < console.size(); ++k) {
        if (!text.empty()) text += "\n";
        text += LevelName(console[k].level) + console[k].text;
    }
    label->set_text(text);
}
