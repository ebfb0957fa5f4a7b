#pragma once

#include "platform/scene/Template.h"

#include <vector>

namespace Vesk {

// A template that came from a model file, with the file's meshes, materials, textures and clips as
// its parts.
class Model final : public Template {
public:
    using Template::Template;

    void AddPart(std::shared_ptr<Asset> part) { _parts.push_back(std::move(part)); }

    std::shared_ptr<Asset> FindPart(std::string_view name, const std::type_info& type) override;
    void Discard() override;

private:
    std::vector<std::shared_ptr<Asset>> _parts;
};

} // namespace Vesk
