/*
 * Loads a text or binary glTF file and hands out its numbers and image bytes after checking them.
 * The constructor first parses the JSON on its own, checks extensions and schema there, and only
 * then lets tinygltf build the model from the same bytes. Reads run from ReadFloats or ReadIndices
 * through ReadNumbers and ReadView down to ViewBytes, each adding its own checks. In between,
 * numbers are doubles, which hold floats and 32-bit integers exactly.
 */
#include "platform/models/gltf/GltfDocument.h"

#include "platform/assets/ImportContext.h"
#include "platform/base/Error.h"
#include "platform/models/gltf/GltfSchema.h"

#include <glm/gtc/color_space.hpp>

#include <algorithm>
#include <limits>

namespace Vesk {
namespace {

// Checked before memory is set aside for elements. An accessor without a buffer view has no bytes
// to back its count, so the buffer's size alone would not limit it.
constexpr std::size_t kMaxElements = 1 << 22;

// The layout of a binary file. Each chunk's header starts with its length.
constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
// 12 + 8 = 20: the JSON is the first chunk and follows its own header.
constexpr std::size_t kJsonOffset = kFileHeaderSize + kChunkHeaderSize;

constexpr std::string_view kSupportedExtensions[] = {
    "KHR_materials_unlit",
    "KHR_mesh_quantization",
    "KHR_texture_transform",
};

// The size test ensures that the first chunk's header can be read. A shorter file is taken for
// text, whatever it starts with.
bool IsBinary(std::string_view bytes) {
    return bytes.starts_with("glTF") && bytes.size() >= kJsonOffset;
}

template <typename T>
T Load(const char* bytes) {
    // Copied, because the bytes need not be aligned for T.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

std::string_view JsonOf(std::string_view bytes) {
    if (!IsBinary(bytes)) {
        return bytes;
    }
    // The library's own check of the chunks' lengths leaves out their headers.
    std::size_t end = kFileHeaderSize;
    // Hops from chunk to chunk. A JSON chunk of 24 bytes moves `end` from 12 to 44, so a file of
    // 40 bytes fails below. Fewer than 8 bytes after the last chunk are ignored.
    while (end + kChunkHeaderSize <= bytes.size()) {
        end += kChunkHeaderSize + Load<std::uint32_t>(&bytes[end]);
    }
    if (end > bytes.size()) {
        throw Error("the file is cut short");
    }
    // The walk has shown that the first chunk lies wholly within the file, so this is not
    // shortened.
    return bytes.substr(kJsonOffset, Load<std::uint32_t>(&bytes[kFileHeaderSize]));
}

template <typename T>
double LoadInteger(const char* bytes, bool normalized) {
    const double value = Load<T>(bytes);
    // Signed types have one more negative value than positive ones: the byte -128 would give about
    // -1.008 and is raised to -1, the same as -127.
    return normalized ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
}

double LoadComponent(const char* bytes, int type, bool normalized) {
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return LoadInteger<std::int8_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return LoadInteger<std::uint8_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return LoadInteger<std::int16_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return LoadInteger<std::uint16_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return Load<float>(bytes);
    default:
        return LoadInteger<std::uint32_t>(bytes, normalized);
    }
}

std::string_view AsText(const std::vector<unsigned char>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Leaves decoding to the texture importer. The library has not checked the range of an image in a
// buffer, so those are fetched later.
bool KeepImageEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                      const unsigned char* bytes, int size, void*) {
    if (image->bufferView < 0) {
        image->image.assign(bytes, bytes + size);
    }
    return true;
}

// Keeps the library away from the disk: it sees only the files beside the model.
tinygltf::FsCallbacks FilesOf(ImportContext& context) {
    tinygltf::FsCallbacks files{};
    files.user_data = &context;
    // Says yes to every path, so that the library goes on to the read below and ReadSibling
    // decides.
    files.FileExists = [](const std::string&, void*) { return true; };
    files.ExpandFilePath = [](const std::string& path, void*) { return path; };
    files.ReadWholeFile = [](std::vector<unsigned char>* bytes, std::string*,
                             const std::string& path, void* source) {
        // The context is held by plain pointer and must outlive the parser, which lives only
        // during Parse.
        const std::string file = static_cast<ImportContext*>(source)->ReadSibling(path);
        bytes->assign(file.begin(), file.end());
        return true;
    };
    return files;
}

} // namespace

GltfDocument::GltfDocument(ImportContext& context)
    : _json(DataNode::Parse(JsonOf(context.Bytes()), context.FileName())) {
    // Extensions that the file uses without requiring them are not looked at here.
    if (const auto required = _json.Find("extensionsRequired")) {
        for (const DataNode& extension : required->Items()) {
            if (std::ranges::count(kSupportedExtensions, extension.AsText()) == 0) {
                throw Error("needs the unsupported extension {}", extension.AsText());
            }
        }
    }
    // Must come before Parse, so that the library is not given a file that breaks the schema.
    CheckGltfSchema(_json);
    Parse(context);
}

// The numbers in one element, such as 3 for a VEC3 or 16 for a MAT4.
std::size_t GltfDocument::WidthOf(int accessor) const {
    return tinygltf::GetNumComponentsInType(_model.accessors.at(accessor).type);
}

std::vector<std::uint32_t> GltfDocument::ReadIndices(int accessor, std::size_t width,
                                                     std::size_t limit) const {
    const std::vector<double> numbers = ReadNumbers(accessor, width);
    std::vector<std::uint32_t> indices;
    indices.reserve(numbers.size());
    for (const double number : numbers) {
        // Phrased as a negation so that NaN, for which every comparison is false, is refused as
        // well. With a limit of 3, 2 passes and 3 throws.
        if (!(number >= 0 && number < static_cast<double>(limit))) {
            throw Error("accessor {} holds the index {}, but there are only {}", accessor, number,
                        limit);
        }
        indices.push_back(static_cast<std::uint32_t>(number));
    }
    return indices;
}

// The result points into the model's own data, so it is valid only while this document exists. The
// index must be valid, as it is not checked here.
std::string_view GltfDocument::ImageBytes(int index) const {
    const tinygltf::Image& image = _model.images[index];
    if (image.bufferView >= 0) {
        // KeepImageEncoded stored nothing for such an image; ViewBytes now makes the range check
        // that was still due.
        return ViewBytes(image.bufferView);
    }
    // An image left without bytes by the parser causes an error only when someone asks for it.
    if (image.image.empty()) {
        throw Error("the image \"{}\" is missing", image.uri);
    }
    return AsText(image.image);
}

void GltfDocument::Parse(ImportContext& context) {
    const std::string& bytes = context.Bytes();
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepImageEncoded, nullptr);
    parser.SetFsCallbacks(FilesOf(context));

    std::string problems;
    std::string remarks;
    const auto size = static_cast<unsigned>(bytes.size());
    const auto* binary = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool parsed =
        IsBinary(bytes)
            ? parser.LoadBinaryFromMemory(&_model, &problems, &remarks, binary, size)
            : parser.LoadASCIIFromString(&_model, &problems, &remarks, bytes.data(), size, "");
    if (!parsed) {
        // Only the first line is shown. With no line break `find` returns npos, and `substr` then
        // takes the whole text.
        throw Error("not valid glTF 2.0: {}", problems.substr(0, problems.find('\n')));
    }

    // The indices were checked against the file's lists, so none of those may have come out short.
    const std::pair<std::string_view, std::size_t> lists[] = {
        {"scenes", _model.scenes.size()},       {"nodes", _model.nodes.size()},
        {"meshes", _model.meshes.size()},       {"skins", _model.skins.size()},
        {"materials", _model.materials.size()}, {"textures", _model.textures.size()},
        {"images", _model.images.size()},       {"samplers", _model.samplers.size()},
        {"accessors", _model.accessors.size()}, {"bufferViews", _model.bufferViews.size()},
        {"buffers", _model.buffers.size()},     {"animations", _model.animations.size()},
    };
    for (const auto& [key, count] : lists) {
        // A list that the file leaves out is skipped. For the rest, equal lengths also mean that
        // one index names the same item in Data() and Json().
        if (const auto list = _json.Find(key); list && list->Items().size() != count) {
            list->Fail("could not be read in full");
        }
    }
}

std::string_view GltfDocument::ViewBytes(int index) const {
    const tinygltf::BufferView& view = _model.bufferViews.at(index);
    const std::string_view buffer = AsText(_model.buffers.at(view.buffer).data);
    // Without this `substr` would quietly return a shorter view, while ReadView relies on the
    // range being real.
    if (view.byteOffset + view.byteLength > buffer.size()) {
        throw Error("buffer view {} reaches beyond its buffer", index);
    }
    return buffer.substr(view.byteOffset, view.byteLength);
}

std::vector<float> GltfDocument::ReadFloats(int accessor, std::size_t width) const {
    const std::vector<double> numbers = ReadNumbers(accessor, width);
    // The sources are floats and integers of at most 32 bits, so narrowing a finite number to
    // float below cannot make it infinite.
    if (!std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); })) {
        throw Error("accessor {} holds a number that is not finite", accessor);
    }
    return {numbers.begin(), numbers.end()};
}

// Returns count * width numbers, element after element, with any sparse replacements applied.
std::vector<double> GltfDocument::ReadNumbers(int index, std::size_t width) const {
    const tinygltf::Accessor& accessor = _model.accessors.at(index);
    // Callers divide the flat result into elements of this width, so a mismatch would mix up
    // neighbouring elements.
    if (WidthOf(index) != width) {
        throw Error("accessor {} should have {} numbers an element", index, width);
    }
    if (accessor.count == 0 || accessor.count > kMaxElements) {
        throw Error("accessor {} cannot have {} elements", index, accessor.count);
    }
    // With no buffer view the elements start as zeros, as glTF prescribes, and the sparse part may
    // then fill some in.
    std::vector<double> numbers =
        accessor.bufferView < 0 ? std::vector<double>(accessor.count * width)
                                : ReadView(accessor.bufferView, accessor.byteOffset, accessor.count,
                                           width, accessor.componentType, accessor.normalized);
    const auto& sparse = accessor.sparse;
    if (!sparse.isSparse) {
        return numbers;
    }

    // A sparse accessor lists the elements to replace and their new values separately. The places
    // are plain indices, one number each and never normalized; the values have the accessor's own
    // format.
    const auto places = ReadView(sparse.indices.bufferView, sparse.indices.byteOffset, sparse.count,
                                 1, sparse.indices.componentType, false);
    const auto values = ReadView(sparse.values.bufferView, sparse.values.byteOffset, sparse.count,
                                 width, accessor.componentType, accessor.normalized);
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!(places[i] >= 0 && places[i] < static_cast<double>(accessor.count))) {
            throw Error("accessor {} replaces an element that it lacks", index);
        }
        // With width 3, if places[1] is 5 then values 3 to 5 overwrite numbers 15 to 17.
        std::copy_n(&values[i * width], width,
                    &numbers[static_cast<std::size_t>(places[i]) * width]);
    }
    return numbers;
}

std::vector<double> GltfDocument::ReadView(int view, std::size_t offset, std::size_t count,
                                           std::size_t width, int componentType,
                                           bool normalized) const {
    const std::string_view bytes = ViewBytes(view);
    const int componentSize = tinygltf::GetComponentSizeInBytes(componentType);
    // LoadComponent has no case for doubles and would read them as 32-bit integers, so they are
    // stopped here. A type unknown to the library has no positive size.
    if (componentSize <= 0 || componentType == TINYGLTF_COMPONENT_TYPE_DOUBLE) {
        throw Error("{} is no component type", componentType);
    }
    const std::size_t elementSize = componentSize * width;
    // A byteStride of 0 means tightly packed. Three floats take 12 bytes, so 0 gives a stride of
    // 12, while 32 stays 32 and skips interleaved data.
    const std::size_t stride = std::max(_model.bufferViews[view].byteStride, elementSize);
    // The count is tested first, since `count - 1` would wrap around at 0. The last element needs
    // just its own bytes and not a full stride: 2 elements of 12 bytes, 32 apart, need 44 bytes.
    if (count == 0 || count > kMaxElements ||
        offset + (count - 1) * stride + elementSize > bytes.size()) {
        throw Error("buffer view {} does not hold {} elements", view, count);
    }

    std::vector<double> numbers(count * width);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // `i / width` is the element and `i % width` the component within it. With width 3, stride
        // 32 and 4-byte components, number 4 lies at offset + 32 + 4.
        const std::size_t place = offset + i / width * stride + i % width * componentSize;
        numbers[i] = LoadComponent(&bytes[place], componentType, normalized);
    }
    return numbers;
}

std::string GltfPartName(const std::string& name, std::string_view kind, std::size_t index) {
    return name.empty() ? fmt::format("{}{}", kind, index) : name;
}

// Only the three colour channels are converted; glm passes the fourth, alpha, through as it is.
Color LinearToGamma(const Vector4& color) {
    return Color::FromVector(glm::convertLinearToSRGB(color));
}

} // namespace Vesk
