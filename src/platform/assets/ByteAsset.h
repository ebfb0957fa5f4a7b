#pragma once

#include "platform/base/Asset.h"

namespace Vesk {

// The content of a ".bytes" or ".txt" file, as it stands.
class ByteAsset final : public Asset {
public:
    explicit ByteAsset(std::string bytes) : _bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return _bytes; }

    void Discard() override { std::string().swap(_bytes); }

private:
    std::string _bytes;
};

} // namespace Vesk
