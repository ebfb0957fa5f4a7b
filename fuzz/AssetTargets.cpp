#include "FuzzTarget.h"
#include "Mutators.h"
#include "Stage.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/levels/Levels.h"
#include "platform/base/Error.h"
#include "platform/base/Text.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace Vesk::Fuzzing {
namespace {

// Decodes every asset, and brings the templates and models among them to life.
void PlayBundle(std::string bytes) {
    Stage& stage = Stage::Get();
    const auto bundle = AssetBundle::FromBytes(std::move(bytes), "Fuzzed");
    if (!bundle) {
        return;
    }
    for (const std::shared_ptr<Asset>& asset : bundle->LoadAll()) {
        if (const auto source = std::dynamic_pointer_cast<Template>(asset)) {
            source->Root().Instantiate();
        }
    }
    stage.PlayAndClear();
    bundle->Unload(true);
}

void PlayFile(const std::string& name, std::string_view bytes) {
    PlayBundle(Testing::MakeZip({{name, std::string(bytes)}}));
}

void PlayLevel(std::string_view text) {
    Stage::Get().Files().Write("Levels/Fuzzed.json", text);
    try {
        Levels::LoadNow("Fuzzed");
    } catch (const Error&) {
        return;
    }
    Stage::Get().PlayAndClear();
}

void FuzzTemplate(std::string_view input) {
    if (Text::Contains(input, "\"objects\"")) {
        PlayLevel(input);
    } else {
        PlayFile("Fuzzed.json", input);
    }
}

void FuzzModel(std::string_view input) {
    PlayFile(input.starts_with("glTF") ? "Fuzzed.glb" : "Fuzzed.gltf", input);
}

// Checksums keep changed content from the importers. So an input that is no zip file is packed
// into one: each of its files is a name, a line feed and the content, up to the separator.
void FuzzBundle(std::string_view input) {
    constexpr std::string_view kSeparator = "\n====\n";
    if (input.starts_with("PK")) {
        PlayBundle(std::string(input));
        return;
    }
    std::map<std::string, std::string> files = {{"Note.txt", ""}};
    while (!input.empty()) {
        const std::string_view file = input.substr(0, input.find(kSeparator));
        input.remove_prefix(std::min(input.size(), file.size() + kSeparator.size()));
        const std::string_view name = file.substr(0, file.find('\n'));
        files.emplace(name, file.substr(std::min(file.size(), name.size() + 1)));
    }
    PlayBundle(Testing::MakeZip(files));
}

const FuzzTarget kTemplates("templates", FuzzTemplate, MutateTemplate);
const FuzzTarget kModels("gltf", FuzzModel, MutateJson);
const FuzzTarget kBundles("bundles", FuzzBundle);

} // namespace
} // namespace Vesk::Fuzzing
