/*
 * Hands the three folders of the command line to bakeSounds, and turns a wrong argument count or
 * an exception into a message on stderr and a failing exit code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "bake/sound/bakery.hpp"

int main(int argc, char** argv) try {
    if (argc != 4) {
        fmt::print(stderr, "Usage: bake_sounds RECIPE_DIR SOUND_DIR STAMP_DIR\n");
        return EXIT_FAILURE;
    }
    const int baked = sound::bakeSounds({.recipes = argv[1], .sounds = argv[2], .stamps = argv[3]});
    if (baked > 0) fmt::print("Sounds baked: {}\n", baked);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake_sounds: {}\n", error.what());
    return EXIT_FAILURE;
}
