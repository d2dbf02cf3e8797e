// Localisation: the start language, the lookup chain, switches and the replay of
// the reload actions, and the text components.

#include "data/language_manager.hpp"
#include "data_test_support.hpp"
#include "engine/engine.hpp"
#include "engine/time.hpp"
#include "engine/transform.hpp"

namespace {

using data_test::DataTest;
using data_test::TempResources;

std::string Pack(const std::map<std::string, std::string>& rows) {
    std::string s = R"({"datas":[)";
    bool first = true;
    for (const auto& [k, v] : rows) {
        if (!first) s += ",";
        first = false;
        s += R"({"Type":")" + k + R"(","Language":")" + v + R"("})";
    }
    return s + "]}";
}

class LanguageTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        res = std::make_unique<TempResources>();
        std::string list = R"({"languageCorrespondings":[)";
        for (const char* name : {"English", "French", "German", "Spanish"}) {
            if (std::string(name) != "English") list += ",";
            list += R"({"Language":")" + std::string(name) + R"(","LanguageJson":"GameData/L/)" +
                    name + R"(","LanguageLogo":"logo_)" + name + R"(","LanguageSpin":"spin_)" +
                    name + R"("})";
        }
        res->Write("GameData/Language_data", list + "]}");
        res->Write("GameData/Language_Setting", R"({"languageInformation":[
            {"LanguageName":"English","des":"English"},{"LanguageName":"French","des":"Français"}]})");
        res->Write("GameData/Language_Text",
                   R"({"uITextData":{"Prepareloading_Loading":"Loading"},
                       "UIButtonTextData":{"Button_Free":"Free","Button_Claim":"Claim"}})");
        res->Write("GameData/L/English", Pack({{"hello", "Hello"},
                                               {"only_en", "English only"},
                                               {"Loading", "Loading..."},
                                               {"Free", "Free"},
                                               {"Claim", "Claim"},
                                               {"K", "K in English"}}));
        res->Write("GameData/L/French", Pack({{"hello", "Bonjour"},
                                              {"K", "K en français"},
                                              {"Free", "Gratuit"},
                                              {"Loading", "Chargement"}}));
        res->Write("GameData/L/German", Pack({{"hello", "Hallo"}}));
        res->Write("GameData/L/Spanish", Pack({{"hello", "Hola"}}));
    }
    void TearDown() override {
        LanguageManager::instance = nullptr;
        LanguageManager::deviceLanguage = nullptr;
        LanguageManager::setLabelText = nullptr;
        engine_.reset();
        res.reset();
        DataTest::TearDown();
    }
    // One start of the game on a device set to `device`.
    LanguageManager& Start(SystemLanguage device) {
        LanguageManager::instance = nullptr;
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
        LanguageManager::deviceLanguage = [device] { return device; };
        auto& object = engine::GameObject::Create("LanguageManager");
        return object.AddComponent<LanguageManager>();
    }
    void Frames(float seconds, float dt = 0.01f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            engine_->StepFrame(dt);
    }
    std::unique_ptr<TempResources> res;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(LanguageTest, StartLanguageMatrix) {
    // First start on a device without a pack: English texts, both preferences hold the device.
    LanguageManager* lm = &Start(SystemLanguage::Japanese);
    EXPECT_EQ(lm->NowLanguageType, SystemLanguage::English);
    EXPECT_EQ(lm->GetNewLanguage("hello"), "Hello");
    EXPECT_EQ(prefs().GetString("Language"), "Japanese");
    EXPECT_EQ(prefs().GetString("SystemLanguage"), "Japanese");
    EXPECT_EQ(lm->SpinSprite, "spin_English");

    // A German device picks French; the next start on the same device keeps French.
    prefs().DeleteAll();
    lm = &Start(SystemLanguage::German);
    EXPECT_EQ(lm->GetNewLanguage("hello"), "Hallo");
    lm->ChangeText(SystemLanguage::French);
    EXPECT_EQ(prefs().GetString("Language"), "French");
    lm = &Start(SystemLanguage::German);
    EXPECT_EQ(lm->NowLanguageType, SystemLanguage::French);
    EXPECT_EQ(lm->GetNewLanguage("hello"), "Bonjour");
    EXPECT_EQ(prefs().GetString("SystemLanguage"), "German");

    // The device switches to Spanish: the next start follows it and records it.
    lm = &Start(SystemLanguage::Spanish);
    EXPECT_EQ(lm->GetNewLanguage("hello"), "Hola");
    EXPECT_EQ(prefs().GetString("Language"), "Spanish");
    EXPECT_EQ(prefs().GetString("SystemLanguage"), "Spanish");

    // Same device, "Language" emptied: the device language is taken and stored.
    prefs().SetString("Language", "");
    lm = &Start(SystemLanguage::Spanish);
    EXPECT_EQ(lm->NowLanguageType, SystemLanguage::Spanish);
    EXPECT_EQ(prefs().GetString("Language"), "Spanish");

    // A stored language without a pack falls back to English and keeps the stored name.
    prefs().SetString("Language", "Klingon");
    lm = &Start(SystemLanguage::Spanish);
    EXPECT_EQ(lm->NowLanguageType, SystemLanguage::English);
    EXPECT_EQ(prefs().GetString("Language"), "Klingon");
    // The text keys of the controls are in DataCenter::Ltext.
    EXPECT_EQ(dc().Ltext.uITextData.Prepareloading_Loading, "Loading");
}

TEST_F(LanguageTest, LookupChainAndMendedSwitch) {
    LanguageManager& lm = Start(SystemLanguage::French);
    EXPECT_EQ(lm.GetNewLanguage("-1"), "");
    EXPECT_EQ(lm.GetNewLanguage(""), LanguageManager::kNotFound);
    EXPECT_EQ(lm.GetNewLanguage("missing"), "没有找到相应配置");
    EXPECT_EQ(lm.GetNewLanguage("only_en"), "English only");
    EXPECT_EQ(lm.GetNewLanguage("K"), "K en français");

    // Switching from a pack with K to one without K: K falls back to English, not to the
    // previous language's text.
    lm.ChangeText(SystemLanguage::German);
    EXPECT_EQ(lm.GetNewLanguage("hello"), "Hallo");
    EXPECT_EQ(lm.GetNewLanguage("K"), "K in English");
    EXPECT_EQ(lm.CurrentTable().count("K"), 0u);
    Frames(2.5f);

    // A language without a pack switches to English and stores "English".
    lm.ChangeText(SystemLanguage::Japanese);
    EXPECT_EQ(lm.NowLanguageType, SystemLanguage::English);
    EXPECT_EQ(prefs().GetString("Language"), "English");
    EXPECT_EQ(lm.SpinSprite, "spin_English");
}

TEST_F(LanguageTest, LanguageDataIsThePackInUse) {
    auto textOf = [](const LanguageManager& lm, const std::string& key) {
        for (const LanguageData& row : lm.LanguageData.datas)
            if (row.Type == key) return row.Language;
        return std::string("(no row)");
    };
    // Table of cases: device language → the "hello" row of the pack in use.
    const struct {
        SystemLanguage device;
        const char* hello;
    } starts[] = {{SystemLanguage::French, "Bonjour"},
                  {SystemLanguage::English, "Hello"},
                  {SystemLanguage::Japanese, "Hello"}};  // no pack: English
    for (const auto& c : starts) {
        SCOPED_TRACE(SystemLanguageName(c.device));
        prefs().DeleteAll();
        EXPECT_EQ(textOf(Start(c.device), "hello"), c.hello);
    }
    // A switch makes the new language's pack the one in use.
    LanguageManager& lm = Start(SystemLanguage::German);
    EXPECT_EQ(textOf(lm, "hello"), "Hallo");
    lm.ChangeText(SystemLanguage::Spanish);
    EXPECT_EQ(textOf(lm, "hello"), "Hola");
}

TEST_F(LanguageTest, ReplayCadenceOverlayAndRefusedSecondSwitch) {
    LanguageManager& lm = Start(SystemLanguage::English);
    auto& overlay = engine::GameObject::Create("Overlay", &lm.transform());
    auto& canvas = engine::GameObject::Create("Canvas", &overlay.transform());
    engine::GameObject::Create("LoadingText", &canvas.transform());
    overlay.SetActive(false);
    std::string label;
    LanguageManager::setLabelText = [&](engine::Transform& t, const std::string& text) {
        label = t.gameObject().name() + ":" + text;
    };

    std::vector<float> calls;
    for (int i = 0; i < 12; ++i)
        lm.AddReloadAction([&] { calls.push_back(engine::Time::time()); });
    // An action whose object is gone is skipped.
    auto& gone = engine::GameObject::Create("gone");
    int goneCalls = 0;
    lm.AddReloadAction(gone, [&] { ++goneCalls; });
    engine::Destroy(&gone);
    engine_->StepFrame(0.01f);

    const float t0 = engine::Time::time();
    lm.ChangeText(SystemLanguage::French);
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_EQ(label, "LoadingText:Chargement");
    EXPECT_EQ(calls.size(), 5u);  // the first five at once, then a pause
    EXPECT_TRUE(lm.InChange());
    lm.AddReloadAction([&] { calls.push_back(-1); });  // added during the replay: not replayed
    lm.ChangeText(SystemLanguage::German);             // refused while the switch runs
    EXPECT_EQ(lm.NowLanguageType, SystemLanguage::French);

    Frames(0.06f);
    EXPECT_EQ(calls.size(), 10u);
    Frames(0.06f);
    EXPECT_EQ(calls.size(), 12u);
    EXPECT_GE(calls[5] - t0, 0.05f - 1e-4f);
    EXPECT_GE(calls[10] - t0, 0.10f - 1e-4f);
    EXPECT_TRUE(lm.InChange());
    Frames(0.9f);
    EXPECT_TRUE(lm.InChange());  // 1 s after the last action
    Frames(0.12f);
    EXPECT_FALSE(lm.InChange());
    EXPECT_TRUE(overlay.activeSelf());  // hidden 1 s after the switch has ended
    Frames(1.05f);
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(lm.replayedActions, 12);
    EXPECT_EQ(calls.size(), 12u);
    // A switch to the current language does nothing.
    lm.ChangeText(SystemLanguage::French);
    EXPECT_FALSE(lm.InChange());
}

TEST_F(LanguageTest, OverlayIsHiddenAcrossASceneLoad) {
    LanguageManager& lm = Start(SystemLanguage::English);
    auto& overlay = engine::GameObject::Create("Overlay", &lm.transform());
    overlay.SetActive(false);
    engine_->scenes().RegisterBuilder("Next", [](engine::Scene&) {});
    lm.ChangeText(SystemLanguage::French);
    Frames(1.05f);
    ASSERT_FALSE(lm.InChange());
    EXPECT_TRUE(overlay.activeSelf());
    // A scene load while the overlay waits to be hidden does not keep it shown.
    engine_->scenes().LoadScene("Next");
    Frames(1.05f);
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_FALSE(engine::GameObject::Find("Singleton ofGameManager"));
}

TEST_F(LanguageTest, TextComponentsRegisterTheirReloadOnce) {
    LanguageManager& lm = Start(SystemLanguage::French);
    auto& object = engine::GameObject::Create("button");
    auto& button = object.AddComponent<LangugeText>();
    button.Id = static_cast<ButtonUIText>(10);
    button.ReloadLanguage();
    EXPECT_EQ(button.text, "Gratuit");
    object.SetActive(false);
    object.SetActive(true);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(lm.ReloadAction.size(), 1u);      // mended: not one action per enable
    button.Id = static_cast<ButtonUIText>(77);  // outside 0 to 25: Button_Free
    button.ReloadLanguage();
    EXPECT_EQ(button.text, "Gratuit");

    auto& labelObject = engine::GameObject::Create("label");
    auto& label = labelObject.AddComponent<LanguageTypeTextAwake>();
    label.Type = "hello";
    engine_->StepFrame(0.01f);  // Start
    EXPECT_EQ(label.text, "Bonjour");
    EXPECT_EQ(lm.ReloadAction.size(), 2u);

    button.Id = ButtonUIText::Button_Claim;
    lm.ChangeText(SystemLanguage::English);
    EXPECT_EQ(label.text, "Hello");
    EXPECT_EQ(button.text, "Claim");
}

TEST_F(LanguageTest, InstanceIsFoundOrMade) {
    engine_ = std::make_unique<engine::Engine>();
    LanguageManager::instance = nullptr;
    LanguageManager& made = LanguageManager::Instance();
    EXPECT_EQ(made.gameObject().name(), "Singleton ofLanguageManager");
    EXPECT_EQ(&LanguageManager::Instance(), &made);
}

TEST_F(DataTest, ShippedLanguagesSwitch) {
    engine::Engine e;
    LanguageManager::instance = nullptr;
    LanguageManager::deviceLanguage = [] { return SystemLanguage::ChineseSimplified; };
    auto& lm = engine::GameObject::Create("LanguageManager").AddComponent<LanguageManager>();
    const std::string key = dc().Ltext.UIButtonTextData.Button_Upgrade;
    EXPECT_EQ(lm.GetNewLanguage(key), "升级");
    lm.ChangeText(SystemLanguage::English);
    EXPECT_EQ(lm.GetNewLanguage(key), "Upgrade");
    LanguageManager::instance = nullptr;
    LanguageManager::deviceLanguage = nullptr;
}

}  // namespace
