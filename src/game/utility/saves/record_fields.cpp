/*
 * Names the fields of the saved records with their limits and checks. The same functions read and
 * write, depending on the mode of the Field they get. Reading works on a record that already holds
 * defaults or earlier values, which mostly stand in for what is absent or bad. Order matters: a
 * picture is read before the place that depends on it, and ownership and score tables need their
 * keys before they are visited.
 */
#include "game/utility/saves/record_fields.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/lookup.hpp"
#include "game/data/costumes.hpp"
#include "game/data/crops.hpp"
#include "game/data/decorations.hpp"
#include "game/data/pet_colors.hpp"
#include "game/data/shop_terms.hpp"
#include "game/data/wardrobe_catalogue.hpp"
#include "game/utility/saves/first_run.hpp"
#include "game/utility/screen.hpp"

namespace game::saves {
namespace {

// Far beyond what the game writes, and harmless to draw or to add up.
constexpr std::size_t kLongestName = 64;
constexpr std::size_t kLongestPath = 256;
constexpr double kLargestPicture = 2048;
constexpr double kFarthestDeco = 2048;
constexpr double kLargestDecoScale = 4;
constexpr int kMostTicks = 1'000'000;

/// Furniture that has lost its place stands at its slot on the default content area.
constexpr engine::Size kDefaultArea{320, 512};

bool isPrintable(std::string_view text) {
    // The byte is taken as unsigned because the bytes of UTF-8 text above 127 would be negative in
    // a signed char and count as control characters.
    return std::none_of(text.begin(), text.end(), [](unsigned char byte) { return byte < ' '; });
}

bool isName(std::string_view text) {
    // The limit is in bytes: of characters that take three bytes each, 21 fit.
    return text.size() <= kLongestName && isPrintable(text);
}

bool isPicture(std::string_view path) {
    // Keeps a path from the document within the image folder: "assets/images/a.png" passes,
    // "assets/images/../a.png" does not. An empty path fails too. Whether the file exists is not
    // tested.
    return path.starts_with("assets/images/") && path.size() <= kLongestPath && isPrintable(path) &&
           path.find("..") == path.npos && path.find('\\') == path.npos;
}

bool isColor(std::string_view name) {
    return engine::contains(kPetColors, name);
}

/// Things by slot. One without a picture is dropped.
template <typename Record>
void slotFields(Field field, NameMap<Record>& slots,
                void (*recordFields)(Field, Record&, std::string_view slot)) {
    std::vector<std::string> taken;
    for (const auto& [slot, record] : slots) taken.push_back(slot);
    // When writing, the record decides which slots stay in the document. When reading, the
    // document decides: a slot it lacks is dropped from the record, and a container of the wrong
    // type leaves the record as it was.
    const auto names = field.members(taken);
    if (!names) return;

    NameMap<Record> kept;
    for (const std::string& slot : *names) {
        // The lookup by [] hands over the earlier record as the fallback, or a default one for a
        // slot that is new. If no picture is known after that, the slot is not kept.
        recordFields(field[slot], slots[slot], slot);
        if (!slots[slot].file.empty()) kept[slot] = slots[slot];
    }
    slots = std::move(kept);
}

/// Visits "file". What was known of the place of one picture says nothing about another's.
bool readsAnotherPicture(Field field, std::string& file) {
    const std::string before = file;
    field["file"].text(file, isPicture);
    // Writing does not change `file`, so the answer is then false and no place gets reset.
    return file != before;
}

void accessoryFields(Field field, AccessoryRecord& worn, std::string_view /*slot*/) {
    // The place is reset before "x" and "y" are read. If those are absent or bad, the new picture
    // gets its own standard place and not that of the old one.
    if (readsAnotherPicture(field, worn.file)) {
        const WardrobeItem* item = findWardrobeItem(worn.file);
        worn.x = item ? item->equipX : kCostumeOffset.x;
        worn.y = item ? item->equipY : kCostumeOffset.y;
    }
    field["x"].measure(worn.x, 1);
    field["y"].measure(worn.y, 1);
    field.optionalReal("width", worn.width, 1, kLargestPicture);
    field.optionalReal("height", worn.height, 1, kLargestPicture);
}

// Turns the slot's fractions into units of the default area: an xPos of 0.5 becomes 160, and a
// yPos of 0.25 without a shift becomes 128. The scales shrink or stretch from the reference canvas
// to that same area.
DecoRecord standingAt(const DecoSlot& slot, const std::string& file) {
    return {.file = file,
            .group = std::string(slot.group),
            .xPos = slot.slotPlacement.xPos * kDefaultArea.width,
            .yPos = (slot.slotPlacement.yPos + decorationShift(file)) * kDefaultArea.height,
            .xScale = kDefaultArea.width / kReferenceCanvas.width,
            .yScale = kDefaultArea.height / kReferenceCanvas.height};
}

void decoFields(Field field, DecoRecord& deco, std::string_view slotName) {
    const DecoSlot* slot = findDecoSlot(slotName);
    // readsAnotherPicture stands first because it is what visits "file", and that has to happen
    // for an unknown slot too. Such a slot has no standard place, so the record keeps the numbers
    // it had.
    if (readsAnotherPicture(field, deco.file) && slot) deco = standingAt(*slot, deco.file);
    field.optionalText("group", deco.group, isName);

    // A record that holds nothing but a picture, such as those from firstDecos, has no place, and
    // none is written for it. An "xPos" in the document, or anything besides the file that differs
    // from the defaults, brings in all four numbers.
    const bool wasPlaced = field.has("xPos") || deco != DecoRecord{.file = deco.file};
    if (!wasPlaced) return;
    field["xPos"].measure(deco.xPos, kFarthestDeco);
    field["yPos"].measure(deco.yPos, kFarthestDeco);
    field["xScale"].measure(deco.xScale, kLargestDecoScale);
    field["yScale"].measure(deco.yScale, kLargestDecoScale);
}

bool unitFields(Field field, InventoryEntry& unit) {
    field["display_name"].text(unit.display_name, isName);
    field["itemFilename"].text(unit.itemFilename, isPicture);
    field["file"].text(unit.file, isName);
    // All three texts are required. When reading, the item starts out empty, so one absent or
    // refused text is enough for the list to turn the item down.
    return !unit.display_name.empty() && !unit.itemFilename.empty() && !unit.file.empty();
}

/// A seed's name ends up in its crop's picture path and item key, so only known ones are kept.
bool seedFields(Field field, InventoryEntry& unit) {
    // unitFields has to run first, since it fills in the name that isSeed tests.
    return unitFields(field, unit) && isSeed(unit.display_name);
}

void shopFields(Field room, ShopState& shop, std::string_view roomKey) {
    // A room with no shop state in the record or the document stays without one.
    if (shop.empty() && !room.has("shop")) return;
    // merge adds only the keys that are missing. Known states are kept, and a key that an older
    // record lacks is still visited below.
    shop.merge(firstShopState(roomKey));
    for (auto& [key, isOpen] : shop) room["shop"][key].flag(isOpen);
}

void pileFields(Field field, std::map<int, PlantedSeed>& piles) {
    std::vector<std::string> planted;
    for (const auto& [pile, seed] : piles) planted.push_back(std::to_string(pile));
    const auto names = field.members(planted);
    if (!names) return;

    // Goes through the pile numbers and not the document's names, so a member called "0" or "abc"
    // is not read.
    for (int pile = 1; pile <= kPileCount; ++pile) {
        const std::string name = std::to_string(pile);
        const bool isPlanted = engine::contains(*names, name);
        if (isPlanted) {
            field[name]["display_name"].text(piles[pile].display_name, isCrop);
            field[name]["timePlanted"].seconds(piles[pile].timePlanted);
        }
        // A pile goes when it is not planted, or when its crop was refused and no earlier one is
        // known. Testing isPlanted first keeps [] from creating an entry for an empty pile.
        if (!isPlanted || piles[pile].display_name.empty()) piles.erase(pile);
    }
}

/// The file notes some terms beside the ownership. They are never read back.
void writeTerms(Field field, PriceTable table) {
    // The table is passed by value because whole() needs a variable that it may clamp.
    for (auto& [key, terms] : table) {
        field[key]["unlockPrice"].whole(terms.unlockPrice, 0, kMaxCount);
        field[key]["unlockLevel"].whole(terms.unlockLevel, 1, kMaxLevel);
        field[key]["price"].whole(terms.price, 0, kMaxCount);
    }
}

void wardrobeFields(Field field, WardrobeData& wardrobe) {
    // Colors have an object of their own under "color", while the items are members of the
    // wardrobe object itself.
    ownershipFields(field["color"], wardrobe.color);
    ownershipFields(field, wardrobe.items);
    if (field.isReading()) {
        // The free color is owned after reading, whatever the document says.
        wardrobe.color[std::string(kFreeColor)] = {.unlocked = true, .isBought = true};
    } else {
        writeTerms(field["color"], colorTerms());
        // Needs the category "button_cheeks" to be in the catalogue. No other category has its
        // terms written.
        writeTerms(field, findWardrobeCategory("button_cheeks")->terms);
    }
}

/// A new game's file lacks it until it is first counted; from then on it is written, 0 included.
template <typename Number, typename Visit>
void countField(Field record, std::string_view key, std::optional<Number>& count, Visit visit) {
    if (!count && !record.has(key)) return;
    // Puts the known count, or 0, into the optional and passes on a reference to it, so a value
    // that is read lands in the record. A bad value leaves that starting number.
    visit(record[key], count.emplace(count.value_or(0)));
}

bool isPresentKind(std::string_view kind) {
    return kind == "gift" || kind == "poop";
}

bool presentFields(Field field, WaitingPresent& present) {
    field["kind"].text(present.kind, isPresentKind);
    field["x"].measure(present.x, 1);
    // The kind alone decides. A bad "x" leaves the default place and does not cost the present.
    return !present.kind.empty();
}

// Accepts every element: one that is not a number leaves the id at the 0 it started with, and a
// negative one is raised to 0.
bool idField(Field field, int& id) {
    field.whole(id, 0, std::numeric_limits<int>::max());
    return true;
}

}  // namespace

// Whole numbers beyond their limits are clamped, so an energy above kFullNeed becomes kFullNeed. A
// name or color that fails its check is refused, and the earlier one stays.
void petFields(Field field, PetData& pet) {
    field["level"].whole(pet.level, 1, kMaxLevel);
    field["energy"].whole(pet.energy, 0, kFullNeed);
    field["health"].whole(pet.health, 0, kFullNeed);
    field["food"].whole(pet.food, 0, kFullNeed);
    field["coins"].whole(pet.coins, 0, kMaxCount);
    field["currentExp"].whole(pet.currentExp, 0, kMaxCount);
    field["prevToLevelExp"].whole(pet.prevToLevelExp, 0, kMaxCount);
    field["name"].text(pet.name, isName);
    slotFields(field["accessories"], pet.accessories, accessoryFields);
    field["color"].text(pet.color, isColor);
    field["isDirty"].flag(pet.isDirty);
    field["isSick"].flag(pet.isSick);
    field["isSad"].flag(pet.isSad);
    field["wasSleeping"].flag(pet.wasSleeping);
    field["sawTutorial"].flag(pet.sawTutorial);
    field.optionalReal("petXScale", pet.petXScale, kPetStartScale, kPetMaxScale);
    field.optionalReal("petYScale", pet.petYScale, kPetStartScale, kPetMaxScale);
}

void sceneFields(Field field, SceneData& scene, const RoomInfo& room) {
    if (room.isDecorated()) {
        slotFields(field["decos"], scene.decos, decoFields);
        // Runs after the slots have been read, so the first wallpaper or floor fills in only where
        // no picture was kept.
        scene.decos.merge(firstDecos(room));
    }
    if (room.hasItemBar) field["inventory"].list(scene.inventory, unitFields);
    shopFields(field, scene.shop, room.key);
    if (room.key == rooms::kBedroom.key) wardrobeFields(field["wardrobe"], scene.wardrobe);
    // The costumes are members of the room object itself, so their keys share one set of names
    // with "shop" and the room's other fields.
    if (room.key == rooms::kMall.key) ownershipFields(field, scene.costumes);
    if (room.key == rooms::kGarden.key) {
        field["seedData"].list(scene.seedData, seedFields);
        pileFields(field["plantedSeedData"], scene.plantedSeedData);
    }
}

void ticksFields(Field field, TicksData& ticks) {
    field["hourTicks"].whole(ticks.hourTicks, 0, kMostTicks);
    field["petTaps"].whole(ticks.petTaps, 0, kMostTicks);
    field["petBallCoinBounces"].whole(ticks.petBallCoinBounces, 0, kMostTicks);
    // Both go below 0 when the clock is set back.
    countField(field, "totalTime", ticks.totalTime,
               [](Field time, engine::ClockSeconds& value) { time.seconds(value); });
    countField(field, "totalTicks", ticks.totalTicks,
               [](Field hours, int& value) { hours.whole(value, -kMostTicks, kMostTicks); });
    // An empty list is not added to a document that has none. Once "presents" is there, it is
    // written even when empty, or presents already collected would stay in the document.
    if (!ticks.presents.empty() || field.has("presents")) {
        field["presents"].list(ticks.presents, presentFields);
    }
}

void optionFields(Field field, OptionsData& options) {
    field["music"].flag(options.music);
    field["sound"].flag(options.sound);
    field["alerts"].flag(options.alerts);
}

void idFields(Field field, std::vector<int>& ids) {
    field.list(ids, idField);
}

void ownershipFields(Field field, OwnershipTable& table) {
    // Goes by the table's keys, so the table has to be filled beforehand, as first_run.cpp does.
    // Document entries under other keys are neither read nor removed.
    for (auto& [key, owned] : table) {
        const Field entry = field[key];
        entry["unlocked"].flag(owned.unlocked);
        entry["isBought"].flag(owned.isBought);
    }
}

void highScoreFields(Field field, HighScoreTable& scores) {
    // The titles also come from the table: a score under a title that it lacks is passed over and
    // stays in the document.
    for (auto& [title, score] : scores) field[title].whole(score, 0, kMaxCount);
}

}  // namespace game::saves
