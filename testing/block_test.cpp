// The reading and reporting block stands word for word the same in every program that holds
// it. A source marks each piece of it with a line "// ---- block: NAME ----"; a piece runs to
// the next marker, "// ---- addition: ... ----" (a program's own fast path, not compared) or
// "// ---- end of block ----". Above the block, `program` names the program.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

const char* const programs[] = {"troopprod", "palwindow", "greedtour", "digitmod",
                                "fiverow",   "hoopscore", "crownpick", "gapflip"};

// The pieces in the order they stand.
const char* const order[] = {"report", "items", "outside",          "quoting", "bytes",
                             "reader", "words", "reader internals", "files"};

struct Piece {
    std::string text;
    int line = 0;         // of its marker
    int blank_lines = 0;  // at its end so far
};

struct Source {
    std::map<std::string, Piece> pieces;
    std::vector<std::string> names;  // in the order they stand
    bool ended = false;
    std::string program;  // the value of `program`
};

// What a marker line "// ---- WHAT ----" says, indented or not; empty for any other line.
std::string marker_of(const std::string& line) {
    const std::string open = "// ---- ", close = " ----";
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line.compare(start, open.size(), open) != 0 ||
        line.size() < start + open.size() + close.size() ||
        line.compare(line.size() - close.size(), close.size(), close) != 0)
        return "";
    return line.substr(start + open.size(), line.size() - close.size() - start - open.size());
}

Source parse(const std::string& name) {
    const std::string path = std::string(SOURCE_DIR) + "/" + name + "/" + name + ".cpp";
    std::ifstream file(path);
    EXPECT_TRUE(file) << "cannot read " << path;
    const std::string constant = "const char* const program = \"";
    const std::string block = "block: ";
    Source source;
    Piece* current = nullptr;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        const std::string marker = marker_of(line);
        if (!marker.empty()) {
            current = nullptr;
            if (marker.compare(0, block.size(), block) == 0) {
                const std::string piece = marker.substr(block.size());
                EXPECT_EQ(source.pieces.count(piece), 0u)
                    << name << ": piece \"" << piece << "\" stands twice";
                current = &source.pieces[piece];
                current->line = number;
                source.names.push_back(piece);
            } else if (marker == "end of block") {
                source.ended = true;
            }
        } else if (current != nullptr) {
            current->text += line + "\n";
            // Blank lines before the next marker are not part of a piece.
            if (line.empty())
                current->blank_lines += 1;
            else
                current->blank_lines = 0;
        } else if (line.compare(0, constant.size(), constant) == 0) {
            source.program =
                line.substr(constant.size(), line.find('"', constant.size()) - constant.size());
        }
    }
    for (auto& [piece_name, piece] : source.pieces)
        piece.text.resize(piece.text.size() - static_cast<std::size_t>(piece.blank_lines));
    return source;
}

// The first line where two texts part, counted from 1.
int first_difference(const std::string& a, const std::string& b) {
    int line = 1;
    for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i)
        line += a[i] == '\n';
    return line;
}

TEST(Block, EveryPieceIsTheSameWhereverItStands) {
    std::map<std::string, Source> sources;
    for (const char* name : programs)
        sources[name] = parse(name);

    for (const auto& [name, source] : sources) {
        SCOPED_TRACE(name);
        EXPECT_EQ(source.program, name) << "no `program` naming it above the block";
        EXPECT_TRUE(source.ended) << "no end of block";
        EXPECT_TRUE(source.pieces.count("report") && source.pieces.count("files"))
            << "every program holds the pieces \"report\" and \"files\"";
        // The pieces it holds, in the block's order and no others.
        std::vector<std::string> expected;
        for (const char* piece : order)
            if (source.pieces.count(piece))
                expected.push_back(piece);
        EXPECT_EQ(source.names, expected) << "pieces unknown or out of order";
    }

    // Each piece against its first holder in the programs' table.
    for (const char* piece : order) {
        const char* reference = nullptr;
        for (const char* name : programs) {
            const auto& pieces = sources[name].pieces;
            const auto found = pieces.find(piece);
            if (found == pieces.end())
                continue;
            if (reference == nullptr) {
                reference = name;
                continue;
            }
            const Piece& model = sources[reference].pieces[piece];
            const int line = first_difference(found->second.text, model.text);
            EXPECT_EQ(found->second.text, model.text)
                << name << ": piece \"" << piece << "\" differs from " << reference
                << "'s, from line " << found->second.line + line << " on (" << reference
                << ": line " << model.line + line << ")";
        }
        EXPECT_NE(reference, nullptr) << "no program holds the piece \"" << piece << "\"";
    }
}

}  // namespace
