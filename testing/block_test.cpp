// Every copy of the reading and reporting block holds the canonical text of testing/block.cpp,
// piece for piece: a program's in two runs around `main`, a part's (the CPU probe alone) in two
// runs of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "pieces.h"

namespace {

// A file that cannot be read ends the test at once, since there is nothing to compare. Faults are
// added without stopping, so one run lists those of every holder.
TEST(Block, EveryCopyHoldsTheCanonicalText) {
    Pieces canonical;
    ASSERT_TRUE(read_pieces(std::string(SOURCE_DIR) + "/testing/block.cpp", canonical));
    for (const Holder& holder : holders()) {
        const std::string path = std::string(SOURCE_DIR) + "/" + holder.path;
        Pieces copy;
        ASSERT_TRUE(read_pieces(path, copy)) << "cannot read " << path;
        for (const std::string& fault : faults(holder, copy, canonical))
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
const std::string cpu_declared = "// ---- block: interface: cpu ----\nint c();\n";
const std::string cpu = "// ---- block: cpu ----\nint c() { return 3; }\n";
const std::string canonical_text =
    interface + "\n" + cursor + words_declared + cpu_declared + end + report + words + cpu + end;
const Holder program{"p", "p/p.cpp"};
// The third field is false for a holder that has no `int main(` and carries the cpu pieces alone;
// program leaves it at its default.
const Holder part{"p/part.h", "p/part.h", false};

TEST(Block, ASoundCopyHasNoFault) {
    const Pieces canonical = parse_pieces(canonical_text);
    // The three copies are a program with just the required pieces and extra blank lines, a
    // program with every piece, and a part with the cpu pair.
    for (const auto& [holder, copy] : std::vector<std::pair<Holder, std::string>>{
             {program, "// top\n" + interface + end + "\nint main() {}\n\n" + report + "\n" + end},
             {program, interface + cursor + words_declared + cpu_declared + end +
                           "int main() {}\n" + report + words + cpu + end},
             {part, "#pragma once\n" + cpu_declared + end + "int d();\n" + cpu + end},
         }) {
        SCOPED_TRACE(copy);
        EXPECT_EQ(faults(holder, parse_pieces(copy), canonical), std::vector<std::string>());
        // Syncing a sound copy must give it back byte for byte, including the blank lines and the
        // text outside the pieces.
        EXPECT_EQ(synced(parse_pieces(copy), canonical), copy);
    }
}

TEST(Block, FaultsNameTheProgramThePieceAndTheLine) {
    const Pieces canonical = parse_pieces(canonical_text);
    const std::string sound = "// top\n" + interface + end + "int main() {}\n" + report + end;
    std::string edited = sound;
    edited.replace(edited.find("return 1"), 8, "return 3");
    EXPECT_EQ(
        faults(program, parse_pieces(edited), canonical),
        std::vector<std::string>{
            "p: piece \"report\" differs from block.cpp from line 8 on (block.cpp: line 13)"});
    // Syncing restores the edited piece and keeps the first comment and `main`, which belong to
    // the copy.
    EXPECT_EQ(synced(parse_pieces(edited), canonical), sound);

    // The holder defaults to program, so only the rows about a part name one. Each row breaks one
    // rule on purpose and gives the exact message expected for it.
    const struct {
        const char* what;
        std::string copy;
        std::string fault;
        Holder holder = program;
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
        {"a part that holds more than the CPU probe", cpu_declared + end + report + cpu + end,
         "p/part.h: its pieces are not, in this order: interface: cpu, cpu", part},
        {"a part with half the probe", cpu_declared + end + "int d();\n" + end,
         "p/part.h: holds one of \"cpu\" and \"interface: cpu\" without the other", part},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> found = faults(c.holder, parse_pieces(c.copy), canonical);
        // The fault is looked for among those found, not compared with the whole list, because a
        // broken copy may violate more than one rule. When it is absent, the list that was found
        // is printed.
        EXPECT_NE(std::find(found.begin(), found.end(), c.fault), found.end())
            << ::testing::PrintToString(found);
    }
}

}  // namespace
