// Shows one scene at a time. A scene is made anew for each visit and discarded when it is left.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/group.hpp"
#include "engine/motion/timeline.hpp"

namespace engine {

class Log;
class TouchRouter;

using SceneParams = std::map<std::string, std::string>;

struct SceneOptions {
    enum class Effect { none, slideLeft, slideRight };

    Effect effect = Effect::none;
    Duration time{};
    SceneParams params;
};

/// Its constructor is the create step: it builds the view, which may still have to slide in.
class Scene {
public:
    virtual ~Scene() = default;

    /// The view is in place, and input is taken from now on.
    virtual void enter() {}
    /// The scene is destroyed right after this. Its view, deaf by then, may still slide out.
    virtual void exit() {}
};

class SceneManager {
public:
    using Maker = std::function<std::unique_ptr<Scene>(Handle<Group> view, const SceneParams&)>;

    SceneManager(Handle<Group> layer, Size size, Scheduler& scheduler, TouchRouter& touches,
                 Log& log);

    void add(std::string name, Maker maker);

    /// The change begins once the running handler has returned, so a scene may ask for its own end.
    /// From now until the new scene is entered, no input is taken.
    void goTo(std::string name, SceneOptions options = {});

    /// Empty before the first scene.
    const std::string& currentName() const { return currentName_; }
    bool isChanging() const { return isChanging_; }

    /// Destroys the current scene without its exit step, when the whole game ends.
    void discard();

private:
    struct Request {
        std::string name;
        SceneOptions options;
    };

    void change();
    void leaveCurrent();
    void arrive();

    Handle<Group> layer_;
    Size size_;
    TouchRouter& touches_;
    Log& log_;
    std::map<std::string, Maker> makers_;

    std::optional<Request> next_;
    bool isChanging_ = false;
    std::string currentName_;
    std::unique_ptr<Scene> current_;
    Handle<Group> view_;
    Handle<Group> leavingView_;
    Timeline timeline_;
};

}  // namespace engine
