// One play of a minigame, as the host sees it, and what all eight games share: layers and layouts,
// the instructions, pause and end screens, the retry and exit buttons, and the report at the end.
#pragma once

#include <initializer_list>
#include <map>
#include <string_view>

#include "game/data/minigame_events.hpp"
#include "game/utility/module.hpp"

namespace game {

struct MinigameInfo {
    std::string_view title;
    std::string_view tag;
    /// Under assetData/, such as "minigames/breakout/".
    std::string_view folder;
    std::string_view exitScene;
    SceneOptions exitOptions;
    Event<> retrySound = sounds::button_sound;
    Event<> exitSound = sounds::button_sound;
};

/// Made anew for each play.
class MinigameModule : public Module {
public:
    virtual ~MinigameModule() = default;

    /// Builds the game inside `group`, and waits on the instructions screen.
    void initialize(Group& group);
    /// Ends what the game runs. Its objects go with the host's view.
    virtual void destroy() { endWork(); }

protected:
    enum class Layer {
        background,
        shots,
        game,
        aliens,
        cards,
        targets,
        pipes,
        hud,
        instructions,
        buttons,
        topBar,
        pause,
        end,
    };

    static constexpr Duration kPlayFade = 300ms;

    MinigameModule(App& app, MinigameInfo info);

    /// Begins with `makeLayers`. Retry and exit are already answered.
    virtual void build() = 0;

    /// From the bottom to the top.
    void makeLayers(std::initializer_list<Layer> layers);
    bool hasLayer(Layer which) const { return layers_.contains(which); }
    const Handle<Group>& layer(Layer which) const { return layers_.at(which); }
    /// Loads a layout of the game's folder.
    Layout loadLayout(std::string_view name, Layer into);
    /// Of its objects, only `button_pause` shows at first.
    void loadPauseScreen();
    /// The end layer is hidden until `finish`.
    Layout loadEndScreen();

    /// Only the first call of a play fades them, and returns true.
    bool fadeInstructions(Callback onFaded);
    void showPauseScreen(bool isShown);
    /// Shows the end layer, and hands in the score and then the coins.
    void finish(int score, int coins);
    void exitToRoom();

    /// The stored best when the play began.
    int storedBest() const { return storedBest_; }

private:
    void retry();

    const MinigameInfo info_;
    Handle<Group> root_;
    std::map<Layer, Handle<Group>> layers_;
    Layout pauseScreen_;
    int storedBest_ = 0;
    bool isPlayPressed_ = false;
};

}  // namespace game
