/*
 * Checks the file tools at their edges: byte order and bounds of the buffers, the syntax of
 * command-line tokens, a writer fed from two threads, and a manifest kept by Lua scripts. The
 * tests share no state; the last two bring their own temporary app or Lua context.
 */
#include "platform/base/Files.h"
#include "host/lua/LuaContex.h"
#include "platform/assets/AppPaths.h"
#include "support/LogCapture.h"
#include "support/TestApp.h"
#include "tools/files/BufferReader.h"
#include "tools/files/BufferWriter.h"
#include "tools/files/CmdLineParser.h"
#include "tools/files/FileVar.h"
#include "tools/files/FileWriteThread.h"

#include <gmock/gmock.h>

namespace Vesk {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ToolBuffers, WritesLittleEndianWithoutPadding) {
    // One row does not match one call: the byte 7, 258 as 02 01, -2 in four bytes, 1.0 as an
    // eight-byte double, then the texts and the two slices. The buffer has exactly this size, so
    // the writes also have to fill it to the last byte.
    const Bytes expected = {7,   0x02, 0x01, 0xfe, 0xff, 0xff, 0xff, 0,    0,
                            0,   0,    0,    0,    0xf0, 0x3f, 'a',  0x2d, '-',
                            '5', '0',  '.',  '5',  0x09, 0x04, 0x03, 0x02, 0x01};
    Bytes bytes(expected.size());
    BufferWriter writer;
    writer.Reset(bytes, 0);
    writer.WriteByte(7);
    writer.WriteUint16(258);
    writer.WriteInt(-2);
    writer.WriteNumber(1);
    // A character beyond one byte keeps its low byte: U+4E2D becomes 0x2d. Numbers are written as
    // their text.
    writer.WriteChar8("a\u4e2d");
    writer.WriteChar8(-5);
    writer.WriteChar8(0.5);
    // The last two arguments are the start and the count in the source, so only the 9 is written,
    // and below only 0x01020304.
    writer.WriteBytes(Bytes{8, 9}, 1, 1);
    writer.WriteIntes(std::vector{0, 0x01020304}, 1, 1);
    EXPECT_EQ(bytes, expected);

    // An empty buffer leaves the former one in place and just moves the position. From 22 there
    // are 5 of 27 bytes left, too few for two ints, and the failed write must change neither the
    // bytes nor the position.
    writer.Reset({}, 22);
    EXPECT_THROW(writer.WriteIntes(std::vector{1, 2}, 0, 2), Error);
    EXPECT_THROW(writer.WriteBytes(Bytes{1}, 1, 1), Error);
    EXPECT_EQ(writer.Tell(), 22);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(writer.Buf().data(), bytes.data());
}

TEST(ToolBuffers, ReadsUpToTheEndAndNoFurther) {
    const Bytes bytes = {0xaa, 0x80, 0x02, 0x81, 0xfe, 0xff, 0xff, 0xff, 5, 6};
    BufferReader reader;
    reader.Reset(bytes, 1);
    EXPECT_EQ(reader.ReadByte(), 128);
    EXPECT_EQ(reader.ReadUint16(), 0x8102);
    EXPECT_EQ(reader.ReadInt(), -2);

    // Two bytes are left. The three failures are a read past the end, a target too short for the
    // slice and a negative count; none may move the position, or the read after them would not
    // find 5 and 6.
    Bytes rest(3);
    EXPECT_THROW(reader.ReadInt(), Error);
    EXPECT_THROW(reader.ReadBytes(rest, 2, 2), Error);
    EXPECT_THROW(reader.ReadBytes(rest, 0, -1), Error);
    reader.ReadBytes(rest, 1, 2);
    EXPECT_EQ(rest, (Bytes{0, 5, 6}));

    reader.Seek(-1);
    EXPECT_THROW(reader.ReadByte(), Error);
    // Byte 0 of the former bytes could be read, so the failure shows that here, unlike in the
    // writer, an empty buffer replaces them.
    reader.Reset({}, 0);
    EXPECT_THROW(reader.ReadByte(), Error);
}

TEST(ToolCommandLine, TakesMarkedTokensOnly) {
    // A key starts after the first ^ of a token, even in its middle, and ends at the first colon;
    // what follows belongs to the value, further marks included. The unmarked a:b is passed over.
    const CmdLineParser parser("run a:b ^mode:fast x^url:c:^d ^level:3");
    EXPECT_EQ(parser.GetValue("mode"), "fast");
    EXPECT_EQ(parser.GetValue("url"), "c:^d");
    EXPECT_EQ(parser.GetValue("level"), "3");
    EXPECT_EQ(parser.GetValue("a"), std::nullopt);
    // A marked token without a colon and a key given twice are both refused.
    EXPECT_THROW(CmdLineParser("^a b:c"), Error);
    EXPECT_THROW(CmdLineParser("^a:1 ^a:2"), Error);
}

TEST(ToolFileWriteThread, LosesNothingAtCloseAndOpensAgain) {
    const Testing::TestApp app;
    const auto path = app.Write("log", "old");
    FileWriteThread writer;
    writer.Open(path, true);
    std::string digits;
    {
        // The jthread joins at the end of its block, so both threads have finished writing before
        // Close. The dashes may fall anywhere between the numbers, but with them erased the
        // numbers must be whole and in order.
        const std::jthread other([&] {
            for (int i = 0; i < 2000; ++i) {
                writer.Write("-");
            }
        });
        for (int i = 0; i < 2000; ++i) {
            digits += std::to_string(i);
            writer.Write(std::to_string(i));
        }
    }
    writer.Close();
    const std::string written = Files::Read(path);
    std::string mine = written;
    EXPECT_EQ(std::erase(mine, '-'), 2000);
    EXPECT_EQ(mine, digits);

    // Without the flag the old content stays and is written over from the start: two bytes change
    // and the rest remains. With it the file is emptied, even if nothing is written.
    writer.Open(path, false);
    writer.Write(Bytes{'a', 'b'});
    writer.Close();
    EXPECT_EQ(Files::Read(path), "ab" + written.substr(2));

    writer.Open(path, true);
    writer.Close();
    EXPECT_EQ(Files::Read(path), "");
    // The parent of this path is a regular file, so it cannot be opened.
    EXPECT_THROW(writer.Open(path / "inside", false), Error);
}

TEST(ToolFileVar, AsksTheScriptsAndSurvivesTheirFailures) {
    LuaContex context;
    ILuaState& lua = *context.Lua();
    // The scripts have not defined Filevar yet, so there is nothing to make the manifest from.
    EXPECT_ANY_THROW(FileVar{lua});
    // GetInfo returns re, size and md5, in another order than Add takes them. For "missing" it
    // indexes nil and raises an error, which must cost that one file and not the list. GetReSeed
    // and GetMD5 are left undefined to reach the fallbacks below.
    context.DoString(R"(
        Filevar = {files = {}}
        function Filevar:New() return setmetatable({}, {__index = self}) end
        function Filevar:Add(name, md5, size, re) self.files[name] = {re, size, md5} return 12 end
        function Filevar:GetCount() return 2 end
        function Filevar:GetKeys() return {"a", "missing"} end
        function Filevar:GetInfo(name) local f = self.files[name] return f[1], f[2], f[3] end
        function Filevar:Save(path, compressed) return path == "p" and compressed end
        function Filevar:Load() error("damaged") end)");
    FileVar manifest(lua);
    EXPECT_EQ(manifest.AddPair("a", "ff", 5, "r"), "12");
    EXPECT_THAT(manifest.GetFiles(),
                testing::ElementsAre(testing::Pair("a", FileVar::FileDesc{"a", "ff", 5, "r"})));
    EXPECT_TRUE(manifest.SaveToXml("p", true));
    EXPECT_FALSE(manifest.LoadFromXml("p"));
    EXPECT_TRUE(Testing::TakeLog(Log::Level::Info, "damaged"));
    EXPECT_EQ(manifest.GetReSeed(), -1);
    EXPECT_EQ(manifest.GetMD5("a"), std::nullopt);
    // Failed calls too must leave the Lua stack as they found it.
    EXPECT_EQ(lua.GetTop(), 0);
}

} // namespace

} // namespace Vesk
