// Feeds the eight programs malformed and odd inputs, one fresh directory per
// run, and checks each run against the bad-input policy: either exit 0, an
// empty standard error and the answer the reference gives, or exit 1, one
// line "PROGRAM: FILE: ..." and nothing false in the output file. Never a
// sanitizer report, a signal or a hang.
//
//   fuzz --program NAME --count N [--seed S]     bounded, deterministic run
//   fuzz --all --seconds S [--jobs J]            long run, every program
//   fuzz --program NAME --replay PATH...         judge saved inputs (files, folders)
//   fuzz --program NAME --corpus DIR --quiet     judge a corpus, if there is one
//   fuzz --all --write-seeds DIR                 the hand-made seeds, as files
//   fuzz --all --write-dictionaries DIR          the vocabularies, as AFL++ dictionaries
//
// --wrapper "COMMAND ARGS" starts every run of a program through COMMAND, for
// example "qemu-x86_64 -cpu qemu64" (the program's path is its last argument).
//
// Input i of a program is a pure function of (seed, program, i), so a run with
// the same seed and count tries the same inputs whatever --jobs is.
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "model.h"
#include "runner.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using model::common_vocabulary;
using model::Model;
using model::models;
using model::Rng;
using model::Verdict;
using Clock = std::chrono::steady_clock;

// Filled once by parse and read-only afterwards. Each Campaign keeps a reference to it, so the one
// object in main has to outlive the campaigns and their worker threads.
struct Options {
    std::vector<std::string> programs;
    long long count = -1;  // inputs per program; -1: until the time is up
    double seconds = 0;    // per program; 0: no time limit
    std::uint64_t seed = 1;
    unsigned jobs = 1;
    double timeout = 20;                 // seconds per run
    runner::Wrapper wrapper;             // the command each run starts the program through
    std::string bin_dir = FUZZ_BIN_DIR;  // or $E2E_PROGRAM_DIR, a cross build's programs
    std::string examples_dir = FUZZ_EXAMPLES_DIR;
    std::string regressions_dir = FUZZ_REGRESSIONS_DIR;
    std::string save_dir = FUZZ_SAVE_DIR;
    std::vector<std::string> replay;  // files and folders
    std::vector<std::string> corpus;  // folders, absent ones taken as empty
    bool quiet = false;               // replay reports failures only
    std::string seeds_dir;
    std::string dictionaries_dir;
    bool minimize = true;
};

// ---- running one program -------------------------------------------------------

// Set by SIGINT or SIGTERM: no new input is started, the summary is printed.
std::atomic<bool> interrupted{false};

// Runs in signal context, so it does nothing but set an atomic flag. Workers look at the flag
// between inputs: a run, or a shrink, that has already begun is finished first.
extern "C" void on_interrupt(int) {
    interrupted = true;
}

using runner::escaped;
using runner::slurp;
using runner::spill;
using Outcome = runner::Result;

// Runs `program` in `dir`: a time limit, writes stop at 64 MiB.
Outcome run_in(const std::string& program, const fs::path& dir, const std::string& output_name,
               double timeout, const runner::Wrapper& wrapper) {
    runner::Limits limits;
    limits.seconds = timeout;
    return runner::run_in(program, dir, output_name, limits, wrapper);
}

// ---- judging one run -------------------------------------------------------------

// A run as a failure report shows it.
std::string shown(const Outcome& o) {
    return runner::describe(o, 400);
}

// A short class of the fault, used to tell faults apart and to keep a shrunk
// input showing the same one; empty when the run is sound.
struct Finding {
    // Serves as the key of Stats::findings and is compared in shrink, so it has to be a fixed
    // word. Anything that varies with the input, such as a signal number or the expected answer,
    // belongs in detail.
    std::string kind;
    std::string detail;
};

// Printable ASCII up to its last byte.
bool printable(const std::string& text) {
    // The last byte is left out because it is the line break that ends a message: for "ab\n" only
    // 'a' and 'b' are tested. An empty text has no last byte to step back over, hence the 0, and
    // counts as printable.
    return std::all_of(text.begin(), text.end() - (text.empty() ? 0 : 1),
                       [](char c) { return c >= ' ' && c <= '~'; });
}

// The first matching test names the fault, so the order matters: a hang or a sanitizer report
// would often break the later rules on status and message too, and would then be filed under a
// less telling kind. An empty Finding means the run is sound.
Finding judge(const Model& m, const Verdict& v, const Outcome& o) {
    if (o.timed_out)
        return {"hang", "no exit within the time limit"};
    // The texts are searched whatever the exit status is, and status 66 is enough without any
    // text.
    if (o.error.find("Sanitizer") != std::string::npos ||
        o.error.find("runtime error:") != std::string::npos || o.status == 66) {
        // Cuts out the summary line without its line break. In "x\nSUMMARY: leak\n" it starts at 2
        // and the break is at 15, so 13 characters are taken. If there is no break, npos minus the
        // start exceeds what is left and substr stops at the end of the text.
        const auto line = o.error.find("SUMMARY:");
        std::string summary = line == std::string::npos
                                  ? std::string("sanitizer report")
                                  : o.error.substr(line, o.error.find('\n', line) - line);
        return {"sanitizer", summary};
    }
    // Follows the shell's convention of 128 plus the signal number: status 139 is reported as
    // signal 11.
    if (o.status > 128)
        return {"signal", "killed by signal " + std::to_string(o.status - 128)};
    if (!o.stdout_text.empty())
        return {"stdout", "wrote to standard output"};
    if (!o.text_line_ends)
        return {"line-end", "a line break of the output file without its CR, on Windows"};
    if (o.status == 0) {
        if (!o.error.empty())
            return {"stderr-on-success", "exit 0 with text on standard error"};
        if (!o.output)
            return {"no-output", "exit 0 without an output file"};
        // The form is tested before the costly case returns, because it needs no answer from the
        // reference. It is all that is checked of an output whose verdict is costly.
        if (!m.form(*o.output))
            return {"form", "the output is not of the form the program writes"};
        if (v.costly)
            return {};  // too costly for the reference to check
        // Has to come before the comparison of outputs: for a rejected input v.output may hold the
        // answers before the bad item, and a program that stopped there with exit 0 would
        // otherwise pass.
        if (v.kind == Verdict::Error)
            return {"accepted-bad-input",
                    "answered an input the reference rejects (" + v.why + ")"};
        if (*o.output != v.output)
            return {"wrong-answer", "the reference answers " + escaped(v.output, 200)};
        return {};
    }
    if (o.status == 1) {
        // For the program fiverow with input tic-tac-toe.in this is "fiverow: tic-tac-toe.in: ".
        // An error text just one byte longer than the prefix holds the line break and no reason,
        // so it is refused as well.
        const std::string prefix = m.name + ": " + m.input + ": ";
        if (!runner::not_refusal(o, prefix).empty() || !printable(o.error) ||
            o.error.size() == prefix.size() + 1)
            return {"message", "exit 1 without one line \"" + prefix +
                                   "...\" of printable ASCII on standard error"};
        // Where the reference gave up (v.costly), only what holds for any error.
        if (!v.costly && v.kind == Verdict::Answer)
            return {"rejected-good-input", "the reference answers " + escaped(v.output, 200)};
        // A missing output file is treated like an empty one; on a refusal both are acceptable for
        // a program that does not answer as it reads.
        const std::string written = o.output.value_or("");
        // Such a program may have written answers before it met the bad item, so its file need not
        // be empty. It must still have the right form and, where the reference could tell, hold
        // exactly the answers before that item.
        if (m.answers_as_it_reads) {
            if (!m.form(written))
                return {"false-output", "the output file is not of the program's form"};
            if (!v.costly && written != v.output) {
                // Tells output that stops too early from output that is wrong. With "a\nb\n"
                // expected, "a\n" or an empty file gives lost-answers, while "c\n" gives
                // false-output; so does a text longer than the expected one, since it cannot equal
                // a prefix of it.
                const bool prefix_of = v.output.compare(0, written.size(), written) == 0;
                return {prefix_of ? "lost-answers" : "false-output",
                        "the answers before the bad item are " + escaped(v.output, 200)};
            }
        } else if (!written.empty()) {
            return {"false-output", "exit 1 with text in the output file"};
        }
        return {};
    }
    // Reached by statuses other than 0, 1, 66 and those above 128, for instance 2: the policy has
    // no meaning for them.
    return {"exit-status", "exit status " + std::to_string(o.status)};
}

// ---- making inputs ------------------------------------------------------------------

std::uint64_t mix(std::uint64_t x) {
    // The SplitMix64 step. Unsigned arithmetic wraps modulo 2^64 and each operation can be undone,
    // so different arguments give different results, and neighbouring ones such as index 7 and 8
    // end up far apart.
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Folds the name in byte by byte, exclusive or first and then a multiplication that wraps modulo
// 2^64. The cast keeps a byte above 127 from being sign-extended into the upper bits. A change to
// either constant changes the random inputs that a given seed stands for.
std::uint64_t name_hash(const std::string& s) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const char c : s)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return h;
}

// Uniform over 0..n-1. For n = 0 it returns 0 without drawing, which is not a valid index into an
// empty container, so callers that index must rule out emptiness first.
std::size_t below(Rng& rng, std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
}

// The result has at least one whitespace byte, so a token put after it stays apart from the one
// before. The table is built once and only read, which lets worker threads share it.
std::string random_space(Rng& rng) {
    static const std::vector<std::string> spaces = {" ",  "\n", "\t", "\r\n",        "\f",
                                                    "\v", "\r", "  ", " \n\t\v\f\r "};
    return spaces[below(rng, spaces.size())];
}

// Accepts one optional sign and then 1 to 12 digits: "+7" passes; "", "-", "+-3" and a number of
// 13 digits do not. The limit serves scaled: its largest result comes from 999999999999 * 1000 +
// 7, far below the 64-bit maximum, and std::stoll cannot fail on such a token.
bool integer_token(const std::string& t) {
    std::size_t p = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    if (p >= t.size())
        return false;
    for (std::size_t i = p; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9')
            return false;
    return t.size() - p <= 12;  // small enough to scale without overflow
}

// One of 14 equally likely changes to v, the default being the fourteenth. They aim at counts that
// no longer match the data after them, at signs and zero, and at the edges of 32 bits.
std::string scaled(Rng& rng, long long v) {
    switch (below(rng, 14)) {
        case 0:
            return std::to_string(v * 2);
        case 1:
            return std::to_string(v * 10);
        case 2:
            return std::to_string(v * 1000 + 7);
        case 3:
            return std::to_string(v / 2);
        case 4:
            return std::to_string(v - 1);
        case 5:
            return std::to_string(v + 1);
        case 6:
            return std::to_string(-v);
        case 7:
            return "0";
        case 8:
            return "2147483647";
        case 9:
            return "-2147483648";
        // Adds 2^32, so a reader that keeps only the low 32 bits would see the old value: 5
        // becomes 4294967301, whose low half is 5 again. A program has to notice the overflow to
        // reject it.
        case 10:
            return std::to_string(v + 4294967296LL);
        case 11:
            return std::to_string(v + 100);
        // For a negative v this yields two signs, such as "+-5", which is a malformed number
        // rather than a scaled one.
        case 12:
            return "+" + std::to_string(v);
        // Adds 0 to 4, so one time in five the value stays as it was, though a leading '+' or
        // leading zeros are lost on the way through the number.
        default:
            return std::to_string(v + static_cast<long long>(below(rng, 5)));
    }
}

// Builds the inputs of one program. After construction nothing in it changes and the random
// generator is local to make, so many workers can call make on one Maker without a lock.
class Maker {
  public:
    Maker(const Model& m, std::vector<std::string> seeds) : m_(m), seeds_(std::move(seeds)) {
        // Both vocabularies go into one list that pick draws from evenly, so a token present in
        // both comes up twice as often.
        vocab_ = common_vocabulary();
        vocab_.insert(vocab_.end(), m.vocabulary.begin(), m.vocabulary.end());
        // Every seed and every cut of a short one.
        for (const auto& s : seeds_) {
            fixed_.push_back(s);
            // A seed of n bytes, n up to 300, adds n + 1 entries: itself and its prefixes of
            // length 0 to n - 1, the empty input among them. Longer seeds add only themselves,
            // which keeps the list short enough to be walked through.
            if (s.size() <= 300) {
                for (std::size_t cut = 0; cut < s.size(); ++cut)
                    fixed_.push_back(s.substr(0, cut));
            }
        }
    }

    std::size_t fixed_count() const { return fixed_.size(); }

    // The result depends on the seed, the program and the index alone, not on the calling thread
    // or on earlier calls. Index 4 gives fixed_[2] under every seed; once index / 2 is past the
    // list, even indexes give random inputs like the odd ones.
    std::string make(std::uint64_t seed, std::uint64_t index) const {
        // Even indexes walk through the fixed inputs first, so that a short
        // run tries both those and random ones.
        if (index % 2 == 0 && index / 2 < fixed_.size())
            return fixed_[index / 2];
        // The nested mixing keeps the three parts from cancelling out. With plain exclusive or,
        // seed 1 with index 2 and seed 2 with index 1 would start the same generator, as 1 ^ 2
        // equals 2 ^ 1.
        Rng rng(mix(seed ^ mix(name_hash(m_.name) ^ mix(index))));
        std::string s;
        // Of ten draws, 0 to 3 take a generated case, 4 takes loose vocabulary tokens and 5 to 9
        // take a seed. An added, dropped or reordered draw here or in mutate changes the inputs
        // that a known seed and index stand for, so a reported label would no longer lead back to
        // its input.
        const std::size_t choice = below(rng, 10);
        if (choice < 4) {
            s = m_.generate(rng);
            if (below(rng, 4) == 0)
                return s;  // a valid case as it is
        } else if (choice < 5) {
            // Random tokens from the vocabulary.
            const std::size_t n = 1 + below(rng, 12);
            for (std::size_t i = 0; i < n; ++i)
                s += random_space(rng) + pick(rng, vocab_);
        } else {
            // Needs at least one seed: with none, below returns 0 and the index would be out of
            // range.
            s = seeds_[below(rng, seeds_.size())];
        }
        const std::size_t rounds = 1 + below(rng, 4);
        for (std::size_t r = 0; r < rounds; ++r) {
            // Inputs stay below 1.25 MiB, so that a run costs milliseconds.
            std::string t = mutate(rng, s);
            // 5 << 18 is 1310720 bytes. A mutation that grew past it is thrown away and the next
            // round starts again from the last s that was kept.
            if (t.size() <= (5u << 18))
                s = std::move(t);
        }
        return s;
    }

  private:
    template <class T>
    const T& pick(Rng& rng, const std::vector<T>& v) const {
        // The list must not be empty, since below answers 0 for a size of 0.
        return v[below(rng, v.size())];
    }

    // Makes one random change to s. Tokens holds the text as words and the gaps around them:
    // gaps[i] stands before tokens[i], and one more gap follows the last token, so "5 1" has the
    // gaps "", " " and "". Edits must keep that count for text() to join them. A case that cannot
    // apply breaks out of the switch and ends in the last line, which appends a token instead.
    std::string mutate(Rng& rng, const std::string& s) const {
        model::Tokens p(s);
        const std::size_t nt = p.tokens.size();
        switch (below(rng, 18)) {
            case 0:  // truncate
                // The length kept is 0 to s.size(), so the result may be empty or the whole of s.
                return s.substr(0, below(rng, s.size() + 1));
            case 1:  // replace a token
                if (nt == 0)
                    break;
                p.tokens[below(rng, nt)] = pick(rng, vocab_);
                return p.text();
            case 2: {  // insert a token
                // Position nt is allowed and means after the last token.
                const std::size_t at = below(rng, nt + 1);
                p.tokens.insert(p.tokens.begin() + static_cast<std::ptrdiff_t>(at),
                                pick(rng, vocab_));
                // The new token takes over the gap at its position, and the new gap goes behind
                // it. Inserting X at 1 into "5 1" gives the tokens 5, X, 1 and the gaps "", " ",
                // the new one and "".
                p.gaps.insert(p.gaps.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                              random_space(rng));
                // The gap taken over can be empty at either end of the text. Appending to "5 1"
                // finds gaps[2] empty, and without the blank the new token would fuse with the 1.
                if (p.gaps[at].empty())
                    p.gaps[at] = " ";
                return p.text();
            }
            case 3:  // delete a token
                if (nt == 0)
                    break;
                {
                    const std::size_t at = below(rng, nt);
                    p.tokens.erase(p.tokens.begin() + static_cast<std::ptrdiff_t>(at));
                    // The gap behind the deleted token goes and the one before it stays, so the
                    // neighbours remain separate: "5 1 x" without its middle token is "5 x", not
                    // "5x".
                    p.gaps.erase(p.gaps.begin() + static_cast<std::ptrdiff_t>(at) + 1);
                }
                return p.text();
            case 4: {  // splice a token of this or another seed
                if (nt == 0)
                    break;
                model::Tokens other(seeds_[below(rng, seeds_.size())]);
                if (other.tokens.empty())
                    break;
                p.tokens[below(rng, nt)] = pick(rng, other.tokens);
                return p.text();
            }
            case 5:
            case 6: {  // scale a count or a value
                // Positions of the tokens that scaled can work on; the others, such as words and
                // very long numbers, are passed over.
                std::vector<std::size_t> ints;
                for (std::size_t i = 0; i < nt; ++i)
                    if (integer_token(p.tokens[i]))
                        ints.push_back(i);
                if (ints.empty())
                    break;
                const std::size_t at = ints[below(rng, ints.size())];
                // The first integer is usually a count: favour it.
                const std::size_t i = below(rng, 3) == 0 ? ints[0] : at;
                // The token at i has passed integer_token, which is what keeps std::stoll from
                // throwing here. With four integers, the first is chosen with probability 1/3 +
                // 2/3 * 1/4, that is one half.
                p.tokens[i] = scaled(rng, std::stoll(p.tokens[i]));
                return p.text();
            }
            case 7: {  // a non-digit inside a number
                if (nt == 0)
                    break;
                std::string& t = p.tokens[below(rng, nt)];
                // The NUL byte is added as a string of its own with an explicit count, because a
                // string built from a bare literal ends at the first NUL.
                static const std::string odd =
                    std::string("x.-+:e\xff\x80", 8) + std::string(1, '\0');
                // The position runs from 0 to t.size(), so the byte may also land in front of the
                // token or right behind it.
                t.insert(below(rng, t.size() + 1), 1, odd[below(rng, odd.size())]);
                return p.text();
            }
            case 8: {  // change or drop the whitespace between tokens
                // One time in three the gap is emptied, which joins its neighbours: "5 1" becomes
                // "51". The first and the last gap can be chosen too, which changes only the
                // whitespace at the ends of the text.
                const std::size_t at = below(rng, p.gaps.size());
                p.gaps[at] = below(rng, 3) == 0 ? std::string() : random_space(rng);
                return p.text();
            }
            case 9: {  // a sign in front of a token
                if (nt == 0)
                    break;
                static const std::vector<std::string> signs = {"+", "-", "+-", "--", "++", "-+"};
                std::string& t = p.tokens[below(rng, nt)];
                t = pick(rng, signs) + t;
                return p.text();
            }
            case 10: {  // overwrite a byte
                if (s.empty())
                    break;
                std::string t = s;
                // The explicit length is required: the literal starts with a NUL byte, and without
                // a length the string would be empty.
                static const std::string bytes = std::string("\0\x80\xff:\r\t\f\v 9-+", 13);
                t[below(rng, t.size())] = below(rng, 2) ? bytes[below(rng, bytes.size())]
                                                        : static_cast<char>(below(rng, 256));
                return t;
            }
            case 11:
            case 12: {  // repeat or drop lines
                // Each piece keeps its line break, so joining the pieces restores s exactly.
                // "a\nb\n" splits into "a\n", "b\n" and a last empty piece; even an empty s gives
                // one piece, so there is a line to choose in every case.
                std::vector<std::string> lines;
                std::size_t from = 0;
                while (from <= s.size()) {
                    const std::size_t nl = s.find('\n', from);
                    if (nl == std::string::npos) {
                        lines.push_back(s.substr(from));
                        break;
                    }
                    lines.push_back(s.substr(from, nl - from + 1));
                    from = nl + 1;
                }
                const std::size_t at = below(rng, lines.size());
                if (below(rng, 2)) {
                    // One time in three 1 to 200 extra copies are made, otherwise 1 to 3: the
                    // small numbers put a count off by a little, the large ones by far.
                    const std::size_t times =
                        below(rng, 3) == 0 ? 1 + below(rng, 200) : 1 + below(rng, 3);
                    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), times, lines[at]);
                } else {
                    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
                }
                std::string t;
                for (const auto& l : lines)
                    t += l;
                return t;
            }
            case 13: {  // a very long token
                // Built once, as each entry is about 100000 bytes long. The two with leading zeros
                // have the small values 1 and 2, so they tell a reader that limits the number of
                // digits from one that limits the value.
                static const std::vector<std::string> longs = {
                    std::string(100000, '9'), std::string(100000, 'q'),
                    std::string(99999, '0') + "1", "+" + std::string(99999, '0') + "2",
                    std::string(100000, '\xff')};
                const std::string& l = pick(rng, longs);
                if (nt > 0 && below(rng, 2)) {
                    p.tokens[below(rng, nt)] = l;
                    return p.text();
                }
                return s + random_space(rng) + l;
            }
            case 14:  // something after the end
                return s + random_space(rng) + pick(rng, vocab_) + (below(rng, 2) ? "\n" : "");
            case 15: {  // replace a whitespace run with a NUL or a high byte
                if (p.gaps.size() < 2)
                    break;
                static const std::vector<std::string> glue = {std::string(1, '\0'), "\x80", "\xff",
                                                              ":"};
                // Gap 0 is left out because it stands before the first token. Between two tokens
                // the byte fuses them into one word, as in "5:1" from "5 1"; in the last gap it
                // sticks to the end of the final token.
                p.gaps[1 + below(rng, p.gaps.size() - 1)] = pick(rng, glue);
                return p.text();
            }
            case 16:
            case 17: {
                // Whitespace in front of a token so that it starts a few bytes
                // before or after a block boundary of a streaming reader;
                // sometimes the input then ends right at the boundary.
                if (nt == 0)
                    break;
                static const std::vector<std::size_t> blocks = {
                    4096, 8192, 16384, 32768, 65536, 131072, 262144, 524288, 1048576};
                const std::size_t block = blocks[below(rng, blocks.size())];
                // Becomes the offset at which token `which` starts: the lengths of all gaps and
                // tokens before it, then its own gap.
                std::size_t at = 0;
                const std::size_t which = below(rng, nt);
                for (std::size_t i = 0; i < which; ++i)
                    at += p.gaps[i].size() + p.tokens[i].size();
                at += p.gaps[which].size();
                // Lies from 3 bytes before the block's end to 3 bytes after it. For a block of
                // 4096 that is 4093 to 4099, and a token starting at 2 needs 4091 more bytes of
                // whitespace to begin at 4093. Whitespace can only push a token back, so one that
                // already starts at the target or later is left alone.
                const std::size_t target = block - 3 + below(rng, 7);
                if (at >= target)
                    break;
                p.gaps[which] += std::string(target - at, below(rng, 2) ? ' ' : '\n');
                std::string t = p.text();
                // Sets the length to one byte less than the block, the block, or one byte more.
                // Where the text is shorter than that, resize fills it up with NUL bytes instead
                // of cutting.
                if (below(rng, 4) == 0)
                    t.resize(block - 1 + below(rng, 3));
                return t;
            }
        }
        // Also the fallback of every case above that broke off, so an empty text or one without
        // integers still yields a changed input.
        return s + random_space(rng) + pick(rng, vocab_);
    }

    const Model& m_;
    std::vector<std::string> seeds_;
    std::vector<std::string> vocab_;
    std::vector<std::string> fixed_;
};

// ---- one program's campaign ----------------------------------------------------------

struct Stats {
    // Atomic, so that workers count without taking the lock. Each tried input is also counted as
    // answered or as rejected; rejected means any status but 0, so crashes fall under it too.
    // Skipped inputs were not run and are not among the tried.
    std::atomic<long long> tried{0}, answered{0}, rejected{0}, skipped{0};
    // Guards findings and saved while workers run. The summary and the final verdict read findings
    // without it, which is sound only because they come after the workers have been joined.
    std::mutex lock;
    std::map<std::string, long long> findings;  // kind -> count
    long long saved = 0;
    bool stop = false;
};

std::mutex print_lock;

// Callers hand over a finished text in one call, so that a report of several lines is not mixed
// with those of other workers.
void say(const std::string& text) {
    std::lock_guard<std::mutex> guard(print_lock);
    std::cout << text << std::flush;
}

// Everything for one program: its inputs, its runs and its tallies. For each index, fuzz makes an
// input and check has it judged, then saves and shrinks it if it is faulty. It refers to the model
// and the options without owning them, and its mutex and atomics mean it can be neither copied nor
// moved.
class Campaign {
  public:
    Campaign(const Model& m, const Options& opt) : m_(m), opt_(opt), maker_(m, load_seeds(m, opt)) {
        program_ = runner::program_in(opt.bin_dir, m.name);
    }

    const Model& model() const { return m_; }
    Stats& stats() { return stats_; }

    // Each call works in a directory of its own, so workers can run the same program side by side
    // without meeting each other's input and output files.
    Outcome run(const std::string& input) const {
        runner::ScratchDir dir("fuzz");
        spill(dir.path() / m_.input, input);
        return run_in(program_, dir.path(), m_.output, opt_.timeout, opt_.wrapper);
    }

    // The runs made once: the four ways the files can fail (runner::file_failures), then
    // every saved regression input.
    bool special_cases() {
        bool ok = true;
        // Without the program every run would fail in the same way, so this is reported once and
        // nothing else is tried.
        if (!fs::exists(program_)) {
            report_plain("cannot run " + program_ + ": no such file");
            return false;
        }
        runner::Limits limits;
        limits.seconds = opt_.timeout;
        // The model's first seed is the input used for these runs, so a model must have at least
        // one. An empty fault means the program behaved as required.
        for (const runner::FileFailure& failure : runner::file_failures(
                 program_, m_.input, m_.output, m_.seeds.front(), limits, opt_.wrapper)) {
            if (!failure.fault.empty()) {
                report_plain(failure.what + ": " + failure.fault);
                ok = false;
            }
        }
        const fs::path regressions = fs::path(opt_.regressions_dir) / m_.name;
        if (fs::is_directory(regressions)) {
            std::vector<fs::path> files;
            for (const auto& e : fs::directory_iterator(regressions))
                if (e.is_regular_file())
                    files.push_back(e.path());
            // Directory iteration has no fixed order; sorting makes the runs and their reports
            // come in the same order each time.
            std::sort(files.begin(), files.end());
            // check stands on the left of && so that it is called for every file. With ok first,
            // the files after the first failure would be skipped.
            for (const auto& f : files)
                ok = check(slurp(f), "regression " + f.filename().string()) && ok;
        }
        return ok;
    }

    // Judges one input; on a fault reports it, shrinks it and saves both.
    bool check(const std::string& input, const std::string& label) {
        // The reference goes first because it alone can tell that an input is too costly. Such an
        // input is counted as skipped and passes without the program being started.
        const Verdict v = m_.reference(input);
        if (v.costly) {
            ++stats_.skipped;
            return true;
        }
        const Outcome o = run(input);
        ++stats_.tried;
        ++(o.status == 0 ? stats_.answered : stats_.rejected);
        const Finding f = judge(m_, v, o);
        if (f.kind.empty())
            return true;
        bool fresh = false;
        {
            std::lock_guard<std::mutex> guard(stats_.lock);
            // The count before the increment is compared, so the first three runs of a kind, with
            // counts 0, 1 and 2, are reported in full. Later ones are only counted.
            fresh = stats_.findings[f.kind]++ < 3;
            if (fresh)
                ++stats_.saved;
            long long faulty = 0;
            for (const auto& [kind, n] : stats_.findings)
                faulty += n;
            // Ends the campaign once 12 inputs are saved or 100 runs were faulty. At three saved
            // per kind, the first limit takes at least four kinds of fault; the second stops a
            // program that fails in one way over and over.
            if (stats_.saved >= 12 || faulty >= 100)
                stats_.stop = true;
        }
        if (!fresh)
            return false;
        // Saved before shrinking starts, so the full input is on disk even if the run is ended
        // meanwhile. From here on the lock is free, and the other workers go on while this one
        // shrinks.
        const std::string base = save(input, label);
        std::ostringstream os;
        os << "FAIL " << m_.name << " (" << label << "): " << f.kind << ": " << f.detail << "\n"
           << "  input  " << escaped(input, 400) << "\n"
           << "  got    " << shown(o) << "\n"
           << "  saved  " << base << ".in\n";
        if (opt_.minimize && input.size() > 1) {
            const std::string small = shrink(input, f.kind);
            // If no cut kept the fault, for example because it does not occur on every run, the
            // input comes back at its old length and no second file is written.
            if (small.size() < input.size()) {
                spill(base + ".min.in", small);
                os << "  shrunk " << escaped(small, 400) << " -> " << shown(run(small)) << "\n"
                   << "  saved  " << base << ".min.in\n";
            }
        }
        say(os.str());
        return false;
    }

    void fuzz(std::uint64_t index) {
        // The label names the index and the seed, which are all that make needs to build the same
        // input again.
        check(maker_.make(opt_.seed, index),
              "input " + std::to_string(index) + ", seed " + std::to_string(opt_.seed));
    }

    std::size_t fixed_count() const { return maker_.fixed_count(); }

  private:
    // Static because the constructor calls it while the members are still being set up. The
    // example file, if there is one, goes before the model's own seeds and so is first among the
    // fixed inputs.
    static std::vector<std::string> load_seeds(const Model& m, const Options& opt) {
        std::vector<std::string> seeds;
        const fs::path example = fs::path(opt.examples_dir) / m.name / m.input;
        if (fs::is_regular_file(example))
            seeds.push_back(slurp(example));
        seeds.insert(seeds.end(), m.seeds.begin(), m.seeds.end());
        return seeds;
    }

    void report_plain(const std::string& what) {
        {
            std::lock_guard<std::mutex> guard(stats_.lock);
            // Entered under a kind of its own, so that these faults show in the summary, make the
            // exit status 1 and count towards the limit of 100 faulty runs.
            ++stats_.findings["special"];
        }
        say("FAIL " + m_.name + ": " + what + "\n");
    }

    std::string save(const std::string& input, const std::string& label) {
        fs::create_directories(opt_.save_dir);
        std::string tag;
        // Turns the label into part of a file name: "input 7, seed 1" gives "input-7--seed-1".
        // Labels that differ only in such characters would share a name. The cast is needed
        // because std::isalnum is undefined for negative values, which a plain char can hold.
        for (char c : label)
            tag += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
        const std::string base = (fs::path(opt_.save_dir) / (m_.name + "-" + tag)).string();
        spill(base + ".in", input);
        return base;
    }

    // Cuts chunks out of the input while the same kind of fault remains.
    std::string shrink(std::string input, const std::string& kind) {
        // Shrinking ends after 60 seconds or 600 candidates, whichever comes first, and returns
        // the shortest input found by then. The time is checked between runs, so the last one may
        // go past it.
        const auto until = Clock::now() + std::chrono::seconds(60);
        int runs = 0;
        // Only the kind is compared, so the detail may change on the way, such as the expected
        // answer. A candidate too costly for the reference is refused without a run, since its
        // verdict could not be compared.
        auto same = [&](const std::string& candidate) {
            ++runs;
            const Verdict v = m_.reference(candidate);
            return !v.costly && judge(m_, v, run(candidate)).kind == kind;
        };
        // Tries large cuts first and halves them down to single bytes: 10 bytes are cut by 5, then
        // 2, then 1. Each size is repeated until a whole pass removes nothing, because one cut can
        // make another possible.
        for (std::size_t chunk = std::max<std::size_t>(1, input.size() / 2); chunk >= 1;
             chunk /= 2) {
            bool progress = true;
            while (progress && runs < 600 && Clock::now() < until) {
                progress = false;
                // After a successful cut the position stays, since the following bytes have moved
                // up into it; only a failed cut moves on. At the end of the input, erase takes
                // what is left when that is less than a chunk.
                for (std::size_t at = 0; at < input.size() && runs < 600 && Clock::now() < until;) {
                    std::string candidate = input;
                    candidate.erase(at, chunk);
                    if (same(candidate)) {
                        input = std::move(candidate);
                        progress = true;
                    } else {
                        at += chunk;
                    }
                }
            }
            if (chunk == 1)
                break;
        }
        return input;
    }

    const Model& m_;
    const Options& opt_;
    Maker maker_;
    std::string program_;
    Stats stats_;
};

// Fuzzes one program with `workers` processes at a time until the count or
// the time is used up.
void campaign(Campaign& c, const Options& opt, unsigned workers) {
    // Taken before the special cases, so the time they need counts towards the limit in seconds.
    const auto start = Clock::now();
    // A failed special case does not end the campaign; only a missing program does, as the next
    // line checks.
    const bool special_ok = c.special_cases();
    if (!special_ok && !fs::exists(runner::program_in(opt.bin_dir, c.model().name)))
        return;
    // Hands each index to exactly one worker. Since an input depends on its index and not on the
    // worker, the number of threads changes the order of the runs but not the inputs tried under a
    // count.
    std::atomic<std::uint64_t> next{0};
    auto work = [&] {
        for (;;) {
            if (c.stats().stop || interrupted)
                return;
            // Looked at only before a new input, so a run or a shrink already under way can end
            // after the limit.
            if (opt.seconds > 0 &&
                Clock::now() - start > std::chrono::duration<double>(opt.seconds))
                return;
            const std::uint64_t i = next++;
            // The index is taken before it is compared, so each worker may draw one past the end
            // and drop it. With a count of 100 the inputs are 0 to 99.
            if (opt.count >= 0 && i >= static_cast<std::uint64_t>(opt.count))
                return;
            c.fuzz(i);
        }
    };
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back(work);
    for (auto& t : pool)
        t.join();
}

// To be called when the workers of c have been joined, as it goes through findings without the
// lock. The seconds are cut to whole ones: 12.9 shows as 12.
std::string summary(Campaign& c, double seconds) {
    Stats& s = c.stats();
    std::ostringstream os;
    long long faults = 0;
    for (const auto& [kind, n] : s.findings)
        faults += n;
    os << c.model().name << ": " << s.tried << " inputs in " << static_cast<long long>(seconds)
       << " s (" << s.answered << " answered, " << s.rejected << " rejected";
    if (s.skipped > 0)
        os << "; " << s.skipped << " too costly to run were skipped";
    os << "), ";
    if (faults == 0) {
        os << "no faults";
    } else {
        os << faults << " faulty runs:";
        for (const auto& [kind, n] : s.findings)
            os << " " << kind << " " << n;
    }
    return os.str();
}

bool replaying(const Options& opt) {
    return !opt.replay.empty() || !opt.corpus.empty();
}

// Status 2 keeps a wrong command line apart from status 1, which stands for faults found. As it
// does not return, parse can go on after a check as if the condition held.
[[noreturn]] void usage(const std::string& why) {
    std::cerr
        << "fuzz: " << why << "\n"
        << "usage: fuzz (--all | --program NAME...) [--count N] [--seconds S] [--seed S]\n"
        << "            [--jobs J] [--timeout S] [--wrapper CMD] [--bin DIR] [--examples DIR]\n"
        << "            [--save DIR] [--no-minimize]\n"
        << "       fuzz --program NAME (--replay PATH... | --corpus DIR) [--quiet] [--jobs J]\n"
        << "            [--timeout S] [--wrapper CMD]\n"
        << "       fuzz (--all | --program NAME...) --write-seeds DIR\n"
        << "       fuzz (--all | --program NAME...) --write-dictionaries DIR\n";
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options opt;
    // Read before the arguments, so that --bin overrides it. An empty variable counts as unset.
    if (const char* dir = std::getenv("E2E_PROGRAM_DIR"); dir != nullptr && *dir != '\0')
        opt.bin_dir = dir;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i on to the value, so the loop does not take it for an option. It must be called
        // once per option for that reason.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                usage(a + " needs a value");
            return argv[++i];
        };
        if (a == "--all") {
            for (const auto& m : models())
                opt.programs.push_back(m.name);
        } else if (a == "--program") {
            opt.programs.push_back(value());
        } else if (a == "--count") {
            opt.count = std::stoll(value());
        } else if (a == "--seconds") {
            opt.seconds = std::stod(value());
        } else if (a == "--seed") {
            opt.seed = std::stoull(value());
        } else if (a == "--jobs") {
            // Zero and negative numbers become 1: run_all divides by a number derived from this,
            // and without a job no input would be tried.
            opt.jobs = static_cast<unsigned>(std::max(1, std::stoi(value())));
        } else if (a == "--timeout") {
            opt.timeout = std::stod(value());
        } else if (a == "--wrapper") {
            opt.wrapper = runner::wrapper_from(value());
        } else if (a == "--bin") {
            opt.bin_dir = value();
        } else if (a == "--examples") {
            opt.examples_dir = value();
        } else if (a == "--regressions") {
            opt.regressions_dir = value();
        } else if (a == "--save") {
            opt.save_dir = value();
        } else if (a == "--no-minimize") {
            opt.minimize = false;
        } else if (a == "--replay") {
            // Takes arguments up to the next one that starts with "--"; rfind with position 0
            // tests the start only. A file whose name starts with two dashes has to be given with
            // a path in front, such as "./--x".
            while (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0)
                opt.replay.push_back(argv[++i]);
        } else if (a == "--corpus") {
            opt.corpus.push_back(value());
        } else if (a == "--quiet") {
            opt.quiet = true;
        } else if (a == "--write-seeds") {
            opt.seeds_dir = value();
        } else if (a == "--write-dictionaries") {
            opt.dictionaries_dir = value();
        } else {
            usage("unknown argument " + a);
        }
    }
    if (opt.programs.empty())
        usage("name a program or --all");
    // Unknown names are turned into a usage message here, before anything is run or written.
    for (const auto& p : opt.programs) {
        try {
            model::of(p);
        } catch (const std::logic_error&) {
            usage("no program " + p);
        }
    }
    // replay looks only at the first program, so a second name would be ignored in silence.
    if (replaying(opt) && opt.programs.size() != 1)
        usage("replay judges the inputs of one program");
    if (!replaying(opt) && opt.seeds_dir.empty() && opt.dictionaries_dir.empty() && opt.count < 0 &&
        opt.seconds <= 0)
        usage("give --count or --seconds");
    return opt;
}

// Every file named, and every file in a folder named, in name order.
std::vector<fs::path> replay_files(const Options& opt) {
    std::vector<fs::path> files;
    // Takes the regular files directly in the folder and does not descend into subfolders. Sorting
    // is done per folder, so the folders keep the order in which they were given.
    auto add_folder = [&](const fs::path& dir) {
        std::vector<fs::path> inside;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file())
                inside.push_back(e.path());
        std::sort(inside.begin(), inside.end());
        files.insert(files.end(), inside.begin(), inside.end());
    };
    for (const auto& p : opt.replay) {
        if (fs::is_directory(p))
            add_folder(p);
        else if (fs::is_regular_file(p))
            files.push_back(p);
        else
            throw std::runtime_error("no input file " + p);
    }
    for (const auto& dir : opt.corpus)
        if (fs::is_directory(dir))
            add_folder(dir);
    return files;
}

int replay(const Options& opt) {
    const Model& m = model::of(opt.programs.front());
    // Serves only for its run method; being const, it cannot count or save anything. Unlike check,
    // replay also runs the inputs that are too costly for the reference and judges what can be
    // judged without it.
    const Campaign c(m, opt);
    const std::vector<fs::path> files = replay_files(opt);
    // One slot per file. Each worker writes only the slot of the index it drew, so no lock is
    // needed, and the reports are printed in file order whichever run ended first.
    std::vector<std::string> reports(files.size());
    std::atomic<std::size_t> next{0}, bad{0}, unchecked{0};
    auto work = [&] {
        for (std::size_t i; !interrupted && (i = next++) < files.size();) {
            const std::string input = slurp(files[i]);
            const Verdict v = m.reference(input);
            const Outcome o = c.run(input);
            const Finding f = judge(m, v, o);
            unchecked += v.costly;
            const std::string name = files[i].string();
            if (!f.kind.empty()) {
                ++bad;
                reports[i] = name + ": FAIL " + f.kind + ": " + f.detail + "\n  input  " +
                             escaped(input, 400) + "\n  got    " + shown(o) + "\n";
            } else if (!opt.quiet) {
                reports[i] = name + ": ok" + (v.costly ? " (too costly to check the answer)" : "") +
                             "\n  " + shown(o) + "\n";
            }
        }
    };
    std::vector<std::thread> pool;
    // No more threads than files, and none for an empty corpus, which then passes with 0 inputs
    // judged.
    for (unsigned w = 0; w < std::min<std::size_t>(opt.jobs, files.size()); ++w)
        pool.emplace_back(work);
    for (auto& t : pool)
        t.join();
    for (const auto& r : reports)
        std::cout << r;
    std::cout << m.name << ": " << files.size() << " inputs judged, " << bad << " failed";
    if (unchecked > 0)
        std::cout << " (" << unchecked << " too costly for the reference: run, answer not checked)";
    std::cout << "\n";
    if (interrupted) {
        std::cout << "interrupted\n";
        // 128 plus 2, the number of SIGINT, as shells report it. SIGTERM sets the same flag and so
        // ends with the same status.
        return 130;
    }
    return bad ? 1 : 0;
}

// Writes each program's hand-made seeds as DIR/NAME/model-N.in.
int write_seeds(const Options& opt) {
    for (const auto& p : opt.programs) {
        const Model& m = model::of(p);
        const fs::path dir = fs::path(opt.seeds_dir) / m.name;
        fs::create_directories(dir);
        // Numbered from 1, so m.seeds[0] becomes model-1.in. The example file that campaigns also
        // use as a seed is not written.
        for (std::size_t i = 0; i < m.seeds.size(); ++i)
            spill(dir / ("model-" + std::to_string(i + 1) + ".in"), m.seeds[i]);
    }
    return 0;
}

// The longest token that AFL++ takes from a dictionary.
constexpr std::size_t longest_dictionary_token = 128;

// Writes each program's dictionary for AFL++ as DIR/NAME.dict: its vocabulary and the common one,
// each token a line token_N="...", with \\, \" and \xHH for a byte that is not printable ASCII.
int write_dictionaries(const Options& opt) {
    fs::create_directories(opt.dictionaries_dir);
    for (const auto& p : opt.programs) {
        const Model& m = model::of(p);
        std::vector<std::string> tokens = m.vocabulary;
        tokens.insert(tokens.end(), common_vocabulary().begin(), common_vocabulary().end());
        std::string text = "# " + m.name + ": its model's vocabulary and the common one.\n";
        // Both the list of tokens already seen and the source of the numbers: a token that is
        // skipped uses none, so token_1, token_2 and so on have no holes.
        std::vector<std::string> written;
        for (const std::string& token : tokens) {
            if (token.empty() || token.size() > longest_dictionary_token ||
                std::find(written.begin(), written.end(), token) != written.end())
                continue;
            written.push_back(token);
            text += "token_" + std::to_string(written.size()) + "=\"";
            for (const char c : token) {
                if (c == '"' || c == '\\') {
                    text += '\\';
                    text += c;
                } else if (c >= ' ' && c <= '~') {
                    text += c;
                } else {
                    static const char hex[] = "0123456789abcdef";
                    // Unsigned, so that the shift gives an index of 0 to 15; a negative char would
                    // index outside hex. Byte 10 becomes \x0a and byte 255 becomes \xff.
                    const auto byte = static_cast<unsigned char>(c);
                    text += "\\x";
                    text += hex[byte >> 4];
                    text += hex[byte & 15];
                }
            }
            text += "\"\n";
        }
        spill(fs::path(opt.dictionaries_dir) / (m.name + ".dict"), text);
    }
    return 0;
}

int run_all(const Options& opt) {
    // Held through pointers because a Campaign cannot be moved, which a growing vector would
    // require of its elements.
    std::vector<std::unique_ptr<Campaign>> campaigns;
    for (const auto& p : opt.programs)
        campaigns.push_back(std::make_unique<Campaign>(model::of(p), opt));
    // With fewer programs than jobs each program gets several workers;
    // otherwise the programs take turns, `jobs` of them at a time.
    const unsigned per = std::max(1u, opt.jobs / static_cast<unsigned>(campaigns.size()));
    // With 16 jobs and 8 programs each program gets 2 workers and all 8 run at once. With 4 jobs
    // and 8 programs the division gives 0, raised to 1 worker, and 4 programs run at a time.
    const unsigned at_once = std::max(1u, opt.jobs / per);
    std::atomic<std::size_t> next{0};
    // Each lane writes only the entries of the campaigns it drew, so this needs no lock. A
    // campaign not started before an interrupt keeps 0.
    std::vector<double> took(campaigns.size());
    auto lane = [&] {
        for (std::size_t i; !interrupted && (i = next++) < campaigns.size();) {
            const auto start = Clock::now();
            campaign(*campaigns[i], opt, per);
            took[i] = std::chrono::duration<double>(Clock::now() - start).count();
            say(summary(*campaigns[i], took[i]) + "\n");
        }
    };
    std::vector<std::thread> lanes;
    for (unsigned l = 0; l < std::min<std::size_t>(at_once, campaigns.size()); ++l)
        lanes.emplace_back(lane);
    for (auto& t : lanes)
        t.join();
    bool clean = true;
    // The summaries are repeated at the end, since those printed by the lanes are scattered among
    // the failure reports. With one program the line would merely appear twice.
    if (campaigns.size() > 1)
        say("---- summary\n");
    for (std::size_t i = 0; i < campaigns.size(); ++i) {
        if (campaigns.size() > 1)
            say(summary(*campaigns[i], took[i]) + "\n");
        // A single entry of whatever kind is enough, including those from the special cases.
        clean = clean && campaigns[i]->stats().findings.empty();
    }
    if (interrupted) {
        say("interrupted\n");
        return 130;
    }
    return clean ? 0 : 1;
}

}  // namespace
}  // namespace fuzz

int main(int argc, char** argv) {
    // Writing to a pipe whose reader has gone then fails with an error instead of ending the
    // fuzzer by a signal.
    signal(SIGPIPE, SIG_IGN);
    signal(SIGINT, fuzz::on_interrupt);
    signal(SIGTERM, fuzz::on_interrupt);
    try {
        // Declared outside the calls below because campaigns and their threads refer to it until
        // those calls return.
        const fuzz::Options opt = fuzz::parse(argc, argv);
        // Writing seeds comes before writing dictionaries, and both before replaying or fuzzing:
        // only the first that was asked for is done.
        if (!opt.seeds_dir.empty())
            return fuzz::write_seeds(opt);
        if (!opt.dictionaries_dir.empty())
            return fuzz::write_dictionaries(opt);
        return fuzz::replaying(opt) ? fuzz::replay(opt) : fuzz::run_all(opt);
    } catch (const std::exception& e) {
        // Reached, for example, when a number on the command line cannot be read or a replay path
        // does not exist. Status 2 sets this apart from 1, which means that faults were found.
        std::cerr << "fuzz: " << e.what() << "\n";
        return 2;
    }
}
