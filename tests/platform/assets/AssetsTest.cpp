/*
 * Checks how assets are found, shared, unloaded and refused, both from the BuiltIn folder and from
 * zip bundles. A small JSON asset, Note, and its importer stand for a format whose files refer to
 * others, so one load can set off further ones. TestApp supplies the folder that the files are
 * written to. Failed loads give a null pointer, and the tests read the logged problem separately.
 */
#include "platform/assets/Assets.h"

#include "platform/assets/AssetBundle.h"
#include "platform/assets/ByteAsset.h"
#include "platform/assets/Importer.h"
#include "support/LogCapture.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace Vesk::Testing {
namespace {

// An asset that can refer to others, read a file beside it, and hold a part.
struct Note : Asset {
    // Serves paths such as "B#text", where the name after # arrives here. The requested type is
    // ignored, and a note without text gives null.
    std::shared_ptr<Asset> FindPart(std::string_view name, const std::type_info&) override {
        return name == "text" ? text : nullptr;
    }

    std::shared_ptr<Note> next;
    std::shared_ptr<ByteAsset> text;
};

// A constant at namespace scope, so the importer exists before the tests run. It covers the whole
// ending ".note.json", not just ".json".
const Importer<Note> kNoteImporter(".note.json", [](ImportContext& context) {
    auto note = std::make_shared<Note>();
    const DataNode data = context.Data();
    if (const auto next = data.Find("next")) {
        // No null check is needed after Require: a missing or damaged reference makes the whole
        // load fail.
        note->next = context.Require<Note>(*next);
    }
    if (const auto text = data.Find("text")) {
        note->text = context.Require<ByteAsset>(*text);
    }
    // Unlike Require, this wraps the raw bytes in a new asset that is reached as a part of the
    // note. If both "text" and "file" are given, "file" wins.
    if (const auto file = data.Find("file")) {
        note->text = std::make_shared<ByteAsset>(context.ReadSibling(file->AsText()));
    }
    return note;
});

// The name "pack" shows up in complaints, as in "pack!/X.txt".
std::shared_ptr<AssetBundle> Bundle(const std::map<std::string, std::string>& files) {
    return AssetBundle::FromBytes(MakeZip(files), "pack");
}

class AssetsTest : public testing::Test {
protected:
    TestApp app;
};

TEST_F(AssetsTest, TheTypeChoosesAmongFilesOfOneName) {
    app.Write("BuiltIn/Doc/Hero.txt", "words");
    // The reference has the note's own path, but asks for a ByteAsset, so it leads to Hero.txt and
    // not back to the note.
    app.Write("BuiltIn/Doc/Hero.note.json", R"({"text": "Doc/Hero"})");
    app.Write("BuiltIn/Plain.txt", "");

    const auto note = Assets::Load<Note>("Doc/Hero");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->Name(), "Hero");
    EXPECT_EQ(note->text->Bytes(), "words");
    // The same pointer, not merely equal bytes: a second load shares the first one's asset.
    EXPECT_EQ(Assets::Load<ByteAsset>("Doc/Hero"), note->text);
    EXPECT_EQ(Assets::Load("Doc/Hero"), note);
    EXPECT_FALSE(Assets::Load<Note>("Plain"));
    // ".note" belongs to the file's ending, so it cannot be part of the path.
    EXPECT_FALSE(Assets::Load("Doc/Hero.note"));
    EXPECT_FALSE(Assets::Load("Missing"));
    EXPECT_FALSE(Assets::Load(""));
}

TEST_F(AssetsTest, UnloadingSparesWhatIsReferenced) {
    app.Write("BuiltIn/A.note.json", R"({"next": "B"})");
    app.Write("BuiltIn/B.note.json", R"({"file": "raw.bin"})");
    app.Write("BuiltIn/raw.bin", "raw");
    auto held = Assets::Load<Note>("A");
    // A weak pointer, so that only the chain from held through A keeps B alive.
    const std::weak_ptr<Note> inner = held->next;
    const auto part = Assets::Load<ByteAsset>("B#text");

    Assets::UnloadUnused();
    EXPECT_EQ(Assets::Load<Note>("A"), held);
    EXPECT_EQ(Assets::Load<Note>("B"), inner.lock());

    held.reset();
    Assets::UnloadUnused();
    // Holding the part does not keep B itself. The part is still handed out as the same object,
    // although B has been unloaded.
    EXPECT_TRUE(inner.expired());
    EXPECT_EQ(Assets::Load<ByteAsset>("B#text"), part);
    EXPECT_EQ(part->Bytes(), "raw");
}

TEST_F(AssetsTest, ABadFileGivesOneLineAndNoAsset) {
    app.Write("Secret.txt", "secret");
    app.Write("BuiltIn/Torn.note.json", "{");
    app.Write("BuiltIn/UsesTorn.note.json", R"({"next": "Torn"})");
    app.Write("BuiltIn/Dangling.note.json", R"({"next": "Nowhere"})");
    app.Write("BuiltIn/Self.note.json", R"({"next": "Self"})");
    app.Write("BuiltIn/Ping.note.json", R"({"next": "Pong"})");
    app.Write("BuiltIn/Pong.note.json", R"({"next": "Ping"})");
    app.Write("BuiltIn/Prying.note.json", R"({"file": "../Secret.txt"})");

    // Where a reference is at fault, the one line comes from the innermost file: UsesTorn adds no
    // complaint of its own to that about Torn. Ping leads to Pong and back, and the file that
    // closes the circle is named.
    const std::pair<const char*, const char*> cases[] = {
        {"UsesTorn", "Torn.note.json"},
        {"Dangling", "no asset \"Nowhere\""},
        {"Self", "Self.note.json includes itself"},
        {"Ping", "Ping.note.json includes itself"},
        {"Prying", "leads outside"},
        {"../Secret", "leads outside"},
        {"/etc/passwd", "leads outside"},
    };
    for (const auto& [path, complaint] : cases) {
        EXPECT_FALSE(Assets::Load(path)) << path;
        EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr(complaint)));
    }
}

TEST_F(AssetsTest, ReferencesSearchTheOwnBundleThenOthersThenBuiltIn) {
    for (const char* name : {"BuiltIn/X.txt", "BuiltIn/Y.txt", "BuiltIn/Z.txt"}) {
        app.Write(name, "built in");
    }
    // The result is dropped, yet the bundle stays open and is searched for Y below.
    Bundle({{"X.txt", "other"}, {"Y.txt", "other"}});
    const auto own = Bundle({{"X.txt", "own"},
                             {"A.note.json", R"({"text": "X"})"},
                             {"B.note.json", R"({"text": "Y"})"},
                             {"C.note.json", R"({"text": "Z"})"},
                             {"unknown.kind", ""}});

    EXPECT_EQ(own->Load<Note>("A")->text->Bytes(), "own");
    EXPECT_EQ(own->Load<Note>("B")->text->Bytes(), "other");
    EXPECT_EQ(own->Load<Note>("C")->text->Bytes(), "built in");
    // Only references go on to other places. A direct load from a bundle sees its own files, and
    // Assets::Load does not look into bundles.
    EXPECT_FALSE(own->Load("Z"));
    EXPECT_FALSE(Assets::Load("A"));
    // X, A, B and C. The file "unknown.kind" has no importer and is passed over.
    EXPECT_EQ(own->LoadAll().size(), 4u);
}

TEST_F(AssetsTest, ABundleLoadsOnceAndUnloadsWithOrWithoutItsAssets) {
    const std::string zip = MakeZip({{"X.txt", "x"}});
    const auto first = AssetBundle::FromFile(app.Write("Resources/pack", zip));
    const auto spared = first->Load<ByteAsset>("X");
    // The content decides, not the name: the same bytes are refused while the first bundle is
    // open, and accepted once it is unloaded.
    EXPECT_FALSE(AssetBundle::FromBytes(zip, "again"));
    EXPECT_TRUE(TakeError("again: a bundle with the same content"));

    first->Unload(false);
    EXPECT_FALSE(first->Load("X"));
    EXPECT_EQ(spared->Bytes(), "x");

    const auto second = AssetBundle::FromBytes(zip, "again");
    const auto discarded = second->Load<ByteAsset>("X");
    second->Unload(true);
    // Unload(true) empties the asset even though a pointer to it is still held. The one spared by
    // the first bundle is untouched.
    EXPECT_EQ(discarded->Bytes(), "");
    EXPECT_EQ(spared->Bytes(), "x");
}

TEST_F(AssetsTest, DamagedBundlesAreRefused) {
    const std::string zip = MakeZip({{"X.txt", "payload"}});
    constexpr std::size_t kSizeInDirectoryEntry = 24;
    std::string huge = zip;
    // Zip numbers are little-endian, so the entry now claims 0xF0FFFFF0 bytes, about 4 GB. The
    // four bytes include no zero, which would end the string early.
    huge.replace(zip.find("PK\1\2") + kSizeInDirectoryEntry, 4, "\xf0\xff\xff\xf0");

    const std::pair<std::string, const char*> cases[] = {
        {"", "not a readable zip"},
        {zip.substr(0, zip.size() / 2), "not a readable zip"},
        {huge, "pack!/X.txt: claims"},
        {MakeZip({{"a/../../X.txt", "x"}}), "leads outside"},
    };
    for (const auto& [bytes, complaint] : cases) {
        EXPECT_FALSE(AssetBundle::FromBytes(bytes, "pack"));
        EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr(complaint)));
    }

    std::string flipped = zip;
    // This finds the text only because MakeZip stores it uncompressed. The directory stays intact,
    // so the bundle opens and the damage shows when X is loaded.
    flipped[zip.find("payload")] = 'P';
    EXPECT_FALSE(AssetBundle::FromBytes(flipped, "pack")->Load("X"));
    EXPECT_TRUE(TakeError("pack!/X.txt: the packed data is damaged"));
}

} // namespace
} // namespace Vesk::Testing
