// A data folder that takes no more writes, while the player goes on playing.

#include "failing_disks.hpp"
#include "play/play_test.hpp"

namespace player {
namespace {

using testing::Contains;
using testing::HasSubstr;

template <typename Trouble>
class FailingDisk : public PlayTest {};
using Troubles = testing::Types<game::FullDisk, game::ReadOnlyFolder>;
TYPED_TEST_SUITE(FailingDisk, Troubles);

TYPED_TEST(FailingDisk, TheGamePlaysOnSaysSoAndKeepsTheOldSaves) {
    this->startWith([](PetData& pet) { pet.food = 50; });
    const PetData before = this->pet();
    const SceneData kitchen = this->saves().getSceneData(rooms::kKitchen.key);
    {
        const TypeParam trouble(this->folder.path());
        this->walkTo(rooms::kKitchen);
        this->tapAndWait("button_shop");
        this->tapAndWait("button_fruit");
        this->tap("button_pear>button_purchase");
        this->tapAndWait("shop_panel>button_close");
        this->drag("item_icon", this->screen().at(0.5, 0.65));
        this->stepAway(1min);
        this->walkTo(rooms::kBathroom);

        EXPECT_EQ(this->scene(), "scene_bathroom");
        EXPECT_THAT(this->takeErrors(), Contains(HasSubstr("Could not save")));
        EXPECT_EQ(this->pet(), before);
        EXPECT_EQ(this->saves().getSceneData(rooms::kKitchen.key), kitchen);
    }

    // The game has kept what happened meanwhile and saves it once the disk takes it; the restart
    // finds every file whole, or the log would say so.
    this->restart();
    EXPECT_EQ(this->pet().coins, before.coins - 50);
    EXPECT_EQ(this->pet().food, 54);
}

}  // namespace
}  // namespace player
