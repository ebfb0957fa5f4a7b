#pragma once

#include "platform/base/Asset.h"
#include "platform/base/Ref.h"

#include <memory>
#include <string_view>

namespace Vesk {

class DataNode;
class SceneObject;

// A tree of objects to make copies of. It runs no hooks and is never found or drawn, but code may
// read and change it. Code builds one with SceneObject::Create under its root.
class Template : public Asset {
public:
    explicit Template(std::string_view name);
    Template(const Template&) = delete;
    ~Template() override;

    // From an object's record, as docs/architecture.md shows it. Throws, naming the place.
    static std::shared_ptr<Template> Read(const DataNode& object, std::string_view name,
                                          AssetResolver& assets);
    // From a level's list of objects, which become the children of the root.
    static std::shared_ptr<Template> ReadLevel(const DataNode& objects, std::string_view name,
                                               AssetResolver& assets);

    SceneObject& Root() const { return *_root; }
    // Destroys the tree, so that references into it test false, and leaves an empty root.
    void Discard() override;

private:
    void MakeRoot();
    void DestroyRoot();

    SceneObject* _root = nullptr;
};

// An object to make copies of: part of a template, which this keeps loaded, or a live object.
class TemplateRef : public Ref<SceneObject> {
public:
    TemplateRef() = default;
    TemplateRef(std::nullptr_t) {}
    TemplateRef(SceneObject* object);
    TemplateRef(const std::shared_ptr<Template>& source);

    // For a holder in the same tree as the object, which must not keep its own template loaded.
    static TemplateRef Inside(SceneObject& object);

private:
    std::shared_ptr<Asset> _keptLoaded;
};

} // namespace Vesk
