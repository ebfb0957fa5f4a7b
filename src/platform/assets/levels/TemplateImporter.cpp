/*
 * Turns the data of a .json asset into a Template, using the context's name and resolver.
 */
#include "platform/assets/Importer.h"
#include "platform/scene/Template.h"

namespace Vesk {
namespace {

const Importer<Template> kTemplateImporter(".json", [](ImportContext& context) {
    return Template::Read(context.Data(), context.Name(), context.Resolver());
});

} // namespace
} // namespace Vesk
