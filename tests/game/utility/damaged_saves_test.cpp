/*
 * Spoils save files in many ways and checks what the next start makes of them: junk in place of a
 * file, single bad fields, huge numbers, a disk that refuses writes and a process killed while
 * saving. Most tests start, play, do the damage, start again and compare the state with a snapshot
 * taken before. Good copies are kept in last_good, and a replaced file goes to damaged under a
 * number. Helper objects make the disk fail for as long as they live, and a forked child is what
 * gets killed.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <thread>

#include "failing_disks.hpp"
#include "game/utility/saves_fixture.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Replaces each value but keeps keys and nesting: {"a": [1, 2]} with null becomes {"a": [null,
// null]}. Empty objects and arrays stay as they are.
json withEveryValue(json value, const json& replacement) {
    if (!value.is_structured()) return replacement;
    for (json& child : value) child = withEveryValue(child, replacement);
    return value;
}

// Well-formed JSON, but a reader that calls itself for each level would go 50,000 calls deep.
std::string deeplyNested() {
    return std::string(50'000, '[') + std::string(50'000, ']');
}

TEST_F(SavesTest, ADamagedFileComesBackFromItsCopyAndTheOthersAreLeftAlone) {
    start();
    play();
    saves->keepGoodCopies();
    const auto good = snapshot();
    for (const auto& [name, text] : good) {
        if (name == "badges.json") continue;  // Any list will do there.
        const std::string damages[] = {"",
                                       text.substr(0, text.size() / 2) + ",",
                                       "\xff\xfe junk",
                                       withEveryValue(json::parse(text), nullptr).dump(),
                                       "{\"coins\": 1e999}",
                                       "[{}]",
                                       deeplyNested()};
        int number = 0;
        for (const std::string& damage : damages) {
            SCOPED_TRACE(name + ": " + damage.substr(0, 40));
            folder.write(name, damage);
            start();
            ASSERT_TRUE(snapshot() == good);
            EXPECT_THAT(log.errors, Contains(HasSubstr(name)));
            // The number rises with each damage to the same file, so an earlier specimen such as
            // damaged/1-pet.json is not overwritten.
            EXPECT_EQ(folder.read("damaged/" + std::to_string(++number) + "-" + name), damage);
        }
    }
}

TEST_F(SavesTest, WithoutAGoodCopyADamagedFileStartsAfresh) {
    start();
    const auto fresh = snapshot();
    play();
    // Neither the file nor its copy is of use now: one holds a bare string, the other is empty or
    // far too deep.
    for (const auto& [name, text] : fresh) {
        folder.write(name, "\"text\"");
        folder.write("last_good/" + name, name == "pet.json" ? deeplyNested() : "");
    }
    start();
    EXPECT_TRUE(snapshot() == fresh);
}

TEST_F(SavesTest, ABadFieldFallsBackAlone) {
    start();
    play();
    saves->keepGoodCopies();
    edit("pet.json", R"({"level": "high", "coins": 77, "color": "plaid", "accessories": {
        "hats": {"x": 1e30}, "tail": {"file": "assets/images/../../secret.png"},
        "ears": {"file": "/etc/passwd"}, "nose": 4}})");
    // Puts the deep field right behind the opening brace, ahead of the fields that must still be
    // read.
    folder.write("pet.json", folder.read("pet.json").insert(1, "\"deep\":" + deeplyNested() + ","));
    edit("kitchen.json", R"({"shop": {"button_eggs": "no", "button_bacon": true},
        "decos": {"wall": 3, "chair": {"xPos": -1e9}}})");
    edit("garden.json", R"({"seedData": 1, "plantedSeedData": {"2": null,
        "3": {"display_name": "/../x"}, "10": {"display_name": "corn"}}})");
    edit("gametime.json", R"({"presents": [{"kind": "bomb", "x": 0.5}, {"kind": "poop"},
        {"kind": "gift", "x": 7}, {"kind": "gift", "x": 0.6}]})");
    // Still the state from before the edits to the files. Of the edits to the pet only the coins
    // are valid, so everything else must come back as it was.
    PetData expected = saves->getPetData();
    expected.coins = 77;
    const SceneData kitchen = saves->getSceneData("kitchen");
    start();

    EXPECT_EQ(saves->getPetData(), expected);
    EXPECT_EQ(saves->getSceneData("kitchen").decos, kitchen.decos);
    EXPECT_TRUE(saves->getSceneData("kitchen").shop.at("button_eggs"));
    EXPECT_TRUE(saves->getSceneData("kitchen").shop.at("button_bacon"));
    EXPECT_EQ(saves->getGardenData().seedData.size(), 1);
    // The file's key 10 is index 9 in memory. The entry that is null and the one with an unusable
    // name are left out.
    EXPECT_THAT(saves->getGardenData().plantedSeedData, testing::ElementsAre(testing::Key(9)));
    // The list keeps its four places. A missing x and an x of 7 both become 0, while 0.6 stays.
    EXPECT_EQ(
        saves->getTicks().presents,
        (std::vector<WaitingPresent>{{"gift", 0.3}, {"poop", 0}, {"gift", 0}, {"gift", 0.6}}));
    start();
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SavesTest, HugeNumbersAreBroughtIntoRange) {
    start();
    play();
    for (const double huge : {-1e300, 1e300}) {
        for (const auto& [name, text] : snapshot()) {
            folder.write(name, withEveryValue(json::parse(text), huge).dump());
        }
        start();
        const PetData pet = saves->getPetData();
        // Each number goes to the nearer end of its range: food to 0 or 100, the scale to 1.5 or
        // 2.
        EXPECT_EQ(std::tuple(pet.level, pet.food, pet.coins, pet.petXScale),
                  huge < 0 ? std::tuple(1, 0, 0, 1.5) : std::tuple(kMaxLevel, 100, kMaxCount, 2.0));
        // An impossible time is replaced by the present one.
        EXPECT_EQ(saves->getTimeData(), clock.now());
    }
}

template <typename Trouble>
class FailingDiskTest : public SavesTest {};
using Troubles = testing::Types<FullDisk, ReadOnlyFolder>;
// The suite runs once for each kind of trouble. Its fixture depends on a template parameter, so
// inherited members have to be reached through this->.
TYPED_TEST_SUITE(FailingDiskTest, Troubles);

TYPED_TEST(FailingDiskTest, TheOldSaveStaysWholeAndTheNewOneIsWrittenLater) {
    this->start();
    const auto before = this->snapshot();
    {
        // The trouble lasts until the end of this block, so both the change and the copying meet
        // it.
        const TypeParam trouble(this->folder.path());
        this->saves->changePetData([](PetData& pet) { pet.coins = 5; });
        this->saves->keepGoodCopies();
    }
    EXPECT_THAT(this->log.errors, Contains(HasSubstr("pet.json")));
    EXPECT_TRUE(this->snapshot() == before);
    // The change is kept in memory although it could not be written. The next save, of something
    // unrelated, then brings pet.json up to date as well.
    EXPECT_EQ(this->saves->getPetData().coins, 5);

    this->saves->saveNotificationID(1);
    EXPECT_EQ(this->document("pet.json")["coins"], 5);
}

class KilledSaverTest : public SavesTest {
protected:
    /// Runs `work` in a child process that is killed up to `longest` after it first reports.
    /// Returns the last number that it reported.
    int killDuring(engine::Duration longest, const std::function<void()>& work) {
        if (pipe(reports_) != 0) throw std::runtime_error("no pipe");
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("no child process");
        if (child == 0) {
            work();
            // Ends the child at once, without the exit handlers and buffered output that it
            // inherited from the test.
            _exit(0);
        }
        // A pipe reports its end only when no writer is left. With this end open, the last read
        // below would wait forever.
        close(reports_[1]);
        int last = 0;
        const auto next = [&] { return read(reports_[0], &last, sizeof last) > 0; };
        // Waits for the first report, so that the random delay starts with the work and not with
        // the making of the process.
        next();
        std::this_thread::sleep_for(engine::Duration(random_() % longest.count()));
        kill(child, SIGKILL);
        // Once this returns the child is gone and can change no more files.
        waitpid(child, nullptr, 0);
        while (next()) continue;
        close(reports_[0]);
        return last;
    }

    void report(int number) { std::ignore = write(reports_[1], &number, sizeof number); }

private:
    int reports_[2]{};
    std::minstd_rand random_;
};

TEST_F(KilledSaverTest, NoPurchaseIsLostAndNoFileIsDamaged) {
    using namespace std::chrono_literals;
    start();
    std::vector<std::string> decos;
    for (const auto& [key, owned] : saves->getDecoData()) decos.push_back(key);
    // Every decoration before the one that the experience points at has been bought.
    const auto buyNext = [&] {
        // The experience doubles as a counter of purchases. The decoration is saved first and the
        // counter after it, so a kill between the two leaves one purchase too many but none
        // missing.
        const int next = saves->getPetData().currentExp;
        report(next);
        saves->changeDecoData(
            [&](WallDecoData& owned) { owned[decos[next % decos.size()]].isBought = true; });
        saves->changePetData([](PetData& pet) { ++pet.currentExp; });
        saves->keepGoodCopies();
    };
    for (int round = 0; round < 200; ++round) {
        const int bought = killDuring(3ms, [&] {
            for (;;) buyNext();
        });
        start();
        ASSERT_THAT(log.errors, IsEmpty()) << "round " << round;
        const int exp = saves->getPetData().currentExp;
        // The child reported this number after reading it from its saves, so the files must hold
        // at least as much.
        ASSERT_GE(exp, bought) << "round " << round;
        const WallDecoData owned = saves->getDecoData();
        for (int i = 0; i < exp; ++i) ASSERT_TRUE(owned.at(decos[i]).isBought) << decos[i];
        // Starts again from nothing when fewer than 50 decorations are left. Otherwise the count
        // could pass the end of the list, where decos[i] has no entry.
        if (exp + 50 > static_cast<int>(decos.size())) {
            saves->changeDecoData([](WallDecoData& all) {
                for (auto& [key, each] : all) each.isBought = false;
            });
            saves->changePetData([](PetData& pet) { pet.currentExp = 0; });
        }
    }
}

TEST_F(KilledSaverTest, AResetThatIsCutShortStartsOver) {
    using namespace std::chrono_literals;
    start();
    const auto fresh = snapshot();
    for (int round = 0; round < 20; ++round) {
        play();
        // With this file gone, the next start resets all the others too, and that reset is what
        // the kill interrupts.
        fs::remove(folder.path() / "bedroom.json");
        killDuring(8ms, [&] {
            // Reports before starting, so the kill falls within the first 8 ms of the reset.
            report(0);
            start();
        });
        start();
        ASSERT_TRUE(snapshot() == fresh) << "round " << round;
    }
}

}  // namespace
}  // namespace game
