/*
 * Checks the reader of packed bundles, which finds a named piece of a package file through an
 * index. The helpers build that index byte by byte, Load writes it as "Res" and parses it, and the
 * package files are "Res" with the package's number after it. Pieces are read either at once or
 * through a callback that arrives during later steps. Bad indexes are refused whole, while a bad
 * entry fails only when it is read.
 */
#include "resources/bundles/PackedBundles.h"

#include "host/BundleNames.h"
#include "platform/assets/AppPaths.h"
#include "resources/ResourcesTest.h"
#include "support/Bytes.h"

namespace Vesk::Testing {
namespace {

using Code = PackedBundles::Code;

// Two bytes of padding stand between the header and the entries.
std::string Header(int packages, std::uint32_t entries, std::uint32_t table = 24,
                   std::uint32_t identity = BundleNames::BundleMagicCode) {
    // The fields take 4 + 4 + 4 + 2 + 4 + 4 = 22 bytes, and the padding brings them to 24, the
    // default place of the table.
    return "\x4d\x3c\xfa\xce????" + LittleEndian(identity, 4) + LittleEndian(packages, 2) +
           LittleEndian(entries, 4) + LittleEndian(table, 4) + "..";
}

std::string Entry(const std::string& name, int package, std::uint32_t offset, std::uint32_t size) {
    // The length counts bytes, not characters.
    return LittleEndian(name.size(), 2) + name + LittleEndian(package, 2) +
           LittleEndian(offset, 4) + LittleEndian(size, 4);
}

class PackedBundlesTest : public ResourcesTest {
protected:
    std::unique_ptr<PackedBundles> Load(const std::string& index) {
        files.Write("Res", index);
        return PackedBundles::LoadPackageResList(AppPaths::Package());
    }
};

TEST_F(PackedBundlesTest, RefusesABadIndexWithItsReason) {
    const std::string entry = Entry("a", 0, 0, 1);
    // The second case is cut off inside the table's offset. An identity of 7 is wrong in two
    // cases, but with 2001 packages the count is reported, so the count is checked first. Packages
    // are numbered from 0, so with one package the number 1 is already too high.
    const std::pair<std::string, std::string> cases[] = {
        {"", "call LoadPackageResList failed ! "},
        {Header(1, 0).substr(0, 20), "call LoadPackageResList failed ! "},
        {std::string(64, 'x'), "wrong package data format!"},
        {Header(2001, 0, 24, 7), "wrong package count!"},
        {Header(1, 0, 24, 7), "magic code not match"},
        {Header(1, 1) + Entry("a", 1, 0, 1), "package 1 index over the max count 1"},
        {Header(1, 2) + entry + entry, "failed ! a is listed twice"},
        {Header(1, 0xffffffff) + entry, "failed ! the index ends"},
        {Header(1, 1, 0xffffffff) + entry, "failed ! the index ends"},
    };
    for (const auto& [index, message] : cases) {
        EXPECT_EQ(Load(index), nullptr) << message;
        EXPECT_TRUE(TakeError(message)) << message;
    }
}

TEST_F(PackedBundlesTest, ReadsWhatItsPackagesReallyHold) {
    Boot();
    files.Write("Res0", "..hello");
    // The file holds 7 bytes: offset 2 and size 5 end exactly at its end, and size 6 runs one byte
    // past it. The end of "huge" does not fit in 32 bits. Package 1 has no file, which is logged
    // but does not stop the index from loading.
    const auto packed = Load(Header(2, 4) + Entry("村", 0, 2, 5) + Entry("short", 0, 2, 6) +
                             Entry("huge", 0, 0xffffffff, 0xffffffff) + Entry("lost", 1, 0, 1));
    ASSERT_NE(packed, nullptr);
    EXPECT_TRUE(TakeError("$load packed bundle failed index:1"));

    using Result = std::pair<Code, std::string>;
    std::vector<Result> results;
    const auto record = [&](Code code, std::string data, int, const std::string&, LuaRef) {
        results.emplace_back(code, data);
    };
    // An unknown name returns false, yet its callback still comes, so five results are awaited for
    // one refused and four accepted requests.
    EXPECT_FALSE(packed->AsyncLoadPackedFileBytes("other", record, 1, {}));
    for (const char* name : {"short", "huge", "lost", "村"}) {
        EXPECT_TRUE(packed->AsyncLoadPackedFileBytes(name, record, 1, {}));
    }
    EXPECT_EQ(packed->LoadPackedFileBytes("村"), "hello");
    for (const char* name : {"short", "huge", "lost", "other"}) {
        EXPECT_EQ(packed->LoadPackedFileBytes(name), std::nullopt) << name;
    }
    StepUntil([&] { return results.size() == 5; });
    // The results come in the order of the requests, failures included.
    EXPECT_THAT(results,
                testing::ElementsAre(Result(Code::UnknownName, ""), Result(Code::ReadFailed, ""),
                                     Result(Code::ReadFailed, ""), Result(Code::NoPackage, ""),
                                     Result(Code::Done, "hello")));
    for (const char* name : {"short", "huge"}) {
        EXPECT_TRUE(TakeError(fmt::format("read bundle data wrong {}", name)));
        EXPECT_TRUE(TakeError("LoadPackedFileBytes failed "));
    }
}

TEST_F(PackedBundlesTest, AReadBecomesABundleAndAFailedOneCallsBackToo) {
    Boot();
    const std::string zip = MakeZip({{"Note.txt", "packed"}});
    files.Write("Res0", zip);
    const auto packed = Load(Header(1, 1) + Entry("town", 0, 0, zip.size()));
    RunScript("calls = 0 function Count() calls = calls + 1 end");
    const auto load = [&](std::string_view name, int id) {
        const LuaStackGuard guard(Lua());
        // The reference is taken from the top of the stack, so the function has to be pushed
        // first.
        Lua().GetGlobal("Count");
        packed->AsyncLoadPackedFileBytes(name, PackedBundles::LoadPackedCompleteCallback, id,
                                         LuaRef(Lua(), -1));
    };
    load("town", 1);
    load("other", 2);
    StepUntil([] { return Holds("calls == 2"); });
    EXPECT_TRUE(Holds("BundleManager:IsLoaded(1) and not BundleManager:IsLoaded(2)"));
    EXPECT_TRUE(TakeLog(Log::Level::Info, "load bundle other failed code:-13003"));

    // Nothing waits for these reads, so the test ends and destroys the reader while some may still
    // be under way.
    for (int inFlight = 0; inFlight < 50; ++inFlight) {
        load("town", 3);
    }
}

} // namespace
} // namespace Vesk::Testing
