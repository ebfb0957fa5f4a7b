#include "platform/base/DataNode.h"

#include "platform/base/Error.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <numeric>
#include <unordered_map>
#include <variant>

namespace Vesk {
namespace {

using Json = nlohmann::ordered_json;

// Readers recurse, so a hostile file must not nest without end. Objects in a template or level take
// two of these levels each, and may nest 256 deep with room left for their fields.
constexpr int kMaxDepth = 600;
constexpr std::size_t kSuggestionCount = 3;

const Json& JsonOf(const void* value) {
    return *static_cast<const Json*>(value);
}

// Where a value stands in its document.
struct Place {
    std::string path; // such as ".lamps[1].colr"
    const Json* parent = nullptr;
    std::size_t index = 0; // among the parent's values
};

// The way from a value down to the target. Only a failure pays for this search.
bool FindPlace(const Json& from, const Json& target, Place& place) {
    if (&from == &target) {
        return true;
    }
    if (!from.is_structured()) {
        return false;
    }
    std::size_t index = 0;
    for (const auto& item : from.items()) {
        if (FindPlace(item.value(), target, place)) {
            if (place.parent == nullptr) {
                place.parent = &from;
                place.index = index;
            }
            place.path.insert(0, from.is_array() ? "[" + item.key() + "]" : "." + item.key());
            return true;
        }
        ++index;
    }
    return false;
}

// The offsets of a text's line ends, from which an offset's line and column follow.
std::vector<std::uint32_t> LineEnds(std::string_view text) {
    std::vector<std::uint32_t> ends;
    const char* const start = text.data();
    const char* const end = start + text.size();
    for (const char* at = start; at != end; ++at) {
        at = static_cast<const char*>(std::memchr(at, '\n', end - at));
        if (at == nullptr) {
            break;
        }
        ends.push_back(static_cast<std::uint32_t>(at - start));
    }
    return ends;
}

// Counted from 1, as the library counts them in its own complaints.
std::string LineAndColumn(const std::vector<std::uint32_t>& lineEnds, std::uint32_t offset) {
    const auto before = std::ranges::lower_bound(lineEnds, offset);
    const std::uint32_t lineStart = before == lineEnds.begin() ? 0 : *std::prev(before) + 1;
    return fmt::format("line {}, column {}", before - lineEnds.begin() + 1, offset - lineStart + 1);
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

// Where there are few choices, all of them; else those that changing a third of the name's letters,
// or two, would turn it into, and often none.
std::string Nearest(std::string_view name, std::span<const std::string_view> known) {
    const std::size_t farthest = known.size() <= kSuggestionCount
                                     ? std::numeric_limits<std::size_t>::max()
                                     : std::max<std::size_t>(2, name.size() / 3);
    std::vector<std::pair<std::size_t, std::string_view>> ranked;
    for (const std::string_view candidate : known) {
        if (const std::size_t distance = EditDistance(name, candidate); distance <= farthest) {
            ranked.emplace_back(distance, candidate);
        }
    }
    std::ranges::sort(ranked);
    std::string list;
    for (std::size_t i = 0; i < std::min(ranked.size(), kSuggestionCount); ++i) {
        list += fmt::format("{}{}", i == 0 ? "; nearest: " : ", ", ranked[i].second);
    }
    return list;
}

// The library's complaint, without its number.
std::string_view ProblemOf(const Json::exception& error) {
    const std::string_view message = error.what();
    return message.substr(message.find("] ") + 2);
}

[[nodiscard]] Error ParseError(std::string_view fileName, const Json::exception& error) {
    return Error("{}: {}", fileName, ProblemOf(error));
}

// Reads the text for the library and notes how far it has read. Each value is read just before the
// library hands it over, so that this is where the value ends, or one character further on.
class CountingReader {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingReader(const char* at, const char** read) : _at(at), _read(read) {}

    const char& operator*() const { return *_at; }
    CountingReader& operator++() {
        *_read = ++_at;
        return *this;
    }
    CountingReader operator++(int) {
        CountingReader before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingReader& other) const { return _at == other._at; }

private:
    const char* _at;
    const char** _read;
};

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

    // Makes the slot an empty list or record, and gives its number.
    std::size_t Open(Json& slot, Json&& empty);
    // Keeps a value that a later one replaces, so that it is emptied with the rest.
    void Replace(Json& value);
    // Empties every list and record.
    void Dismantle();

    void SetRootStart(std::uint32_t offset) { _rootStart = offset; }
    // Where the values of a list or record begin in the text, in its order.
    void SetStarts(std::size_t container, std::span<const std::uint32_t> starts);
    // Where a value begins in the text.
    std::uint32_t StartOf(const Place& place) const;

private:
    // The lists and records hold their values apart, where they never move.
    struct Container {
        std::variant<Json::array_t*, Json::object_t*> values;
        std::uint32_t starts = 0; // of its values, in _starts
    };

    Json _root;
    std::vector<Container> _containers; // in the order made
    std::vector<Json> _replaced;
    std::vector<std::uint32_t> _starts;
    std::uint32_t _rootStart = 0;
};

void Tree::Dismantle() {
    // Each is made after the one that holds it.
    for (auto container = _containers.rbegin(); container != _containers.rend(); ++container) {
        std::visit([](auto* values) { values->clear(); }, container->values);
    }
    _containers.clear();
}

std::size_t Tree::Open(Json& slot, Json&& empty) {
    slot = std::move(empty);
    if (slot.is_array()) {
        _containers.push_back({slot.get_ptr<Json::array_t*>()});
    } else {
        _containers.push_back({slot.get_ptr<Json::object_t*>()});
    }
    return _containers.size() - 1;
}

void Tree::SetStarts(std::size_t container, std::span<const std::uint32_t> starts) {
    _containers[container].starts = static_cast<std::uint32_t>(_starts.size());
    _starts.insert(_starts.end(), starts.begin(), starts.end());
}

std::uint32_t Tree::StartOf(const Place& place) const {
    if (place.parent == nullptr) {
        return _rootStart;
    }
    const void* values =
        place.parent->is_array()
            ? static_cast<const void*>(place.parent->get_ptr<const Json::array_t*>())
            : place.parent->get_ptr<const Json::object_t*>();
    const auto holds = [&](const Container& container) {
        return std::visit([&](auto* each) { return each == values; }, container.values);
    };
    const auto parent = std::ranges::find_if(_containers, holds);
    return parent != _containers.end() ? _starts[parent->starts + place.index] : _rootStart;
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
    DocumentBuilder(Tree& tree, std::string_view text, std::string_view fileName)
        : _tree(tree), _text(text), _read(text.data()), _fileName(fileName) {}
    DocumentBuilder(const DocumentBuilder&) = delete;
    // After a failure, what is still open holds members of the tree, which must go first.
    ~DocumentBuilder() {
        if (!_open.empty()) {
            _tree.Dismantle();
        }
    }

    CountingReader Begin() { return {_text.data(), &_read}; }
    CountingReader End() { return {_text.data() + _text.size(), &_read}; }

    bool null() { return Add(nullptr, _read - kNull.size()); }
    bool boolean(bool value) { return Add(value, _read - (value ? kTrue : kFalse).size()); }
    bool number_integer(Json::number_integer_t value) { return Add(value, WholeNumberStart()); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value, WholeNumberStart()); }
    bool number_float(Json::number_float_t value, const Json::string_t& written) {
        return Add(value, NumberEnd() - written.size());
    }
    bool string(Json::string_t& value) { return Add(std::move(value), TextStart(value.size())); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value)), _read); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object();
    bool end_array();
    bool key(Json::string_t& key);

    [[noreturn]] bool parse_error(std::size_t position, const std::string& token,
                                  const Json::exception& error) {
        if (error.id == kNumberOverflow) {
            FailAt(_text.data() + position - token.size(), ProblemOf(error));
        }
        throw ParseError(_fileName, error);
    }

private:
    // Below this many members a search is cheaper than an index.
    static constexpr std::size_t kIndexedFrom = 16;
    static constexpr int kNumberOverflow = 406;
    static constexpr std::string_view kNull = "null";
    static constexpr std::string_view kTrue = "true";
    static constexpr std::string_view kFalse = "false";

    struct Container {
        Json* value;
        std::size_t number; // in the tree
        std::size_t starts; // where its values' starts begin among those of all that are open
        // A record's members until it ends. These move as they grow; the record's own would copy.
        std::vector<std::pair<std::string, Json>> members;
        std::unordered_map<std::string, std::size_t> index; // of a large record's keys
    };
    // Those open may move as more open, and what they hold with them.
    static_assert(std::is_nothrow_move_constructible_v<Container>);

    [[noreturn]] void FailAt(const char* at, std::string_view problem) const {
        const auto offset = static_cast<std::uint32_t>(at - _text.data());
        throw Error("{}: {}: {}", _fileName, LineAndColumn(LineEnds(_text), offset), problem);
    }

    // A number is known to end once the character after it is read, unless the text ends there.
    const char* NumberEnd() const {
        const char last = _read[-1];
        return last >= '0' && last <= '9' ? _read : _read - 1;
    }

    const char* WholeNumberStart() const {
        const char* start = NumberEnd();
        while (start != _text.data() &&
               ((start[-1] >= '0' && start[-1] <= '9') || start[-1] == '-')) {
            --start;
        }
        return start;
    }

    // The opening quote of the text just read. Outside texts there are no backslashes, and inside
    // them every quote follows one; so without escapes, the quote that many characters back is it.
    const char* TextStart(std::size_t length) const {
        const auto read = static_cast<std::size_t>(_read - _text.data());
        if (read < length + 2) {
            return EscapedTextStart();
        }
        const char* quote = _read - length - 2;
        const bool unescaped = *quote == '"' && (quote == _text.data() || quote[-1] != '\\');
        return unescaped ? quote : EscapedTextStart();
    }

    // The last quote before the closing one that no odd run of backslashes escapes.
    const char* EscapedTextStart() const {
        const char* quote = _read - 1;
        while (true) {
            quote = static_cast<const char*>(memrchr(_text.data(), '"', quote - _text.data()));
            const char* escapes = quote;
            while (escapes != _text.data() && escapes[-1] == '\\') {
                --escapes;
            }
            if ((quote - escapes) % 2 == 0) {
                return quote;
            }
        }
    }

    // Where the next value goes, once its start is noted.
    Json& Slot(const char* start) {
        const auto offset = static_cast<std::uint32_t>(start - _text.data());
        if (_open.empty()) {
            _tree.SetRootStart(offset);
            return _tree.Root();
        }
        if (Json* member = std::exchange(_member, nullptr)) {
            const std::size_t place = _open.back().starts + _memberPlace;
            if (place == _starts.size()) {
                _starts.push_back(offset);
            } else {
                _starts[place] = offset;
            }
            return *member;
        }
        _starts.push_back(offset);
        return _open.back().value->emplace_back();
    }

    template <typename Value>
    bool Add(Value&& value, const char* start) {
        Slot(start) = std::forward<Value>(value);
        return true;
    }

    bool Open(Json&& empty) {
        const char* start = _read - 1;
        if (_open.size() >= kMaxDepth) {
            FailAt(start, fmt::format("nested deeper than {} levels", kMaxDepth));
        }
        Json& slot = Slot(start);
        const std::size_t number = _tree.Open(slot, std::move(empty));
        _open.push_back({&slot, number, _starts.size(), {}, {}});
        return true;
    }

    // Gives the starts of the values of the container that ends to the tree.
    void Close() {
        const std::size_t first = _open.back().starts;
        _tree.SetStarts(_open.back().number, std::span(_starts).subspan(first));
        _starts.resize(first);
        _open.pop_back();
    }

    std::pair<Json*, std::size_t> Member(Container& record, std::string&& key);

    Tree& _tree;
    std::string_view _text;
    const char* _read; // what the library has read ends here
    std::string_view _fileName;
    std::vector<Container> _open;
    std::vector<std::uint32_t> _starts; // of the values of those open
    Json* _member = nullptr;            // of the innermost record, once its key is read
    std::size_t _memberPlace = 0;       // among the members of that record
};

bool DocumentBuilder::end_object() {
    Container& record = _open.back();
    Json::object_t::Container& members = record.value->get_ref<Json::object_t&>();
    members.reserve(record.members.size());
    for (auto& [key, value] : record.members) {
        members.emplace_back(std::move(key), std::move(value));
    }
    Close();
    return true;
}

bool DocumentBuilder::end_array() {
    Close();
    return true;
}

bool DocumentBuilder::key(Json::string_t& key) {
    std::tie(_member, _memberPlace) = Member(_open.back(), std::move(key));
    return true;
}

// A key that comes again keeps its place and takes the later value.
std::pair<Json*, std::size_t> DocumentBuilder::Member(Container& record, std::string&& key) {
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
        return {&member, *place};
    }
    members.emplace_back(std::move(key), nullptr);
    return {&members.back().second, members.size() - 1};
}

} // namespace

struct DataNode::Document {
    std::string fileName;
    Tree tree;
    std::vector<std::uint32_t> lineEnds;
};

DataNode DataNode::Parse(std::string_view text, std::string_view fileName) {
    auto document = std::make_shared<Document>();
    document->fileName = fileName;
    DocumentBuilder builder(document->tree, text, fileName);
    constexpr bool kWhole = true;
    constexpr bool kComments = true;
    try {
        Json::sax_parse(builder.Begin(), builder.End(), &builder,
                        nlohmann::json::input_format_t::json, kWhole, kComments);
    } catch (const Json::exception& error) {
        throw ParseError(fileName, error);
    }
    document->lineEnds = LineEnds(text);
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

// A file has one kind of number, so 1e2 and 100.0 are as whole as 100.
std::int64_t DataNode::AsInteger(std::int64_t min, std::int64_t max) const {
    constexpr double kBeyondLargest = 0x1p63;
    const Json& json = JsonOf(_value);
    std::optional<std::int64_t> value;
    if (json.is_number_unsigned()) {
        const auto whole = json.get<std::uint64_t>();
        if (whole <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            value = static_cast<std::int64_t>(whole);
        }
    } else if (json.is_number_integer()) {
        value = json.get<std::int64_t>();
    } else {
        Expect(json.is_number_float(), "a whole number");
        const auto number = json.get<double>();
        Expect(number == std::trunc(number), "a whole number");
        if (std::abs(number) < kBeyondLargest) {
            value = static_cast<std::int64_t>(number);
        }
    }
    if (!value || *value < min || *value > max) {
        Fail(fmt::format("expected a number from {} to {}", min, max));
    }
    return *value;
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
    Place place;
    FindPlace(_document->tree.Root(), JsonOf(_value), place);
    std::string& path = place.path;
    if (path.starts_with('.')) {
        path.erase(0, 1);
    }
    const std::string where = LineAndColumn(_document->lineEnds, _document->tree.StartOf(place));
    throw Error("{}: {}: {}{}{}", _document->fileName, where, path, path.empty() ? "" : ": ",
                problem);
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
