/*
 * Checks that unloading drops just the cached resources that no component still holds, and that a
 * dropped one is read from disk again when next asked for. Each file is rewritten behind the
 * cache, so the text that comes back tells which source it came from: "1" is the cached copy and
 * "2" a fresh read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/resources.hpp"
#include "temp_resources.hpp"

namespace engine {
namespace {

// A component that keeps a resource for as long as it lives.
class AssetHolder : public Cloneable<AssetHolder> {
  public:
    std::shared_ptr<const std::string> asset;
};

// Changes the file behind a resource without touching the cache.
void Overwrite(std::string_view path, std::string_view text) {
    std::ofstream(Resources::Root() / (std::string(path) + ".json")) << text;
}

TEST(UnloadUnusedAssets, FreesWhatNoLiveObjectHoldsAndRereadsItOnTheNextRequest) {
    TempResources resources;
    resources.Write("Texts/held", "held 1");
    resources.Write("Texts/loose", "loose 1");
    Engine engine;
    GameObject& holderObject = engine.CreateGameObject("holder");
    holderObject.AddComponent<AssetHolder>().asset = Resources::Load("Texts/held");
    // The returned text is not kept, so only the cache knows this resource afterwards.
    ASSERT_EQ(Resources::TryLoadText("Texts/loose"), "loose 1");
    Overwrite("Texts/held", "held 2");
    Overwrite("Texts/loose", "loose 2");

    EXPECT_EQ(Resources::UnloadUnusedAssets(), std::vector<std::string>{"Texts/loose"});
    EXPECT_EQ(Resources::TryLoadText("Texts/held"), "held 1");
    EXPECT_EQ(Resources::TryLoadText("Texts/loose"), "loose 2");

    Destroy(&holderObject);
    // The destroyed holder lets go of its asset once a frame has run.
    engine.StepFrame(0.02f);
    // "loose" is listed again because the check above loaded it anew.
    EXPECT_EQ(Resources::UnloadUnusedAssets(),
              (std::vector<std::string>{"Texts/held", "Texts/loose"}));
    EXPECT_EQ(Resources::TryLoadText("Texts/held"), "held 2");
    EXPECT_EQ(Resources::Load("Texts/missing"), nullptr);
}

}  // namespace
}  // namespace engine
