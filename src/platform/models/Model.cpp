/*
 * Looks up a model's parts by name and type, the first added winning, and discards them along with
 * the template.
 */
#include "platform/models/Model.h"

#include "platform/render/textures/Texture.h"

#include <utility>

namespace Vesk {
namespace {

bool IsOfType(const Asset& part, const std::type_info& type) {
    // Asking for Asset accepts any part, and Texture also its subclasses; other types must match
    // exactly.
    return type == typeid(part) || type == typeid(Asset) ||
           (type == typeid(Texture) && dynamic_cast<const Texture*>(&part));
}

} // namespace

std::shared_ptr<Asset> Model::FindPart(std::string_view name, const std::type_info& type) {
    for (const std::shared_ptr<Asset>& part : _parts) {
        if (part->Name() == name && IsOfType(*part, type)) {
            return part;
        }
    }
    return nullptr;
}

void Model::Discard() {
    Template::Discard();
    // The list is emptied before the first part is discarded.
    for (const std::shared_ptr<Asset>& part : std::exchange(_parts, {})) {
        part->Discard();
    }
}

} // namespace Vesk
