#pragma once

#include "platform/assets/files/FileSource.h"

namespace Vesk {

// The files below a folder, which need not exist.
class FolderSource final : public FileSource {
public:
    explicit FolderSource(std::filesystem::path root) : _root(std::move(root)) {}

    bool Contains(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name) const override;
    std::string Describe(std::string_view name) const override;

private:
    std::filesystem::path _root;
};

} // namespace Vesk
