#pragma once

#include "platform/base/Asset.h"

#include <filesystem>
#include <optional>

// The built-in resources: the app's BuiltIn folder, then what every app gets. Main thread only.
namespace Vesk::Assets {

// The asset of that path without extension, or "path#part": the same object on every load. None
// when it is missing or of another type; none and one error line when it is damaged.
std::shared_ptr<Asset> Load(std::string_view path, const std::type_info& type);

template <typename T = Asset>
std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Load(path, typeid(T)));
}

// The bytes of a built-in file named with its extension, or none.
std::optional<std::string> ReadFile(std::string_view name);

// Searches the loaded bundles, then the built-in resources. Throws for a damaged asset.
AssetResolver& Resolver();

// Adds a folder of built-in resources, which is searched before the others.
void AddRoot(const std::filesystem::path& folder);

// Frees the assets, of bundles too, that nothing refers to.
void UnloadUnused();

// Unloads every bundle and lets go of every asset, before the devices they live on close.
void Shutdown();

} // namespace Vesk::Assets
