/*
 * One call to the MD5 library writes the digits and their closing zero into a local array, which
 * the returned string copies.
 */
#include "platform/base/Md5.h"

#include <md5.h>

#include <array>
#include <cstdint>

namespace Vesk {

std::string Md5Hex(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                   digits.data());
}

} // namespace Vesk
