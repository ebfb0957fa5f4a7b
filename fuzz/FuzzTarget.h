#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vesk::Fuzzing {

// One reader of outside input. An exception that leaves `run` is a finding.
struct FuzzTarget {
    // Changes an input in a way that suits its format; none leaves it to libFuzzer.
    using Mutator = std::optional<std::string> (*)(std::string_view input, unsigned seed);

    // Registers the target: define one at namespace scope.
    FuzzTarget(std::string_view name, void (*run)(std::string_view), Mutator mutate = nullptr);

    void (*run)(std::string_view input);
    Mutator mutate;
};

} // namespace Vesk::Fuzzing
