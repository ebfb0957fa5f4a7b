/*
 * Builds, empties and destroys the object tree that a template owns. Both readers make the
 * template first, let a TreeReader fill its root with objects, and read the fields last.
 * TemplateRef pairs a reference to an object with a share in the template around it.
 */
#include "platform/scene/Template.h"

#include "platform/base/DataNode.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/internal/TreeReader.h"

namespace Vesk {

Template::Template(std::string_view name) {
    SetName(name);
    MakeRoot();
}

Template::~Template() {
    DestroyRoot();
}

std::shared_ptr<Template> Template::Read(const DataNode& object, std::string_view name,
                                         AssetResolver& assets) {
    auto result = std::make_shared<Template>(name);
    TreeReader reader(result->Root(), assets);
    reader.ReadObject(object, result->Root());
    reader.ReadFields();
    return result;
}

std::shared_ptr<Template> Template::ReadLevel(const DataNode& objects, std::string_view name,
                                              AssetResolver& assets) {
    auto result = std::make_shared<Template>(name);
    TreeReader reader(result->Root(), assets);
    reader.ReadChildren(objects, result->Root());
    reader.ReadFields();
    return result;
}

// The old root is gone afterwards, so a reference taken from Root() before this call must be
// fetched again.
void Template::Discard() {
    DestroyRoot();
    MakeRoot();
}

void Template::MakeRoot() {
    _root = new SceneObject(Name());
    _root->_template = this;
}

void Template::DestroyRoot() {
    _root->JoinTemplate(nullptr);
    _root->DestroyNow();
}

TemplateRef::TemplateRef(SceneObject* object) : Ref(object) {
    // A live object has no template to keep. Locking the weak pointer gives null, not an
    // exception, while no shared_ptr owns the template.
    if (Template* source = object != nullptr ? object->OwningTemplate() : nullptr) {
        _keptLoaded = source->weak_from_this().lock();
    }
}

TemplateRef::TemplateRef(const std::shared_ptr<Template>& source)
    : Ref(source ? &source->Root() : nullptr), _keptLoaded(source) {}

TemplateRef TemplateRef::Inside(SceneObject& object) {
    TemplateRef reference(&object);
    // A share held from inside the tree would form a cycle, and the template would never be freed.
    reference._keptLoaded = nullptr;
    return reference;
}

} // namespace Vesk
