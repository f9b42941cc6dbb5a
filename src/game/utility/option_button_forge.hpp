// Builds every list of options and every shop list from its data file. It never decides what an
// option does: a tap only sends the event that the entry names.
#pragma once

#include <string>
#include <vector>

#include "game/utility/module.hpp"
#include "game/utility/option_button.hpp"

namespace game {

enum class ListType { shop, food_primary, games };

struct ListOptions {
    ListType type;
    /// Shop lists: the key of the room whose locks apply. Without one, nothing is locked.
    std::string scene;
};

class OptionButtonForge : public Module {
public:
    explicit OptionButtonForge(App& app) : Module(app, "forge") {}

    /// Attaches what must be heard from start-up on, whether or not a list has been built.
    void addMainListeners();

    /// Builds one button or row for each entry into `group`.
    void initialize(const std::vector<LayoutRecord>& list, Group& group,
                    const ListOptions& options);

    /// Gives the button `optionTap` as its tap handler.
    void makeTappable(const Handle<OptionButton>& button);

private:
    void buildShopRows(const std::vector<LayoutRecord>& list, Group& group,
                       const std::string& scene);
    void buildImageButtons(const std::vector<LayoutRecord>& list, Group& group);
    void optionTap(const Handle<OptionButton>& button, const Touch& touch);
    void openKitchenRows(const LevelUp& level);
};

}  // namespace game
