/*
 * Reads a level's JSON from the package's Levels folder and keeps its "objects" node, from which
 * both the list of template paths and the level itself are made. The constructor does the reading
 * and parsing, so TemplatePaths and Build never go back to the file. A caller may load the listed
 * templates beforehand, as LevelLoad does, or call Build directly.
 */
#include "platform/assets/levels/LevelFile.h"

#include "platform/assets/AppPaths.h"
#include "platform/assets/Assets.h"
#include "platform/assets/files/FolderSource.h"
#include "platform/base/Error.h"
#include "platform/scene/Template.h"

#include <set>

namespace Vesk {
namespace {

DataNode ReadObjects(std::string_view level) {
    const FolderSource folder(AppPaths::Package() / "Levels");
    const std::string file = fmt::format("{}.json", level);
    const std::optional<std::string> text = folder.Read(file);
    if (!text) {
        throw Error("{}: there is no such level", folder.Describe(file));
    }
    const DataNode root = DataNode::Parse(*text, folder.Describe(file));
    root.AllowOnly({"objects"});
    return root["objects"];
}

void CollectTemplatePaths(const DataNode& objects, std::set<std::string>& paths) {
    for (const DataNode& object : objects.Items()) {
        if (const auto path = object.Find("template")) {
            paths.insert(path->AsText());
        }
        if (const auto children = object.Find("children")) {
            CollectTemplatePaths(*children, paths);
        }
    }
}

} // namespace

LevelFile::LevelFile(std::string_view name) : _name(name), _objects(ReadObjects(name)) {}

std::vector<std::string> LevelFile::TemplatePaths() const {
    // The set drops repeated paths and sorts them, so the result does not follow the order of the
    // file.
    std::set<std::string> paths;
    CollectTemplatePaths(_objects, paths);
    return {paths.begin(), paths.end()};
}

std::shared_ptr<Template> LevelFile::Build() const {
    return Template::ReadLevel(_objects, _name, Assets::Resolver());
}

} // namespace Vesk
