// Where the programs' reads end, tested once for all eight. A program reads a file in reads of
// e2e::read_buffer bytes, so each read ends at a multiple of it, an edge of the read buffer: the
// tokens of an input are moved across the first two edges a byte at a time, and the input is cut
// just before and just after them, with fewer items than its counts promise. Through a pipe, a
// read ends wherever the writer paused.
//
// The model judges each input: the program gives its answer, or where the model refuses the
// input, the program refuses it with the line it refuses the same tokens with away from any
// edge, and leaves in the output file what the model says stands there.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "e2e.h"
#include "model.h"

namespace {

constexpr std::size_t edges[] = {e2e::read_buffer, 2 * e2e::read_buffer};

// How far from an edge the tokens are put, and which offsets within that reach are tried: in
// the Release build every one around the first edge and every other one around the second. In
// the other builds, where a run under the sanitizers costs about eight times as much (25 ms
// against 3), those near the two places where the reader reads on: the edge, and 64 bytes before
// it, from where look() tops up.
constexpr long reach = 70;
#ifndef EVERY_OFFSET
#define EVERY_OFFSET 1
#endif
constexpr bool every_offset = EVERY_OFFSET;
constexpr long near = every_offset ? 6 : 2;

// Whether `offset` lies near where look() tops up: a token read from there on may end within the
// last 64 bytes of the read.
bool near_top_up(long offset) {
    return std::abs(offset + 64) <= near;
}

std::vector<long> offsets(std::size_t edge) {
    std::vector<long> tried;
    for (long offset = -reach; offset <= reach; ++offset)
        if (every_offset ? edge == edges[0] || offset % 2 == 0
                         : std::abs(offset) <= near || near_top_up(offset))
            tried.push_back(offset);
    return tried;
}

// Of the long inputs, the spaces put before them and the cuts around an edge, one in `step`.
constexpr std::size_t shift_step = every_offset ? 2 : 10;
constexpr long cut_step = every_offset ? 7 : 70;

// The input of `m` that is moved across the edges: of its seeds and some cases it generates, one
// it answers, of at most 2000 bytes, with the most tokens and then the most bytes, so that
// tokens stand well past the one moved.
std::string richest(const model::Model& m) {
    std::vector<std::string> inputs = m.seeds;
    model::Rng rng(32);
    for (int i = 0; i < 100; ++i)
        inputs.push_back(m.generate(rng));
    std::string best;
    std::size_t best_tokens = 0;
    for (const std::string& input : inputs) {
        if (input.size() > 2000)
            continue;
        const std::size_t tokens = model::Tokens(input).tokens.size();
        if (tokens < best_tokens || (tokens == best_tokens && input.size() <= best.size()))
            continue;
        const model::Verdict verdict = m.reference(input);
        if (verdict.kind == model::Verdict::Answer && !verdict.costly) {
            best = input;
            best_tokens = tokens;
        }
    }
    return best;
}

// One program and its model, with the refusals of inputs away from any edge, each run once.
class Judge {
  public:
    explicit Judge(const model::Model& m) : m_(m), program_(e2e::program(m.name)) {}

    // Whether the program does with `input` what the model says; `away` holds the same tokens
    // away from any edge, for the line of a refusal.
    ::testing::AssertionResult operator()(const std::string& input, const std::string& away) {
        return judged(program_.run(input), m_.reference(input), away);
    }
    // Whether `outcome` is what the model's `verdict` asks for.
    ::testing::AssertionResult judged(const e2e::Outcome& outcome, const model::Verdict& verdict,
                                      const std::string& away) {
        if (verdict.costly)
            return ::testing::AssertionSuccess();
        if (verdict.kind == model::Verdict::Answer)
            return e2e::Answers(outcome, verdict.output);
        auto known = refusals_.find(away);
        if (known == refusals_.end())
            known = refusals_.emplace(away, program_.run(away)).first;
        const e2e::Outcome& refusal = known->second;
        if (refusal.status != 1 || refusal.error.empty())
            return ::testing::AssertionFailure()
                   << "the model refuses it, but away from the edges the program gives "
                   << runner::describe(refusal);
        ::testing::AssertionResult refused = e2e::FailsWith(outcome, refusal.error);
        if (refused && outcome.output.value_or("") != verdict.output)
            return ::testing::AssertionFailure()
                   << "the output file holds " << runner::escaped(outcome.output.value_or(""))
                   << " where the model has " << runner::escaped(verdict.output);
        return refused;
    }

    const e2e::Program& program() const { return program_; }

  private:
    const model::Model& m_;
    const e2e::Program program_;
    std::map<std::string, e2e::Outcome> refusals_;
};

// `base` with spaces after the gap before token k, so that the token begins at `at`.
struct Placed {
    Placed(const std::string& base, std::size_t k, std::size_t at)
        : layout(base), spaces_at(layout.start(k)), spaces(at - spaces_at) {
        layout.gaps[k] += std::string(spaces, ' ');
        text = layout.text();
    }

    // The first `size` bytes of the input, and the same tokens without the spaces.
    std::string cut(std::size_t size) const { return text.substr(0, size); }
    std::string away(const std::string& base, std::size_t size) const {
        const std::size_t kept = size <= spaces_at           ? size
                                 : size < spaces_at + spaces ? spaces_at
                                                             : size - spaces;
        return base.substr(0, kept);
    }

    model::Tokens layout;
    std::size_t spaces_at;  // where the spaces begin in the text
    std::size_t spaces;
    std::string text;
};

class Edges : public ::testing::TestWithParam<std::string> {
  protected:
    const model::Model& m = model::of(GetParam());
};

// Token `moved` of the model's richest input, the one after the first so that the items after a
// count follow it, begins at each offset from an edge, so that it and the tokens after it lie
// across the edge in turn. The input is whole; cut after the token that lies across the edge or
// ends on it; cut one byte past the edge, in a token or not; or cut before the edge, after the
// last token that ends before it, and then with spaces up to it (the input ends with the first
// read, which is full, and the next finds nothing). Each offset near where look() tops up tries
// the first three, the others one in turn.
TEST_P(Edges, TokensAcrossAnEdgeAndTheInputCutThere) {
    const std::string base = richest(m);
    ASSERT_FALSE(base.empty()) << "no input of the model to move";
    const model::Tokens layout(base);
    const std::size_t moved = std::min<std::size_t>(1, layout.tokens.size() - 1);
    Judge judge(m);
    enum Kind { whole, cut_across, cut_past, cut_before, spaces_before, kinds };
    for (const std::size_t edge : edges) {
        long turn = 0;
        for (const long offset : offsets(edge)) {
            if (static_cast<long>(edge) + offset < static_cast<long>(layout.start(moved)))
                continue;
            const std::size_t at = edge + static_cast<std::size_t>(offset);
            const Placed placed(base, moved, at);
            const model::Tokens& tokens = placed.layout;
            SCOPED_TRACE(m.name + ": token " + std::to_string(moved + 1) + " at " +
                         std::to_string(edge) + " + " + std::to_string(offset) + " of " +
                         runner::escaped(base, 200));
            // The first token that ends on the edge or past it.
            std::size_t across = 0;
            while (across < tokens.tokens.size() && tokens.end(across) < edge)
                ++across;
            auto expect = [&](const char* what, std::size_t size, std::size_t spaces = 0) {
                EXPECT_TRUE(
                    judge(placed.cut(size) + std::string(spaces, ' '), placed.away(base, size)))
                    << what << ", " << size + spaces << " bytes";
            };
            std::vector<Kind> tried = {static_cast<Kind>(turn++ % kinds)};
            if (near_top_up(offset))
                tried = {whole, cut_across, cut_past};
            for (const Kind kind : tried) {
                if (kind == whole)
                    expect("whole", placed.text.size());
                if (kind == cut_across && across < tokens.tokens.size())
                    expect("cut after the token across the edge", tokens.end(across));
                if (kind == cut_past && edge < placed.text.size())
                    expect("cut one byte past the edge", edge + 1);
                if (kind == cut_before && across > 0)
                    expect("cut after the last token before the edge", tokens.end(across - 1));
                if (kind == spaces_before && across > 0)
                    expect("cut after the last token before the edge, spaces up to it",
                           tokens.end(across - 1), edge - tokens.end(across - 1));
            }
        }
    }
}

// The model's inputs longer than a read and 70 bytes, tokens all the way across the edges: each
// moved by up to 70 spaces before it, so that each of its tokens near an edge lies across it in
// turn; and each cut around the first two edges, with the line of the same cut moved half a read
// on, away from the edges.
TEST_P(Edges, LongInputsMovedAcrossTheEdgesAndCut) {
    Judge judge(m);
    for (const std::string& input : m.seeds) {
        if (input.size() <= e2e::read_buffer + reach)
            continue;
        SCOPED_TRACE(m.name + ": " + runner::escaped(input, 100));
        const model::Verdict verdict = m.reference(input);  // the spaces change nothing of it
        for (std::size_t spaces = 0; spaces <= reach; spaces += shift_step)
            EXPECT_TRUE(
                judge.judged(judge.program().run(std::string(spaces, ' ') + input), verdict, input))
                << spaces << " spaces before";
        const std::string half(e2e::read_buffer / 2, ' ');
        for (const std::size_t edge : edges) {
            for (long offset = -reach; offset <= reach; offset += cut_step) {
                const std::size_t cut = edge + static_cast<std::size_t>(offset);
                if (static_cast<long>(edge) + offset > 0 && cut < input.size()) {
                    EXPECT_TRUE(judge(input.substr(0, cut), half + input.substr(0, cut)))
                        << "cut at " << edge << " + " << offset;
                }
            }
        }
    }
}

// Every seed of the model and its richest input through a pipe, the writer pausing now and then,
// so that the program's reads come back short: the model's answer, or the line of a refusal that
// the same input gives from a file.
TEST_P(Edges, ShortReadsFromAPipe) {
    Judge judge(m);
    std::vector<std::string> inputs = m.seeds;
    inputs.push_back(richest(m));
    std::uint64_t seed = 0;
    for (const std::string& input : inputs) {
        SCOPED_TRACE(m.name + ": " + runner::escaped(input, 100));
        EXPECT_TRUE(
            judge.judged(judge.program().run_piped(input, ++seed), m.reference(input), input));
    }
}

std::vector<std::string> names() {
    std::vector<std::string> list;
    for (const model::Model& m : model::models())
        list.push_back(m.name);
    return list;
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, Edges, ::testing::ValuesIn(names()),
                         [](const auto& test) { return test.param; });

// A program that has what it needs and ends closes the pipe with most of the input unwritten:
// the writer stops at the broken pipe.
TEST(PipeWriter, StopsWhenTheProgramStopsReading) {
    const model::Model& m = model::of("digitmod");
    const std::string input = "5\n" + std::string(8 << 20, ' ');
    EXPECT_TRUE(e2e::Answers(e2e::program(m.name).run_piped(input, 1), m.reference(input).output));
}

// A program that never opens its input leaves the writer waiting for a reader until it ends.
TEST(PipeWriter, StopsWhenTheProgramNeverOpensThePipe) {
    const runner::ScratchDir dir("pipe");
    const runner::Result result =
        runner::run_piped("/bin/true", dir.path(), "input", "5\n", "output", 1);
    EXPECT_EQ(result.status, 0) << runner::describe(result);
}

// A program that holds the pipe open and reads nothing until the time limit kills it leaves the
// writer waiting for room in the pipe until then.
TEST(PipeWriter, StopsWhenTheProgramIsKilledHoldingThePipe) {
    const runner::ScratchDir dir("pipe");
    runner::Limits limits;
    limits.seconds = 0.3;
    const runner::Result result =
        runner::run_piped("held", dir.path(), "input", std::string(1 << 20, ' '), "output", 1,
                          limits, {"sh", "-c", "exec 3<input; sleep 30"});
    EXPECT_TRUE(result.timed_out) << runner::describe(result);
}

}  // namespace
