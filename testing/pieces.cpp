/*
 * Cuts a source text into the named pieces its marker lines announce, and holds the pieces of a
 * copy against those of a canonical text. parse_pieces records each piece as offsets into the
 * source it keeps, so a Piece has meaning only together with the Pieces it came from. With both
 * texts parsed, faults lists where the copy departs from the rules or the canonical wording, and
 * synced returns the copy's text with the canonical wording put in.
 */
#include "pieces.h"

#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include "program_list.h"

namespace {

// What a marker line "// ---- WHAT ----" says, indented or not; empty for any other line.
std::string marker_of(const std::string& line) {
    const std::string open = "// ---- ", close = " ----";
    const std::size_t start = line.find_first_not_of(' ');
    // The size test keeps the opening and closing from sharing characters: "// ---- ----" has 12,
    // fewer than 8 + 5, and the length computed below would wrap around. Anything after the
    // closing dashes, even a space, makes the line an ordinary one.
    if (start == std::string::npos || line.compare(start, open.size(), open) != 0 ||
        line.size() < start + open.size() + close.size() ||
        line.compare(line.size() - close.size(), close.size(), close) != 0)
        return "";
    return line.substr(start + open.size(), line.size() - close.size() - start - open.size());
}

// The pieces that only the programs using them hold.
const std::set<std::string> optional = {"outside",
                                        "words",
                                        "little",
                                        "cpu",
                                        "interface: outside",
                                        "interface: words",
                                        "interface: little",
                                        "interface: cursor",
                                        "interface: cpu"};

// The pieces a part may hold.
const std::set<std::string> standalone = {"interface: cpu", "cpu"};

// The first piece of that name, or null. The pointer lasts only as long as in.pieces is left
// unchanged.
const Piece* find(const Pieces& in, const std::string& name) {
    for (const Piece& piece : in.pieces)
        if (piece.name == name)
            return &piece;
    return nullptr;
}

// The first line where two texts part, counted from 1.
int first_difference(const std::string& a, const std::string& b) {
    // When one text is the start of the other, this gives the line on which the shorter one ends.
    int line = 1;
    for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i)
        line += a[i] == '\n';
    return line;
}

}  // namespace

bool read_pieces(const std::string& path, Pieces& out) {
    // Binary mode keeps line endings as they are, so the comparison and the rebuilt text work on
    // the file's own bytes.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    out = parse_pieces({std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
    return true;
}

Pieces parse_pieces(std::string source) {
    Pieces out;
    out.source = std::move(source);
    Piece* open = nullptr;    // the piece being read, the last in out.pieces
    std::size_t content = 0;  // where its last line that is not blank ends
    int number = 0;
    for (std::size_t at = 0; at < out.source.size();) {
        std::size_t next = out.source.find('\n', at);
        next = next == std::string::npos ? out.source.size() : next + 1;
        // `next` is past the line feed, which is left out of `line`; a last line without one loses
        // nothing. A carriage return stays, so such a line is not empty.
        const std::string line = out.source.substr(at, next - at - (out.source[next - 1] == '\n'));
        ++number;
        const std::string marker = marker_of(line);
        // Any marker closes the open piece, not just a block marker, and text after one that opens
        // no piece belongs to none. The piece ends at `content`, which leaves out the empty lines
        // before the marker.
        if (!marker.empty()) {
            if (open != nullptr)
                open->end = content;
            open = nullptr;
            if (marker.compare(0, 7, "block: ") == 0) {
                // begin and end both start just after the marker line, so a piece with nothing but
                // empty lines has empty text. push_back may move the earlier pieces, which is why
                // `open` is taken again afterwards.
                out.pieces.push_back({marker.substr(7), number, next, next});
                open = &out.pieces.back();
                content = next;
            } else if (marker == "end of block") {
                ++out.runs;
            }
        } else if (open != nullptr && !line.empty()) {
            content = next;
        }
        // Only the first match at the very start of a line counts; main_line is 0 until then.
        if (line.compare(0, 9, "int main(") == 0 && out.main_line == 0)
            out.main_line = number;
        at = next;
    }
    if (open != nullptr)
        open->end = content;
    return out;
}

std::string text_of(const Pieces& of, const Piece& piece) {
    return of.source.substr(piece.begin, piece.end - piece.begin);
}

std::vector<Holder> holders() {
    std::vector<Holder> all;
    for (const ProgramEntry& program : program_list)
        all.push_back({program.name, std::string(program.name) + "/" + program.name + ".cpp"});
    for (const char* part : {"troopprod/SegmentTree.h", "testing/cpu_features.cpp"})
        all.push_back({part, part, false});
    return all;
}

std::vector<std::string> faults(const Holder& holder, const Pieces& copy, const Pieces& canonical) {
    std::vector<std::string> found;
    auto fault = [&](const std::string& what) { found.push_back(holder.name + ": " + what); };
    // The pieces it must hold, in the canonical order.
    std::vector<std::string> expected;
    // A whole program must hold every canonical piece that is not optional, and may hold the
    // optional ones. A part is allowed just the standalone ones. A piece that is held twice,
    // unknown or not allowed therefore makes `held` differ from `expected`.
    for (const Piece& piece : canonical.pieces)
        if (holder.whole ? !optional.count(piece.name) || find(copy, piece.name) != nullptr
                         : standalone.count(piece.name) && find(copy, piece.name) != nullptr)
            expected.push_back(piece.name);
    std::vector<std::string> held;
    for (const Piece& piece : copy.pieces)
        held.push_back(piece.name);
    if (held != expected) {
        std::string names;
        for (const std::string& name : expected)
            names += (names.empty() ? "" : ", ") + name;
        fault("its pieces are not, in this order: " + names);
    }
    for (const char* name : {"outside", "words", "little", "cpu"})
        if ((find(copy, name) != nullptr) !=
            (find(copy, std::string("interface: ") + name) != nullptr))
            fault(std::string("holds one of \"") + name + "\" and \"interface: " + name +
                  "\" without the other");
    // One way only: "interface: cursor" may stand without "words".
    if (find(copy, "words") != nullptr && find(copy, "interface: cursor") == nullptr)
        fault("holds \"words\" without \"interface: cursor\", whose members it calls");
    if (copy.runs != 2)
        fault("the pieces do not stand in two runs, each ended by \"// ---- end of block ----\"");
    const Piece* interface = find(copy, "interface");
    const Piece* report = find(copy, "report");
    // Lines count from 1, so a main_line of 0, when no main was found, fails the first comparison.
    if (holder.whole && (interface == nullptr || report == nullptr ||
                         copy.main_line < interface->line || copy.main_line > report->line))
        fault("`int main(` does not stand between the interface and the definitions");
    for (const Piece& piece : copy.pieces) {
        const Piece* model = find(canonical, piece.name);
        // An unknown name has already been reported through the comparison of `held` with
        // `expected`.
        if (model == nullptr)
            continue;
        const std::string mine = text_of(copy, piece), theirs = text_of(canonical, *model);
        if (mine != theirs) {
            const int line = first_difference(mine, theirs);
            fault("piece \"" + piece.name + "\" differs from block.cpp from line " +
                  std::to_string(piece.line + line) + " on (block.cpp: line " +
                  std::to_string(model->line + line) + ")");
        }
    }
    return found;
}

// Pieces are neither added, removed nor reordered, so faults about those remain in the result. The
// pieces must be in ascending order of offset, as parse_pieces leaves them.
std::string synced(const Pieces& copy, const Pieces& canonical) {
    std::string text;
    std::size_t at = 0;
    for (const Piece& piece : copy.pieces) {
        const Piece* model = find(canonical, piece.name);
        // `at` is not moved, so an unknown piece is copied unchanged with the text around it.
        if (model == nullptr)
            continue;
        // Carries over what lies between pieces: the markers, the empty lines before them and the
        // copy's own code.
        text += copy.source.substr(at, piece.begin - at);
        text += text_of(canonical, *model);
        at = piece.end;
    }
    return text + copy.source.substr(at);
}
