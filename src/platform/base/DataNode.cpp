#include "platform/base/DataNode.h"

#include "platform/base/Error.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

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

} // namespace

struct DataNode::Document {
    std::string fileName;
    Json root;
};

DataNode DataNode::Parse(std::string_view text, std::string_view fileName) {
    const auto limitDepth = [&](int depth, Json::parse_event_t, const Json&) {
        if (depth > kMaxDepth) {
            throw Error("{}: nested deeper than {} levels", fileName, kMaxDepth);
        }
        return true;
    };
    auto document = std::make_shared<Document>();
    document->fileName = fileName;
    try {
        document->root = Json::parse(text, limitDepth, true, true);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        throw Error("{}: {}", fileName, message.substr(message.find("] ") + 2));
    }
    return {document, &document->root};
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
    std::string place = PlaceOf(_document->root, JsonOf(_value)).value_or("");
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
