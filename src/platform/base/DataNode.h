#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vesk {

// A value in a JSON file that knows where it stands, so that every complaint about it names the
// file, the line and column where the value begins, and the way to it from the root. Reading it as
// the wrong kind throws such an Error.
class DataNode {
public:
    // Comments are allowed.
    static DataNode Parse(std::string_view text, std::string_view fileName);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool AsBool() const;
    double AsDouble() const;
    float AsFloat() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    int AsInt() const;
    const std::string& AsText() const;

    std::vector<DataNode> Items() const;
    // A record's members, in the file's order.
    std::vector<std::pair<std::string, DataNode>> Members() const;
    std::optional<DataNode> Find(std::string_view key) const;
    // A member that must exist.
    DataNode operator[](std::string_view key) const;
    // Fails on a member with any other key.
    void AllowOnly(const std::vector<std::string_view>& keys) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    // Fails with, for example, 'unknown field "colr"; nearest: color'.
    [[noreturn]] void FailUnknown(std::string_view kind, std::string_view name,
                                  std::span<const std::string_view> known) const;

private:
    struct Document;

    DataNode(std::shared_ptr<const Document> document, const void* value)
        : _document(std::move(document)), _value(value) {}

    void Expect(bool holds, std::string_view kind) const;

    std::shared_ptr<const Document> _document;
    const void* _value; // opaque, to keep the JSON library out of this header
};

} // namespace Vesk
