// The few file chores of the baker. All of them throw when the disk says no.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace bake {

using Paths = std::set<std::filesystem::path>;

std::string readFile(const std::filesystem::path& file);

/// Makes the folder if need be, and leaves a file alone that already holds `bytes`.
void writeFile(const std::filesystem::path& file, const std::string& bytes);

/// Every file at any depth, relative to `folder`; none when there is no such folder.
Paths filesUnder(const std::filesystem::path& folder);

/// Deletes every file under `folder` but the `kept` ones, which are relative to it.
void keepOnly(const std::filesystem::path& folder, const Paths& kept);

/// Makes `copy` hold exactly the files of `original`.
void mirror(const std::filesystem::path& original, const std::filesystem::path& copy);

}  // namespace bake
