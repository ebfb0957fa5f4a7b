#pragma once

#include "platform/base/DataNode.h"

#include <string_view>
#include <vector>

namespace Vesk {

class AssetResolver;
class Component;
class ComponentClass;
class SceneObject;

// Builds the objects that a template or level file describes. The fields are read last, so that
// they can refer to any object of the file.
class TreeReader {
public:
    TreeReader(SceneObject& root, AssetResolver& assets) : _root(root), _assets(assets) {}

    void ReadObject(const DataNode& record, SceneObject& object);
    void ReadChildren(const DataNode& list, SceneObject& parent);
    void ReadFields();

private:
    struct PendingFields {
        Component* component;
        DataNode record;
    };

    void PlaceTemplate(const DataNode& path, SceneObject& object);
    void ReadSettings(const DataNode& record, SceneObject& object);
    void ReadContent(const DataNode& record, SceneObject& object);
    void ReadOverrides(const DataNode& overrides, const SceneObject& object);
    void ReadComponents(std::string_view className, const DataNode& value, SceneObject& object);

    SceneObject& _root;
    AssetResolver& _assets;
    std::vector<PendingFields> _pending;
    std::size_t _placedParts = 0;
};

} // namespace Vesk
