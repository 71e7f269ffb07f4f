// Every program's copy of the reading and reporting block holds the canonical text of
// testing/block.cpp, piece for piece, in two runs around `main`.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pieces.h"
#include "program_list.h"

namespace {

TEST(Block, EveryCopyHoldsTheCanonicalText) {
    Pieces canonical;
    ASSERT_TRUE(read_pieces(std::string(SOURCE_DIR) + "/testing/block.cpp", canonical));
    for (const ProgramEntry& program : program_list) {
        const std::string path =
            std::string(SOURCE_DIR) + "/" + program.name + "/" + program.name + ".cpp";
        Pieces copy;
        ASSERT_TRUE(read_pieces(path, copy)) << "cannot read " << path;
        for (const std::string& fault : faults(program.name, copy, canonical))
            ADD_FAILURE() << fault << "; `cmake --build build/release --target sync-block` "
                          << "writes the canonical pieces";
    }
}

// The check itself, on a small canonical text and copies of it.
const std::string interface = "// ---- block: interface ----\nint f();\n";
const std::string cursor = "    // ---- block: interface: cursor ----\n    int h();\n";
const std::string report = "// ---- block: report ----\nint f() {\n    return 1;\n}\n";
const std::string words_declared = "// ---- block: interface: words ----\nint g();\n";
const std::string words = "// ---- block: words ----\nint g() { return 2; }\n";
const std::string end = "// ---- end of block ----\n";
const std::string canonical_text =
    interface + "\n" + cursor + words_declared + end + report + words + end;

TEST(Block, ASoundCopyHasNoFault) {
    const Pieces canonical = parse_pieces(canonical_text);
    for (const std::string& copy : {
             "// top\n" + interface + end + "\nint main() {}\n\n" + report + "\n" + end,
             interface + cursor + words_declared + end + "int main() {}\n" + report + words + end,
         }) {
        SCOPED_TRACE(copy);
        EXPECT_EQ(faults("p", parse_pieces(copy), canonical), std::vector<std::string>());
        EXPECT_EQ(synced(parse_pieces(copy), canonical), copy);
    }
}

TEST(Block, FaultsNameTheProgramThePieceAndTheLine) {
    const Pieces canonical = parse_pieces(canonical_text);
    const std::string sound = "// top\n" + interface + end + "int main() {}\n" + report + end;
    std::string edited = sound;
    edited.replace(edited.find("return 1"), 8, "return 3");
    EXPECT_EQ(
        faults("p", parse_pieces(edited), canonical),
        std::vector<std::string>{
            "p: piece \"report\" differs from block.cpp from line 8 on (block.cpp: line 11)"});
    EXPECT_EQ(synced(parse_pieces(edited), canonical), sound);

    const struct {
        const char* what;
        std::string copy;
        std::string fault;
    } cases[] = {
        {"main after the definitions", interface + end + report + end + "int main() {}\n",
         "p: `int main(` does not stand between the interface and the definitions"},
        {"a declaration without its piece",
         interface + words_declared + end + "int main() {}\n" + report + end,
         "p: holds one of \"words\" and \"interface: words\" without the other"},
        {"a missing piece", interface + end + "int main() {}\n" + end,
         "p: its pieces are not, in this order: interface, report"},
        {"words without the cursor",
         interface + words_declared + end + "int main() {}\n" + report + words + end,
         "p: holds \"words\" without \"interface: cursor\", whose members it calls"},
        {"one run", interface + "int main() {}\n" + report + end,
         "p: the pieces do not stand in two runs, each ended by \"// ---- end of block ----\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> found = faults("p", parse_pieces(c.copy), canonical);
        EXPECT_NE(std::find(found.begin(), found.end(), c.fault), found.end())
            << ::testing::PrintToString(found);
    }
}

}  // namespace
