#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A loaded scene: its name and its root objects in order.
class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<Transform*>& roots() const { return roots_; }
    std::vector<GameObject*> GetRootGameObjects() const;

  private:
    friend class Transform;
    friend class Engine;
    friend class SceneManager;
    std::string name_;
    std::vector<Transform*> roots_;
};

// The progress of an asynchronous scene load. The load stops at 0.9 until activation is allowed.
class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

  private:
    friend class SceneManager;
    std::string scene_;
    int framesLeft_ = 0;
    float progress_ = 0;
    bool done_ = false;
};

// Scenes by name. A scene's content is built by a builder registered in code or, failing that,
// read from the resource "Scenes/<name>". Loads replace every object except those kept with
// DontDestroyOnLoad; they happen at the end of the frame.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(class Engine& engine);

    void RegisterBuilder(std::string name, Builder builder);
    bool HasScene(std::string_view name) const;

    void LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    Scene& GetActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    void DontDestroyOnLoad(GameObject& object);

    // Called after a scene's objects exist and have woken.
    std::vector<std::function<void(Scene&)>> sceneLoaded;
    // Called with the scene's name and the reason when a load is asked for a scene that is not
    // known, or its content does not read (the scene then loads with no objects).
    std::vector<std::function<void(const std::string& scene, const std::string& reason)>>
        sceneLoadFailed;

    // Frames an asynchronous load takes before it reaches 0.9.
    int asyncLoadFrames = 2;

    // Engine hook: runs loads that are due at the end of a frame.
    void EndOfFrame();

  private:
    void Activate(const std::string& name);
    // Logs the failed load and tells the listeners of sceneLoadFailed.
    void Fail(const std::string& name, const std::string& reason);

    Engine& engine_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingLoad_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
};

}  // namespace engine
