#pragma once

#include <cstdint>
#include <string_view>

// What the host and the bundle manager must agree on.
namespace Vesk::BundleNames {

// The build identity code: the core's decode number, and the mark of a packed-resource index.
constexpr std::uint32_t BundleMagicCode = 0x5645534b;

constexpr std::string_view ResFolderName = "Resources";
constexpr std::string_view ScriptName = "Scripts";
constexpr std::string_view PackedResName = "Res";

// Only handed to the scripts.
constexpr std::string_view GameCfgName = "game.conf";
constexpr std::string_view FileVarName = "filevar.pak";

} // namespace Vesk::BundleNames
