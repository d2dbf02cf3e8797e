/*
 * Drives the legacy Android bridge both through its own class and through the TorvikSDK interface,
 * and checks what reaches a RecordingPlugin installed as the current plugin. LegacyScene owns that
 * recorder and resets the shared singleton before and after each test, since a bridge object found
 * in one test must not serve the next. The first test relies on the exact order and number of
 * recorded calls; the second makes the object lookup come back empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log.hpp"
#include "sdk/bridge/plugin_holder.hpp"
#include "sdk/bridge/recording_plugin.hpp"
#include "sdk/bridge/torvik_sdk_android.hpp"

namespace {

struct LegacyScene {
    // The plugin member is initialised before this body runs, although it is declared below, so a
    // live recorder is installed.
    LegacyScene() {
        SetCurrentPlugin(plugin);
        TorvikSDKAndroid::Instance().ResetForTests();
        engine::Logger::ClearConsole();
    }
    ~LegacyScene() {
        TorvikSDKAndroid::Instance().ResetForTests();
        SetCurrentPlugin(nullptr);
    }
    std::shared_ptr<RecordingPlugin> plugin = std::make_shared<RecordingPlugin>();
};

TEST(TorvikSDKAndroid, CallsTheLegacyBridgeObjectFoundOnFirstUse) {
    LegacyScene s;
    TorvikSDKAndroid& legacy = TorvikSDKAndroid::Instance();
    TorvikSDK& through = legacy;
    through.Init("VantroSDK", "1.0", "{}");
    through.Link("fb", true);
    through.NativeAdShow("u", "p", 300, 250, 10, 20);
    through.AppOpenAdLoad();
    through.LeaderboardQuery("global", false);

    const auto calls = s.plugin->Calls();
    // Five calls through the interface leave six records, because the first one also looks up the
    // bridge object.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].target, TorvikSDKAndroid::kLegacyClassName);
    EXPECT_EQ(calls[0].method, "getInstance");  // once
    const std::string object = calls[0].target;
    EXPECT_EQ(calls[1].target, object);
    EXPECT_EQ(calls[1].method, "init");
    EXPECT_EQ(calls[1].Text(0), "VantroSDK");
    EXPECT_EQ(calls[1].Text(2), "{}");
    EXPECT_EQ(calls[2].method, "link");
    // A bool is recorded as an integer: true as 1 here, false as 0 in the last call.
    EXPECT_EQ(calls[2].Int(1), 1);
    EXPECT_EQ(calls[3].method, "nativeAdShow");
    EXPECT_EQ(calls[3].args.size(), 6u);
    EXPECT_EQ(calls[3].Int(5), 20);
    EXPECT_EQ(calls[4].method, "appOpenAdPreload");
    EXPECT_EQ(calls[5].Int(1), 0);

    // The class's own getters reach the plugin; through the interface they are not implemented.
    s.plugin->SetReturn("getLinkedList", std::string("[\"fb\"]"));
    s.plugin->SetReturn("getCutoutHeight", 44);
    EXPECT_EQ(legacy.GetLinkedListText(), "[\"fb\"]");
    EXPECT_EQ(legacy.GetCutoutHeightValue(5), 44);
    EXPECT_EQ(s.plugin->CallsOf("getCutoutHeight")[0].Int(0), 5);
    // Taken after the class's own getters, so the comparison below covers only the interface
    // calls.
    const std::size_t before = s.plugin->Calls().size();
    EXPECT_EQ(through.GetLinkedList(), "");
    EXPECT_EQ(through.GetCutoutHeight(5), 0);
    EXPECT_EQ(through.GetUserInfo(), "");
    through.SocialInvite("a", "b", "c");
    through.DeleteAccount();
    EXPECT_EQ(s.plugin->Calls().size(), before);
    EXPECT_TRUE(engine::Logger::ConsoleContains("TorvikSDK::DeleteAccount is not implemented"));
}

TEST(TorvikSDKAndroid, WithoutABridgeObjectCallsAreLoggedAndSkipped) {
    LegacyScene s;
    s.plugin->SetReturn("getInstance", std::monostate());
    TorvikSDKAndroid::Instance().Login();
    TorvikSDKAndroid::Instance().Charge("{}");
    EXPECT_EQ(s.plugin->CountOf("login") + s.plugin->CountOf("charge"), 0u);
    EXPECT_EQ(s.plugin->CountOf("getInstance"), 2u);  // asked again while it gives none
    EXPECT_TRUE(engine::Logger::ConsoleContains("the plugin gave no bridge object"));
}

}  // namespace
