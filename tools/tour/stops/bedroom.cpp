/*
 * Photographs the bedroom and its wardrobe as a player would walk through them, and also lays out
 * the whole catalogue on contact sheets. The catalogue is shot twice by one routine, which gets a
 * function that puts an item on show and returns the frame: once worn by the pet, once as a
 * miniature.
 */
#include "game/data/wardrobe_catalogue.hpp"
#include "game/gameplay/wardrobe/miniature.hpp"
#include "game/utility/factory.hpp"
#include "tour/stops.hpp"

namespace tour {
namespace {

// Seven full rows of ten, which makes a cell 160 pixels wide on a sheet of 1600.
constexpr std::size_t kItemsPerSheet = 70;
constexpr int kSheetColumns = 10;

/// Writes contact sheets of every wardrobe item, as `show` puts it on the screen.
void shootEveryItem(Tour& tour, const std::string& name, Box crop,
                    const std::function<Frame(const WardrobeItem&)>& show) {
    // Starts with one empty sheet so that back() is valid. A new one is opened only when another
    // item arrives: 150 items give sheets of 70, 70 and 10.
    std::vector<std::vector<Frame>> sheets(1);
    for (const auto& [file, terms] : wardrobeTerms()) {
        if (sheets.back().size() == kItemsPerSheet) sheets.emplace_back();
        // The result is dereferenced unchecked, so each file among the terms must be in the
        // catalogue.
        sheets.back().push_back(show(*findWardrobeItem(file)));
    }
    int number = 0;
    for (const auto& frames : sheets) {
        tour.shootSheet(name + std::to_string(++number), frames, crop, kSheetColumns);
    }
}

void shootWardrobe(Tour& tour, Player& player) {
    player.tapAndWait("button_wardrobe");
    tour.shoot("wardrobe_start");
    player.scrollTo(player.get("button_patterns"));
    player.wait(1s);
    tour.shoot("wardrobe_end");
    player.tapAndWait("button_color");
    player.tapAndWait("pink");
    tour.shoot("wardrobe_colours");
    // The prefix picks the wardrobe's own back button.
    player.tap("wardrobe>button_back");
    player.tapAndWait("button_hats");
    tour.shoot("wardrobe_folders");
    player.tapAndWait("Hat1.1.png");
    tour.shoot("wardrobe_variants");
    player.tap("wardrobe>button_back");
    player.tapAndWait("Hat3.1.png");
    player.tapAndWait("Hat3.2.png");
    tour.shoot("wardrobe_try_on");
    player.tapAndWait("wardrobe>remove");
    tour.shoot("wardrobe_try_on_removed");
}

}  // namespace

void visitBedroom(Tour& tour) {
    Player& player = tour.newPlayer();
    player.start();
    player.send(game::events::leveled_up, {4});
    player.wait(1s);
    tour.shoot("bedroom_lit");
    player.tapAndWait("button_lamp");
    tour.shoot("bedroom_dark");
    player.tapAndWait("button_menu");
    player.tap("button_options");
    tour.shoot("bedroom_dark_options");
    player.tap("button_close_options");
    player.tapAndWait("button_close_menu");
    shootWardrobe(tour, player);
}

void visitAccessories(Tour& tour) {
    Player& player = tour.newPlayer();
    player.start();
    player.wait(1s);
    const Screen& screen = player.screen();
    // Both the crop and the items are placed by fractions of the screen, so the sheets don't
    // depend on the window's size.
    const Box aroundPet = Box::around(screen.at(0.5, 0.65), screen.part(0.66, 0.44));
    shootEveryItem(tour, "worn", aroundPet, [&](const WardrobeItem& item) {
        player.send(game::events::temp_equip_item,
                    {item.file, item.slot, item.equipX, item.equipY});
        // The frame is taken while the item is on. The slot is then cleared, so that the next
        // item, perhaps for another slot, isn't seen together with this one.
        Frame frame = player.stage().frame();
        player.send(game::events::unequip_item, {item.slot});
        // A new pose brings back the eyebrows that an item has hidden.
        player.send(game::events::change_pet_color, {"blue"});
        return frame;
    });

    const Box card = Box::around(screen.centre(), screen.part(0.2, 0.14));
    shootEveryItem(tour, "miniatures", card, [&](const WardrobeItem& item) {
        // The button lives for one call; the frame is made before it goes out of scope.
        const Owned<Group> button = player.stage().root().add();
        button->moveTo(screen.centre());
        // The paper is added before the miniature, to serve as its background.
        button->add<Rect>(screen.part(1, 1), RectLook{palette::kPaper});
        addMiniature(player.app().factory, *button, item);
        return player.stage().frame();
    });
}

}  // namespace tour
