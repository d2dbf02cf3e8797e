/*
 * Queues requests to change scene and carries them out at the end of a frame. LoadScene leaves a
 * name in pendingLoad_ and LoadSceneAsync adds an operation to asyncLoads_; EndOfFrame picks at
 * most one name from the two and passes it to Activate, which swaps the active scene, empties the
 * old one and fills the new one. Objects moved to the persistent scene are outside the old scene's
 * roots, so that emptying passes them by.
 */
#include "engine/scene.hpp"

#include <optional>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"

namespace engine {
namespace {

std::string UnknownScene(std::string_view name) {
    return "is not known (no builder and no resource Scenes/" + std::string(name) + ")";
}

}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (Transform* t : roots_)
        out.push_back(&t->gameObject());
    return out;
}

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>("Untitled")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

void SceneManager::RegisterBuilder(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) const {
    return builders_.find(name) != builders_.end() ||
           Resources::Exists("Scenes/" + std::string(name));
}

void SceneManager::Fail(const std::string& name, const std::string& reason) {
    LogError("SceneManager: scene \"" + name + "\" " + reason);
    // Runs over a copy, so a callback may add or remove listeners without invalidating the loop.
    auto callbacks = sceneLoadFailed;
    for (auto& cb : callbacks)
        cb(name, reason);
}

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Fail(std::string(name), UnknownScene(name));
        return;
    }
    // A second call before the frame ends replaces the first.
    pendingLoad_ = std::string(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = std::string(name);
    op->framesLeft_ = asyncLoadFrames;
    if (!HasScene(name)) {
        Fail(std::string(name), UnknownScene(name));
        // This operation is never queued, so it stays at progress 0 and not done.
        return op;
    }
    asyncLoads_.push_back(op);
    return op;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    Transform& root = object.transform().root();
    GameObject& go = root.gameObject();
    if (go.scene() == persistent_.get()) return;
    std::erase(go.scene()->roots_, &root);
    persistent_->roots_.push_back(&root);
    Scene* kept = persistent_.get();
    // Each object holds its own scene pointer, so moving the root alone would leave its
    // descendants pointing at the old scene.
    root.ForEachInSubtree([kept](Transform& t) { t.gameObject().scene_ = kept; });
}

void SceneManager::EndOfFrame() {
    // Emptied before Activate runs, so a LoadScene made during activation waits for the next
    // EndOfFrame.
    std::string toLoad = std::exchange(pendingLoad_, {});
    for (auto it = asyncLoads_.begin(); it != asyncLoads_.end();) {
        AsyncOperation& op = **it;
        if (op.framesLeft_ > 0) --op.framesLeft_;
        int total = std::max(asyncLoadFrames, 1);
        // With asyncLoadFrames at 2, progress is 0.45 after the first frame and 0.9 after the
        // second.
        op.progress_ =
            0.9f * static_cast<float>(total - op.framesLeft_) / static_cast<float>(total);
        // One scene loads per frame: an operation that finds toLoad taken stays queued at 0.9.
        if (op.framesLeft_ == 0 && op.allowSceneActivation && toLoad.empty()) {
            toLoad = op.scene_;
            op.progress_ = 1.0f;
            op.done_ = true;
            it = asyncLoads_.erase(it);
        } else {
            ++it;
        }
    }
    if (!toLoad.empty()) Activate(toLoad);
}

void SceneManager::Activate(const std::string& name) {
    // The loading scene is active before the old one unloads, so that what OnDestroy creates
    // belongs to it; what is moved to the old scene's root meanwhile goes with the old scene.
    std::unique_ptr<Scene> unloading = std::exchange(active_, std::make_unique<Scene>(name));
    // The front is read anew each pass, as OnDestroy code may change the list.
    while (!unloading->roots_.empty())
        engine_.DestroyNow(unloading->roots_.front()->gameObject());
    if (auto it = builders_.find(name); it != builders_.end()) {
        it->second(*active_);
    } else {
        const std::string path = "Scenes/" + name;
        std::string error = "cannot be read";
        const std::optional<std::string> text = Resources::LoadText(path);
        // A failure doesn't end the load: the new scene stays active and sceneLoaded still runs.
        if (!text || !LoadSceneContent(*text, path, &error))
            Fail(name, "did not load from " + path + ": " + error);
    }
    std::vector<std::function<void(Scene&)>> callbacks = sceneLoaded;
    for (auto& cb : callbacks)
        cb(*active_);
}

}  // namespace engine
