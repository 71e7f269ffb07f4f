// The pieces of the reading and reporting block in a source: its canonical text (block.cpp) or a
// program's copy. block.cpp says how a piece is marked.
#pragma once

#include <string>
#include <vector>

struct Piece {
    std::string name;
    int line = 0;           // of its marker, counted from 1
    std::size_t begin = 0;  // its text in the source: [begin, end), trailing blank lines left out
    std::size_t end = 0;
};

struct Pieces {
    std::string source;
    std::vector<Piece> pieces;  // in the order they stand
    int runs = 0;               // lines "// ---- end of block ----"
    int main_line = 0;          // of "int main(", 0: none
};

// Reads the file at `path`; false when it cannot be read.
bool read_pieces(const std::string& path, Pieces& out);

// The pieces of `source`.
Pieces parse_pieces(std::string source);

// The text of `piece` in `of`.
std::string text_of(const Pieces& of, const Piece& piece);

// A source that holds pieces: a program's own, which holds the block in two runs around its
// main, or a part, which holds only the pieces of the CPU probe.
struct Holder {
    std::string name;  // what a fault names: the program, or the part's path
    std::string path;  // from the source folder
    bool whole = true;
};

// Every source that holds pieces: each program's PROGRAM/PROGRAM.cpp, then the parts.
std::vector<Holder> holders();

// What is wrong with the copy `copy` of `canonical` in `holder`, one line a fault ("troopprod:
// piece \"reader\" differs from block.cpp from line 12 on (block.cpp: line 208)"); empty when
// nothing is.
std::vector<std::string> faults(const Holder& holder, const Pieces& copy, const Pieces& canonical);

// `copy` with every piece it marks holding the canonical text.
std::string synced(const Pieces& copy, const Pieces& canonical);
