// The picture baker: fills a resources folder from the art and data folders.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "bake/baker.hpp"
#include "bake/files.hpp"
#include "bake/manifest.hpp"
#include "bake/shop_rows.hpp"

namespace {

namespace fs = std::filesystem;

bool bakeProject(const fs::path& project, const fs::path& resources) {
    // Creates the resources folder on the way, through writeFile, which is why main does not
    // demand that it exists.
    bake::mirror(project / "assetData", resources / "assetData");

    const fs::path art = project / "art";
    auto pictures = bake::readManifests(art);
    // A row finds its item's drawing among the manifests' pictures, so those must be read first.
    // The rows are appended only afterwards.
    const auto rows = bake::shopRowPictures(project, pictures);
    pictures.insert(pictures.end(), rows.begin(), rows.end());
    const auto report = bake::bakePictures(pictures, bake::readPalettes(art), resources);
    if (report.baked > 0) fmt::print("Baked {} of {} pictures\n", report.baked, pictures.size());
    // Errors that the report collects are all printed, and a single one is enough to make main
    // return 1.
    for (const auto& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    return report.errors.empty();
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Bakes Quillop's drawings into pictures and copies its layouts and lists.");
    fs::path project;
    fs::path resources;
    app.add_option("project", project, "The folder that holds art/ and assetData/")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("resources", resources, "The folder to bring up to date")->required();
    // The macro returns from main by itself on bad arguments or a call for help, so bakeProject
    // runs only with parsed paths.
    CLI11_PARSE(app, argc, argv);
    return bakeProject(project, resources) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
