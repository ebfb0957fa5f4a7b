#pragma once

#include "platform/base/DataNode.h"

namespace Vesk {

class Template;

// A level's parsed file. Everything here throws when the level is missing or damaged.
class LevelFile {
public:
    explicit LevelFile(std::string_view name);

    // The templates and models that its objects are made from, each once.
    std::vector<std::string> TemplatePaths() const;

    // Its objects, as the children of a template that bears the level's name.
    std::shared_ptr<Template> Build() const;

private:
    std::string _name;
    DataNode _objects;
};

} // namespace Vesk
