/*
 * Runs the troopprod program on input texts and compares what it prints with fixed answers or with
 * the reference model's output. The program takes a sequence of integers and a list of requests
 * that either add one to each value in a range or ask for the range's product, reduced by mod with
 * its sign kept. Larger cases are built as vectors, turned into text once, and that same text goes
 * to both program and model. Malformed input and exact spellings are written by hand, since the
 * vector route cannot express them. The remaining tests pin the error line and what the output
 * file holds after a failure.
 */
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "e2e.h"
#include "model.h"
#include "troopprod_model.h"

namespace {

using e2e::Case;

const e2e::Program troopprod = e2e::program("troopprod");

using model::troopprod::mod;
using model::troopprod::most_values;

// One request line. Type 0 adds one to each value from l to r; other types ask for the product of
// that range. Positions count from 1 and both ends are included.
struct Request {
    int type, l, r;
};

std::string modelled(const std::string& input) {
    return model::of("troopprod").reference(input).output;
}

// Both counts come from the vector sizes, so this text is always consistent with itself. A wrong
// or negative count has to be written by hand.
std::string input_text(const std::vector<int>& values, const std::vector<Request>& requests) {
    std::string s = std::to_string(values.size()) + "\n";
    for (int v : values)
        s += std::to_string(v) + " ";
    s += "\n" + std::to_string(requests.size()) + "\n";
    for (const Request& q : requests)
        s += std::to_string(q.type) + " " + std::to_string(q.l) + " " + std::to_string(q.r) + "\n";
    return s;
}

// The requests applied to the values, as the model answers them.
void ExpectModelled(const std::vector<int>& values, const std::vector<Request>& requests) {
    const std::string input = input_text(values, requests);
    EXPECT_TRUE(e2e::Answers(troopprod.run(input), modelled(input)));
}

// Reduction follows C++ %, which truncates toward zero: -1000004 gives -1, not 1000002, and
// 2147483647 gives 477206. Products follow suit: -1 * 5 * -1000002 = 5000010, which leaves 999998.
// The magnitude case needs 64-bit multiplication, since 1000002 squared is about 10^12; it leaves
// 1. An increment is reduced too, so 1000002 becomes 0 and wipes out each product that includes
// it.
TEST(Answers, Requests) {
    e2e::ExpectAnswers(
        troopprod,
        {
            Case{"a whole range", "3\n1 2 3\n1\n1 1 3\n", "6\n"},
            Case{"single positions and sub-ranges", "4\n2 3 5 7\n4\n1 3 3\n1 1 2\n1 2 4\n1 4 4\n",
                 "5\n6\n105\n7\n"},
            Case{"increments apply before later queries", "3\n1 2 3\n3\n0 1 2\n1 1 3\n1 1 1\n",
                 "18\n2\n"},
            Case{"an increment with l > r changes nothing", "3\n1 2 3\n2\n0 3 1\n1 1 3\n", "6\n"},
            Case{"a query with l > r is 1", "3\n0 0 0\n2\n1 2 1\n1 3 1\n", "1\n1\n"},
            Case{"types other than 0 are queries", "2\n4 5\n3\n2 1 2\n-1 1 1\n2147483647 2 2\n",
                 "20\n4\n5\n"},
            Case{"only increments", "2\n1 2\n2\n0 1 2\n0 2 2\n", ""},
            Case{"q = 0", "2\n1 2\n0\n", ""},
            Case{"q negative", "2\n1 2\n-5\n1 1 2\n", ""},
            Case{"n = 0 and q = 0", "0\n0\n", ""},
            Case{"1000002 plus one is 0, one more is 1",
                 "3\n1000002 2 3\n5\n0 1 1\n1 1 3\n1 2 3\n0 1 1\n1 1 3\n", "0\n6\n6\n"},
            Case{"values are reduced keeping their sign",
                 "6\n1000003 -1 -1000004 2147483647 -2147483648 1000008\n6\n1 1 1\n1 2 2\n1 3 3\n1 "
                 "4 "
                 "4\n1 "
                 "5 5\n1 6 6\n",
                 "0\n-1\n-1\n" + std::to_string(2147483647 % mod) + "\n" +
                     std::to_string((-2147483647 - 1) % mod) + "\n5\n"},
            Case{"negative products keep their sign",
                 "3\n-1 5 -1000002\n4\n1 1 2\n1 1 3\n1 2 3\n1 3 3\n",
                 "-5\n999998\n-999998\n-1000002\n"},
            Case{"negative values move toward 0", "2\n-2 7\n4\n0 1 1\n1 1 2\n0 1 1\n1 1 2\n",
                 "-7\n0\n"},
            Case{"the largest magnitudes do not overflow",
                 "4\n1000002 1000002 -1000002 1000002\n3\n1 1 2\n1 2 3\n1 1 4\n", "1\n-1\n-1\n"},
            Case{"input after the last request is not read",
                 "1\n5\n1\n1 1 1\nnot even numbers 99999999999", "5\n"},
            Case{"a numeral cut short right after the last request", "1\n5\n1\n1 1 1x", "5\n"},
            Case{"no line break at the end", "1\n9\n1\n1 1 1", "9\n"},
        });
}

// Answers of every length, both signs: each value queried on its own.
TEST(Answers, OfEveryLength) {
    // The largest magnitudes a reduced value can have, and their neighbours, are listed by hand
    // because the loop below works around powers of ten.
    std::vector<int> values = {0, 1000002, -1000002, 1000001, -1000001};
    // For p = 1000 this adds 999, 1000, 1001 and 2003, so both sides of each change in digit count
    // appear. Values of mod or more are dropped, as reduction would shorten them: 2000003 at p =
    // 1000000 is one.
    for (int p = 1; p <= 1000000; p *= 10)
        for (int v : {p - 1, p, p + 1, 2 * p + 3})
            if (v < mod) {
                values.push_back(v);
                values.push_back(-v);
            }
    std::vector<Request> requests;
    for (int i = 1; i <= static_cast<int>(values.size()); ++i)
        requests.push_back({1, i, i});
    ExpectModelled(values, requests);
}

// Lengths that are not powers of two answer as if the tree held exactly n
// leaves: every range of lengths 5 to 9.
TEST(Answers, EveryRangeOfShortSequences) {
    // These lengths lie on both sides of 8, the one power of two among them.
    for (int n = 5; n <= 9; ++n) {
        SCOPED_TRACE(testing::Message() << "n = " << n);
        std::vector<int> values;
        // Large positive and small negative values alternate, starting 1000002, -3, 1000000, -5,
        // so a product's sign depends on exactly which positions it covers.
        for (int i = 0; i < n; ++i)
            values.push_back(i % 2 == 0 ? 1000002 - i : -(i + 2));
        std::vector<Request> requests;
        // The second round repeats the queries after the whole sequence has gone up by one. The
        // first value has then turned from 1000002 into 0, so ranges starting at 1 give 0 and the
        // others still vary. Pairs with l > r are included.
        for (int round = 0; round < 2; ++round) {
            for (int l = 1; l <= n; ++l)
                for (int r = 1; r <= n; ++r)
                    requests.push_back({1, l, r});
            requests.push_back({0, 1, n});
        }
        ExpectModelled(values, requests);
    }
}

// The remainder is at most 2000000000, which fits an int, so the cast comes first and the
// subtraction is signed. Values run from -1000000000 to 1000000000.
TEST(Answers, FullCapacity) {
    std::vector<int> values(most_values);
    std::mt19937 rng(11);
    for (int& v : values)
        v = static_cast<int>(rng() % 2000000001u) - 1000000000;
    // The whole-range increment below turns this value into 0, which makes the next whole-range
    // product 0. The query from position 2 is there to leave that factor out.
    values[0] = 1000002;
    const std::vector<Request> requests = {
        {1, 1, most_values},           {1, 2, most_values},
        {0, 1, most_values},           {1, 1, most_values},
        {1, 2, most_values},           {1, 70000, 70001},
        {0, most_values, most_values}, {1, most_values - 1, most_values}};
    ExpectModelled(values, requests);
}

// Over 1 MiB of input and of output: answers that are written out in pieces
// come out whole and in order.
TEST(Answers, LongInputAndOutput) {
    // Every fifth request is an increment, with starts cycling through 2, 1 and 3; the queries
    // between them alternate between 1..2 and 2..3. Answers therefore keep changing, and a lost or
    // swapped piece of output would show.
    const std::vector<int> values = {-3, 1000001, 7};
    std::vector<Request> requests;
    for (int k = 0; k < 400000; ++k)
        requests.push_back(k % 5 == 4 ? Request{0, 1 + k % 3, 3}
                                      : Request{1, 1 + k % 2, 2 + k % 2});
    ExpectModelled(values, requests);
}

// The third field here is the fault's text, not an answer. All three numbers of a request are read
// before any range check, so "1 12x 1" complains of r although l = 12 is out of range too. Then l
// is checked before r, for increments as well as queries. With n = 0 the range 1..0 is empty, so
// no request can pass.
TEST(BadInput, NamesTheItem) {
    const std::string values_range = "0.." + std::to_string(most_values);
    // Nothing was answered before the fault.
    e2e::ExpectRefusals(
        troopprod,
        {
            Case{"n negative", "-1\n0\n", "n = -1 is outside " + values_range},
            Case{"n above the capacity", std::to_string(most_values + 1) + "\n",
                 "n = " + std::to_string(most_values + 1) + " is outside " + values_range},
            Case{"an empty file", "", "n: expected an integer, found the end of the input"},
            Case{"n not a number", "five\n", "n: expected an integer, found \"five\""},
            Case{"a value missing", "3\n1 2\n",
                 "value 3: expected an integer, found the end of the input"},
            Case{"a value not a number", "2\n1 two\n",
                 "value 2: expected an integer, found \"two\""},
            Case{"a value too big", "2\n1 2147483648\n",
                 "value 2: 2147483648 does not fit in 32 bits"},
            Case{"q missing", "2\n1 2\n", "q: expected an integer, found the end of the input"},
            Case{"q too big", "2\n1 2\n2147483648\n", "q: 2147483648 does not fit in 32 bits"},
            Case{"q not a number", "2\n1 2\nq\n", "q: expected an integer, found \"q\""},
            Case{"a type not a number", "2\n1 2\n1\nx 1 2\n",
                 "request 1: type: expected an integer, found \"x\""},
            Case{"l missing", "2\n1 2\n1\n1\n",
                 "request 1: l: expected an integer, found the end of the input"},
            Case{"r missing", "2\n1 2\n1\n1 1\n",
                 "request 1: r: expected an integer, found the end of the input"},
            Case{"r is read before l is checked", "2\n1 2\n1\n1 12x 1\n",
                 "request 1: r: expected an integer, found \"x\""},
            Case{"l = 0", "2\n1 2\n1\n1 0 2\n", "request 1: l = 0 is outside 1..2"},
            Case{"l beyond n", "2\n1 2\n1\n0 3 2\n", "request 1: l = 3 is outside 1..2"},
            Case{"r = 0", "2\n1 2\n1\n1 1 0\n", "request 1: r = 0 is outside 1..2"},
            Case{"r beyond n", "2\n1 2\n1\n0 2 3\n", "request 1: r = 3 is outside 1..2"},
            Case{"l is checked before r", "2\n1 2\n1\n1 0 3\n", "request 1: l = 0 is outside 1..2"},
            Case{"l negative", "2\n1 2\n1\n1 -1 1\n", "request 1: l = -1 is outside 1..2"},
            Case{"a request with n = 0", "0\n1\n1 1 1\n", "request 1: l = 1 is outside 1..0"},
        });
}

TEST(BadInput, AnswersBeforeItStay) {
    // The answers are 3 * 4 = 12 and, after the increment, 4 * 4 = 16. The fifth request is valid
    // but comes after the bad one, so its 4 must not appear.
    const e2e::Outcome outcome = troopprod.run("2\n3 4\n4\n1 1 2\n0 1 1\n1 1 2\n1 0 2\n1 1 1\n");
    EXPECT_TRUE(e2e::FailsWith(outcome, "troopprod: army.in: request 4: l = 0 is outside 1..2\n"));
    EXPECT_EQ(outcome.output, "12\n16\n");

    // The 2 ends at the x, so request 1 is complete and answered; the x is then taken as the type
    // of request 2.
    const e2e::Outcome cut = troopprod.run("2\n1 2\n2\n1 1 2x\n1 1 1\n");
    EXPECT_TRUE(e2e::FailsWith(
        cut, "troopprod: army.in: request 2: type: expected an integer, found \"x\"\n"));
    EXPECT_EQ(cut.output, "2\n");

    // More answers than one output buffer holds, then a malformed request.
    std::string input = "1\n2\n700001\n";
    // Each answer is two bytes, about 1.4 MB in all. The stated count of 700001 includes the
    // broken request that follows.
    for (int k = 0; k < 700000; ++k)
        input += "1 1 1\n";
    input += "1 1 ?\n";
    const e2e::Outcome longer = troopprod.run(input);
    EXPECT_TRUE(e2e::FailsWith(
        longer, "troopprod: army.in: request 700001: r: expected an integer, found \"?\"\n"));
    std::string answers;
    for (int k = 0; k < 700000; ++k)
        answers += "2\n";
    EXPECT_EQ(longer.output, answers);
}

TEST(FileFailures, MissingInputLeavesTheOutputAlone) {
    e2e::ScratchDir dir;
    // An output file from an earlier run must survive, so the input has to be opened before the
    // output is truncated.
    dir.write("army.out", "earlier answers\n");
    const e2e::Outcome outcome = troopprod.run_in(dir);
    EXPECT_TRUE(
        e2e::FailsWith(outcome, "troopprod: army.in: cannot open: No such file or directory\n"));
    EXPECT_EQ(outcome.output, "earlier answers\n");

    // With no earlier output, the failed run must not create one either.
    e2e::ScratchDir empty;
    EXPECT_EQ(troopprod.run_in(empty).output, std::nullopt);
}

TEST(FileFailures, OfEitherFile) {
    e2e::ExpectFileFailures(troopprod, "1\n1\n1\n1 1 1\n");
}

// A full device fails the first write, after the input is read; one in the middle of the run,
// when more answers than are held at once have come; or the write of the answers held when a bad
// request ends the run, which the one line names after the bad request. Each failed write is
// named once.
TEST(FileFailures, OutputThatCannotBeWritten) {
    // Writes to /dev/full fail with "No space left on device"; systems without that device skip
    // the test.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    std::string many = "1\n1\n600000\n";
    for (int k = 0; k < 600000; ++k)
        many += "1 1 1\n";
    const std::string full = "army.out: cannot write: No space left on device\n";
    const struct {
        std::string input;
        std::string error;
    } cases[] = {
        {"1\n1\n1\n1 1 1\n", "troopprod: " + full},
        {many, "troopprod: " + full},
        {"2\n1 2\n2\n1 1 2\n1 0 2\n",
         "troopprod: army.in: request 2: l = 0 is outside 1..2; " + full},
        {"2\n1 2\n3\n1 1 2\n0 1 1\n1 1 x\n",
         "troopprod: army.in: request 3: r: expected an integer, found \"x\"; " + full},
    };
    // The trace gives only the input's size, because one of these texts is over 3 MB.
    for (const auto& [input, error] : cases) {
        SCOPED_TRACE(testing::Message() << input.size() << " bytes of input");
        e2e::ScratchDir dir;
        dir.write("army.in", input);
        // The link makes the program reach the device under its usual output name.
        std::filesystem::create_symlink("/dev/full", dir.path() / "army.out");
        EXPECT_TRUE(e2e::FailsWith(troopprod.run_in(dir), error));
    }
}

// Small random cases against the model, written in varied ways: any
// whitespace, runs of it longer than a request, signs, leading zeros, and a
// signed number straight after the one before it.
TEST(MatchesModel, RandomCases) {
    const e2e::Program program = troopprod.sometimes_piped();
    // A fixed seed makes each run produce the same cases.
    std::mt19937 rng(42);
    // The pick below indexes this list with 0 to 10, so that bound must change along with the
    // number of entries.
    const int extremes[] = {0,        1,       -1,      1000002,    -1000002,       1000003,
                            -1000003, 2000005, 1000001, 2147483647, -2147483647 - 1};
    // Both ends are included. An empty range such as pick(1, 0) would divide by zero.
    auto pick = [&](int lo, int hi) {
        return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
    };
    // The last entry is the long run, chosen about once in 16 gaps; the others share the rest.
    const std::string gaps[] = {" ", "\n", "\t", "  ", "\r\n", " \v\f ", std::string(30, ' ')};
    for (int round = 0; round < 300; ++round) {
        const int n = pick(0, 40);
        std::vector<int> values;
        for (int i = 0; i < n; ++i)
            values.push_back(pick(0, 3) == 0 ? extremes[pick(0, 10)] : pick(-2000000, 2000000));
        std::vector<Request> requests;
        // An empty sequence has no valid position, and pick(1, n) would fail on it, so it gets no
        // requests.
        const int q = n == 0 ? 0 : pick(0, 60);
        // Over half the requests are increments, since the second pick can give 0 too. The ends
        // are drawn independently, so l > r turns up as well.
        for (int k = 0; k < q; ++k)
            requests.push_back({pick(0, 1) == 0 ? 0 : pick(-2, 3), pick(1, n), pick(1, n)});
        std::string input = std::to_string(n);
        auto put = [&](int v) {
            std::string sign = v < 0 ? "-" : pick(0, 9) == 0 ? "+" : "";
            // Widened before negation, because -(-2147483648) does not fit an int.
            std::string digits = std::to_string(v < 0 ? -static_cast<long long>(v) : v);
            if (pick(0, 15) == 0)
                digits = std::string(static_cast<std::size_t>(pick(1, 12)), '0') + digits;
            // Only a signed number may go without a gap: 5 then -3 written as "5-3" still reads as
            // two numbers, while 5 then 3 would merge into 53.
            if (sign.empty() || pick(0, 3) != 0)
                input += gaps[pick(0, 15) == 0 ? 6 : pick(0, 5)];
            input += sign + digits;
        };
        for (int v : values)
            put(v);
        put(q);
        for (const Request& r : requests) {
            put(r.type);
            put(r.l);
            put(r.r);
        }
        // The whole input is attached to a failure so that it can be replayed, and the assertion
        // ends the test at the first mismatch.
        SCOPED_TRACE(input);
        ASSERT_TRUE(e2e::Answers(program.run(input), modelled(input)));
    }
}

}  // namespace
