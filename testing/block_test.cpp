// Every program's copy of the reading and reporting block holds the canonical text of
// testing/block.cpp, piece for piece, in two runs around `main`.
#include <gtest/gtest.h>

#include <string>

#include "pieces.h"
#include "program_list.h"

namespace {

const std::string repair = "cmake --build build/release --target sync-block";

TEST(Block, EveryCopyHoldsTheCanonicalText) {
    Pieces canonical;
    ASSERT_TRUE(read_pieces(std::string(SOURCE_DIR) + "/testing/block.cpp", canonical));
    for (const ProgramEntry& program : program_list) {
        const std::string path =
            std::string(SOURCE_DIR) + "/" + program.name + "/" + program.name + ".cpp";
        Pieces copy;
        ASSERT_TRUE(read_pieces(path, copy)) << "cannot read " << path;
        for (const std::string& fault : faults(program.name, copy, canonical))
            ADD_FAILURE() << fault << "; `" << repair << "` writes the canonical pieces";
    }
}

// The check itself, on a small canonical text and copies of it.
TEST(Block, FaultsNameTheProgramThePieceAndTheLine) {
    const std::string model =
        "// ---- block: interface ----\nint f();\n\n// ---- block: interface: words ----\n"
        "int g();\n// ---- end of block ----\n// ---- block: report ----\nint f() {\n"
        "    return 1;\n}\n// ---- block: words ----\nint g() { return 2; }\n"
        "// ---- end of block ----\n";
    Pieces canonical;
    canonical.source = model;
    auto parse = [](const std::string& text) {
        Pieces pieces;
        const std::string path = ::testing::TempDir() + "/block_test_source.cpp";
        {
            std::FILE* file = std::fopen(path.c_str(), "wb");
            std::fwrite(text.data(), 1, text.size(), file);
            std::fclose(file);
        }
        EXPECT_TRUE(read_pieces(path, pieces));
        return pieces;
    };
    canonical = parse(model);
    const std::string top =
        "// top\n// ---- block: interface ----\nint f();\n// ---- end of block ----\n";
    const std::string sound = top +
                              "int main() {}\n// ---- block: report ----\nint f() {\n    return "
                              "1;\n}\n\n// ---- end of block ----\n";
    EXPECT_TRUE(faults("p", parse(sound), canonical).empty());

    std::string edited = sound;
    edited.replace(edited.find("return 1"), 8, "return 3");
    const std::vector<std::string> found = faults("p", parse(edited), canonical);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0],
              "p: piece \"report\" differs from block.cpp from line 8 on (block.cpp: line 9)");
    EXPECT_EQ(synced(parse(edited), canonical), sound);

    EXPECT_FALSE(faults("p",
                        parse(top + "// ---- block: report ----\nint f() {\n    return 1;\n}\n// "
                                    "---- end of block ----\nint main() {}\n"),
                        canonical)
                     .empty());
}

}  // namespace
