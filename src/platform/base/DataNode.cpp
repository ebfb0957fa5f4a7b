#include "platform/base/DataNode.h"

#include "platform/base/Error.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>
#include <variant>

namespace Vesk {
namespace {

using Json = nlohmann::ordered_json;

// Readers recurse, so a hostile file must not nest without end.
constexpr int kMaxDepth = 200;
constexpr std::size_t kSuggestionCount = 3;

const Json& JsonOf(const void* value) {
    return *static_cast<const Json*>(value);
}

// The way from a value down to the target. Only a failure pays for this search.
std::optional<std::string> PlaceOf(const Json& from, const Json& target) {
    if (&from == &target) {
        return "";
    }
    if (!from.is_structured()) {
        return std::nullopt;
    }
    for (const auto& item : from.items()) {
        if (const auto rest = PlaceOf(item.value(), target)) {
            return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
        }
    }
    return std::nullopt;
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t j = 1; j < row.size(); ++j) {
            const std::size_t replaced = diagonal + (letter == b[j - 1] ? 0 : 1);
            diagonal = std::exchange(row[j], std::min({replaced, row[j] + 1, row[j - 1] + 1}));
        }
    }
    return row.back();
}

std::string Nearest(std::string_view name, std::span<const std::string_view> known) {
    std::vector<std::pair<std::size_t, std::string_view>> ranked;
    for (const std::string_view candidate : known) {
        ranked.emplace_back(EditDistance(name, candidate), candidate);
    }
    std::ranges::sort(ranked);
    std::string list;
    for (std::size_t i = 0; i < std::min(ranked.size(), kSuggestionCount); ++i) {
        list += fmt::format("{}{}", i == 0 ? "; nearest: " : ", ", ranked[i].second);
    }
    return list;
}

[[nodiscard]] Error ParseError(std::string_view fileName, const Json::exception& error) {
    const std::string_view message = error.what();
    return Error("{}: {}", fileName, message.substr(message.find("] ") + 2));
}

// A document's values. The library frees a list or record by moving what it holds onto a list of
// its own, which is allocated, so that freeing a value could run out of memory where nothing may
// throw. A tree empties its lists and records from the innermost out, so that none of them needs
// that list.
class Tree {
public:
    Tree() = default;
    Tree(const Tree&) = delete;
    ~Tree() { Dismantle(); }

    Json& Root() { return _root; }
    const Json& Root() const { return _root; }

    // Makes the slot an empty list or record.
    void Open(Json& slot, Json&& empty);
    // Keeps a value that a later one replaces, so that it is emptied with the rest.
    void Replace(Json& value);
    // Empties every list and record.
    void Dismantle();

private:
    Json _root;
    std::vector<std::variant<Json::array_t*, Json::object_t*>> _containers; // in the order made
    std::vector<Json> _replaced;
};

void Tree::Dismantle() {
    // Each is made after the one that holds it.
    for (auto container = _containers.rbegin(); container != _containers.rend(); ++container) {
        std::visit([](auto* values) { values->clear(); }, *container);
    }
    _containers.clear();
}

void Tree::Open(Json& slot, Json&& empty) {
    slot = std::move(empty);
    if (slot.is_array()) {
        _containers.emplace_back(slot.get_ptr<Json::array_t*>());
    } else {
        _containers.emplace_back(slot.get_ptr<Json::object_t*>());
    }
}

void Tree::Replace(Json& value) {
    if (value.is_structured()) {
        _replaced.push_back(std::move(value));
    }
}

// Builds a document in one pass over the text. The library's own builder, given a callback, scans
// the whole parent after each value it ends; and a record of its kind looks every new key up among
// all the others, and copies what it holds each time it grows. On large files all are quadratic.
class DocumentBuilder {
public:
    DocumentBuilder(Tree& tree, std::string_view fileName) : _tree(tree), _fileName(fileName) {
        // Those open never move, so what they hold never moves either.
        _open.reserve(kMaxDepth + 1);
    }
    DocumentBuilder(const DocumentBuilder&) = delete;
    // After a failure, what is still open holds members of the tree, which must go first.
    ~DocumentBuilder() {
        if (!_open.empty()) {
            _tree.Dismantle();
        }
    }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object();
    bool end_array();
    bool key(Json::string_t& key);

    [[noreturn]] bool parse_error(std::size_t, const std::string&, const Json::exception& error) {
        throw ParseError(_fileName, error);
    }

private:
    // Below this many members a search is cheaper than an index.
    static constexpr std::size_t kIndexedFrom = 16;

    struct Container {
        Json* value;
        // A record's members until it ends. These move as they grow; the record's own would copy.
        std::vector<std::pair<std::string, Json>> members;
        std::unordered_map<std::string, std::size_t> index; // of a large record's keys
    };

    void LimitDepth() const {
        if (_open.size() > kMaxDepth) {
            throw Error("{}: nested deeper than {} levels", _fileName, kMaxDepth);
        }
    }

    // Where the next value goes.
    Json& Slot() {
        if (_open.empty()) {
            return _tree.Root();
        }
        if (Json* member = std::exchange(_member, nullptr)) {
            return *member;
        }
        return _open.back().value->emplace_back();
    }

    template <typename Value>
    bool Add(Value&& value) {
        LimitDepth();
        Slot() = std::forward<Value>(value);
        return true;
    }

    bool Open(Json&& empty) {
        LimitDepth();
        Json& slot = Slot();
        _tree.Open(slot, std::move(empty));
        _open.push_back({&slot, {}, {}});
        return true;
    }

    Json& Member(Container& record, std::string&& key);

    Tree& _tree;
    std::string_view _fileName;
    std::vector<Container> _open;
    Json* _member = nullptr; // of the innermost record, once its key is read
};

bool DocumentBuilder::end_object() {
    Container& record = _open.back();
    Json::object_t::Container& members = record.value->get_ref<Json::object_t&>();
    members.reserve(record.members.size());
    for (auto& [key, value] : record.members) {
        members.emplace_back(std::move(key), std::move(value));
    }
    _open.pop_back();
    return true;
}

bool DocumentBuilder::end_array() {
    _open.pop_back();
    return true;
}

bool DocumentBuilder::key(Json::string_t& key) {
    LimitDepth();
    _member = &Member(_open.back(), std::move(key));
    return true;
}

// A key that comes again keeps its place and takes the later value.
Json& DocumentBuilder::Member(Container& record, std::string&& key) {
    auto& members = record.members;
    std::optional<std::size_t> place;
    if (members.size() < kIndexedFrom) {
        const auto found = std::ranges::find(members, key, &std::pair<std::string, Json>::first);
        if (found != members.end()) {
            place = found - members.begin();
        }
    } else {
        if (record.index.empty()) {
            for (std::size_t i = 0; i < members.size(); ++i) {
                record.index.emplace(members[i].first, i);
            }
        }
        const auto [found, added] = record.index.try_emplace(key, members.size());
        if (!added) {
            place = found->second;
        }
    }
    if (place) {
        Json& member = members[*place].second;
        _tree.Replace(member);
        return member;
    }
    return members.emplace_back(std::move(key), nullptr).second;
}

} // namespace

struct DataNode::Document {
    std::string fileName;
    Tree tree;
};

DataNode DataNode::Parse(std::string_view text, std::string_view fileName) {
    auto document = std::make_shared<Document>();
    document->fileName = fileName;
    DocumentBuilder builder(document->tree, fileName);
    constexpr bool kWhole = true;
    constexpr bool kComments = true;
    try {
        Json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, kWhole, kComments);
    } catch (const Json::exception& error) {
        throw ParseError(fileName, error);
    }
    return {document, &document->tree.Root()};
}

bool DataNode::IsNull() const {
    return JsonOf(_value).is_null();
}

bool DataNode::IsBool() const {
    return JsonOf(_value).is_boolean();
}

bool DataNode::IsNumber() const {
    return JsonOf(_value).is_number();
}

bool DataNode::IsText() const {
    return JsonOf(_value).is_string();
}

bool DataNode::IsList() const {
    return JsonOf(_value).is_array();
}

bool DataNode::IsRecord() const {
    return JsonOf(_value).is_object();
}

bool DataNode::AsBool() const {
    Expect(IsBool(), "true or false");
    return JsonOf(_value).get<bool>();
}

double DataNode::AsDouble() const {
    Expect(IsNumber(), "a number");
    return JsonOf(_value).get<double>();
}

float DataNode::AsFloat() const {
    const double value = AsDouble();
    Expect(std::abs(value) <= std::numeric_limits<float>::max(), "a smaller number");
    return static_cast<float>(value);
}

std::int64_t DataNode::AsInteger(std::int64_t min, std::int64_t max) const {
    const Json& json = JsonOf(_value);
    Expect(json.is_number_integer(), "a whole number");
    const auto value = json.get<std::int64_t>();
    const bool wrapped = json.is_number_unsigned() && value < 0;
    if (wrapped || value < min || value > max) {
        Fail(fmt::format("expected a number from {} to {}", min, max));
    }
    return value;
}

int DataNode::AsInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(AsInteger(Limits::min(), Limits::max()));
}

const std::string& DataNode::AsText() const {
    Expect(IsText(), "a text");
    return JsonOf(_value).get_ref<const std::string&>();
}

std::vector<DataNode> DataNode::Items() const {
    Expect(IsList(), "a list");
    std::vector<DataNode> items;
    for (const Json& item : JsonOf(_value)) {
        items.push_back({_document, &item});
    }
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
    Expect(IsRecord(), "a record");
    std::vector<std::pair<std::string, DataNode>> members;
    for (const auto& member : JsonOf(_value).items()) {
        members.emplace_back(member.key(), DataNode(_document, &member.value()));
    }
    return members;
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
    Expect(IsRecord(), "a record");
    const Json& record = JsonOf(_value);
    const auto found = record.find(std::string(key));
    if (found == record.end()) {
        return std::nullopt;
    }
    return DataNode(_document, &*found);
}

DataNode DataNode::operator[](std::string_view key) const {
    const auto member = Find(key);
    if (!member) {
        Fail(fmt::format("\"{}\" is missing", key));
    }
    return *member;
}

void DataNode::AllowOnly(const std::vector<std::string_view>& keys) const {
    for (const auto& [key, member] : Members()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            member.FailUnknown("field", key, keys);
        }
    }
}

void DataNode::Fail(std::string_view problem) const {
    std::string place = PlaceOf(_document->tree.Root(), JsonOf(_value)).value_or("");
    if (place.starts_with('.')) {
        place.erase(0, 1);
    }
    throw Error("{}: {}{}{}", _document->fileName, place, place.empty() ? "" : ": ", problem);
}

void DataNode::FailUnknown(std::string_view kind, std::string_view name,
                           std::span<const std::string_view> known) const {
    Fail(fmt::format("unknown {} \"{}\"{}", kind, name, Nearest(name, known)));
}

void DataNode::Expect(bool holds, std::string_view kind) const {
    if (!holds) {
        Fail(fmt::format("expected {}", kind));
    }
}

} // namespace Vesk
