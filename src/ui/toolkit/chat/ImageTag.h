#pragma once

#include <optional>
#include <string_view>

namespace Vesk {

// A picture in chat text: "[img=sprite,width,height,depth,spaces,y]". Missing fields are 0.
struct ImageTag {
    // The tag that the text starts with; none without one, or when a field is no number. An
    // unclosed tag takes the rest of the text and has no fields.
    static std::optional<ImageTag> Parse(std::string_view text);

    std::size_t length = 0; // in bytes
    std::string_view sprite{};
    int width = 0;
    int height = 0;
    int depth = 0;   // above the label
    float pixel = 0; // how many spaces to reserve
    float posheight = 0;
};

} // namespace Vesk
