#pragma once

#include <optional>
#include <string>
#include <string_view>

// Changing bytes seldom leaves valid JSON, let alone a valid field. These mostly do, so that the
// code behind the parser is reached. Now and then they give none, for the parser's sake.
namespace Vesk::Fuzzing {

// Replaces, repeats or removes one value.
std::optional<std::string> MutateJson(std::string_view input, unsigned seed);

// Also adds components of any registered class, and gives their declared fields hostile values.
std::optional<std::string> MutateTemplate(std::string_view input, unsigned seed);

} // namespace Vesk::Fuzzing
