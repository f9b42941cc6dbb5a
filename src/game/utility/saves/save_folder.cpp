#include "game/utility/saves/save_folder.hpp"

namespace game::saves {

void SaveFolder::reset() {
    for (const auto& file : saved_) file->reset();
    flush();
}

void SaveFolder::keepGoodCopies() {
    // On a disk that is nearly full, the files themselves come before their copies.
    flush();
    for (const auto& file : saved_) file->keepGoodCopy();
}

void SaveFolder::forget(std::string_view name) {
    for (const auto& file : saved_) {
        if (file->name() == name) file->forget();
    }
}

void SaveFolder::flush() {
    for (const auto& file : saved_) file->flush();
}

}  // namespace game::saves
