#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "e2e.h"
#include "model.h"

namespace {

using e2e::Case;

using namespace std::string_literals;

const e2e::Program hoopscore = e2e::program("hoopscore");

// Each case as it stands and with whatever may follow an input and leave its answer or message
// as it is: whitespace that keeps 64 bytes buffered after every event, so that events of the
// usual shape are parsed in place. A message on a missing token would then find whitespace, so
// those cases stand only as they are.
std::vector<e2e::Case> with_endings(const std::vector<e2e::Case>& cases) {
    std::vector<e2e::Case> all;
    for (const e2e::Case& c : cases) {
        all.push_back(c);
        if (c.expected.find("end of the input") == std::string::npos)
            all.push_back(Case{c.what + ", with whitespace after it",
                               c.input + "\n" + std::string(70, ' '), c.expected, c.file, c.line});
    }
    return all;
}

struct Event {
    std::int32_t a;
    std::int32_t b;
    std::string name;
};

// The names and the events in the usual shape, one a line.
std::string log_of(const std::vector<std::string>& names, const std::vector<Event>& events) {
    std::string input = std::to_string(names.size()) + "\n";
    for (const std::string& name : names)
        input += name + "\n";
    input += std::to_string(events.size()) + "\n";
    for (const Event& event : events)
        input += std::to_string(event.a) + ":" + std::to_string(event.b) + " " + event.name + "\n";
    return input;
}

// Each of the n names credited once, the i-th with n + i points: the last has the most, and any
// two together have more, so that an event credited to another entry changes the leader whatever
// the rule for ties. A participant listed first takes each rise back, so that the running score
// stays small.
struct Credited {
    std::string input;
    std::string leader;
};
Credited each_credited_once(const std::vector<std::string>& names) {
    const std::string sink = "~sink";  // as long as no name it is listed with
    std::vector<std::string> listed = {sink};
    listed.insert(listed.end(), names.begin(), names.end());
    const auto n = static_cast<std::int32_t>(names.size());
    std::vector<Event> events;
    for (std::int32_t i = 0; i < n; ++i) {
        events.push_back({n + i, 0, names[static_cast<std::size_t>(i)]});
        events.push_back({0, 0, sink});
    }
    return {log_of(listed, events), names.back() + " " + std::to_string(2 * n - 1) + "\n"};
}

TEST(Answers, ByTheRules) {
    e2e::ExpectAnswers(
        hoopscore,
        with_endings({
            Case{"worked example", "3\nred blue green\n4\n2:0 red\n2:3 green\n4:3 red\n4:6 blue\n",
                 "red 4\n"},
            Case{"no events", "2\nzed amy\n0\n", "zed 0\n"},
            Case{"negative event count, events after it unread", "2\nzed amy\n-3\n5:0 amy\n",
                 "zed 0\n"},
            Case{"most negative event count", "1\na\n-2147483648\n", "a 0\n"},
            Case{"single participant", "1\nsolo\n2\n3:4 solo\n10:0 solo\n", "solo 10\n"},
            Case{"tie goes to the first listed", "3\np q r\n3\n0:2 r\n0:4 q\n0:4 p\n", "q 2\n"},
            Case{"only the sum counts: 2:3", "2\nx y\n2\n2:0 x\n2:3 y\n", "y 3\n"},
            Case{"only the sum counts: 5:0", "2\nx y\n2\n2:0 x\n5:0 y\n", "y 3\n"},
            Case{"a repeated score credits 0", "2\nx y\n3\n0:0 x\n-1:0 x\n-1:0 y\n", "y 0\n"},
            Case{"everybody negative", "3\np q r\n3\n-5:0 q\n-5:-2 r\n-9:-2 p\n", "r -2\n"},
            Case{"first maximum among negatives", "2\np q\n2\n-3:0 q\n-3:-3 p\n", "p -3\n"},
            Case{"a name listed twice credits its first entry", "3\nab cd ab\n2\n5:0 ab\n4:0 cd\n",
                 "ab 5\n"},
            Case{"the later duplicate keeps 0 and can lead", "3\nab cd ab\n2\n-5:0 ab\n-6:0 cd\n",
                 "ab 0\n"},
            Case{"case matters", "2\nRed red\n2\n1:0 red\n1:5 Red\n", "Red 5\n"},
            Case{"length tells a name from one with a trailing zero byte",
                 "3\nab\0 ab \xff\xfe\n2\n1:0 \xff\xfe\n5:0 ab\n"s, "ab 4\n"},
            Case{"length tells a name of over 16 bytes from one with a trailing zero byte",
                 "2\ntag-tag-tag-tag19240\0 tag-tag-tag-tag19240\n1\n1:0 tag-tag-tag-tag19240\n"s,
                 "tag-tag-tag-tag19240 1\n"},
            Case{"any non-space byte belongs to a name",
                 "2\n\x01\x80: \"q\"\n2\n0:1 \"q\"\n0:3 \x01\x80:\n", "\x01\x80: 2\n"},
            Case{"score spellings: name right after b, whitespace after the colon, signs, zeros",
                 "3\nred -x abc\n4\n2:0red\n+2:\n\n 3\tabc\n0004:+0003-x\n-0:7 red\n", "abc 3\n"},
            Case{"nine and ten digits a side",
                 "2\nx y\n2\n999999999:000000001 x\n1000000000:1147483647 y\n", "y 1147483647\n"},
            Case{"input after the last event is not read", "1\nz\n1\n1:1 z\n 3:x garbage", "z 2\n"},
            Case{"rises past 32 bits",
                 "2\ny x\n3\n2147483647:2147483647 x\n-2147483648:-2147483648 y\n"
                 "2147483647:2147483647 x\n",
                 "x 12884901884\n"},
            Case{"points below -2^31", "1\nz\n1\n-2147483648:-2147483648 z\n", "z -4294967296\n"},
        }));
}

// Names of 8, 9, 16 and 17 bytes that share their first bytes: each one, credited alone, leads,
// whichever of its neighbours stand before it.
TEST(Answers, NamesSharingAPrefix) {
    const std::vector<std::string> family = {
        "abcdefg",           "abcdefgh",           "abcdefgX",           "abcdefghi",
        "abcdefghX",         "abcdefghij",         "abcdefghijklmno",    "abcdefghijklmnop",
        "abcdefghijklmnoX",  "abcdefghXjklmnop",   "abcdefghijklmnopq",  "abcdefghijklmnopX",
        "abcdefghijklmnoXq", "abcdefghijklmnopqr", "abcdefghijklmnopqX",
    };
    for (const bool reversed : {false, true}) {
        std::vector<std::string> names(family);
        if (reversed)
            names.assign(family.rbegin(), family.rend());
        for (const std::string& name : names) {
            SCOPED_TRACE(name + (reversed ? ", in the reversed list" : ""));
            EXPECT_TRUE(e2e::Answers(hoopscore.run(log_of(names, {{5, 0, name}})), name + " 5\n"));
        }
    }
}

// Names of lengths about each multiple of 8, the size of the words the scan reads: a base name,
// the names that differ from it in one byte, at each position, and the names one byte shorter
// and longer, each credited once (each_credited_once). In both orders, every name stands after
// names close to it.
TEST(Answers, NamesDifferingInOneByte) {
    for (const std::size_t length :
         std::initializer_list<std::size_t>{1, 7, 8, 9, 15, 16, 17, 23, 24, 25, 31, 32, 33}) {
        std::string base;
        for (std::size_t i = 0; i < length; ++i)
            base += static_cast<char>('a' + i % 26);
        std::vector<std::string> family = {base + "\0"s, base + "X"};
        if (length > 1)
            family.push_back(base.substr(0, length - 1));
        for (std::size_t i = 0; i < length; ++i) {
            for (const char c : {'A', static_cast<char>(base[i] ^ 1), '\xff'}) {
                std::string name = base;
                name[i] = c;
                family.push_back(name);
            }
        }
        family.push_back(base);
        for (const bool reversed : {false, true}) {
            std::vector<std::string> names(family);
            if (reversed)
                names.assign(family.rbegin(), family.rend());
            SCOPED_TRACE("length " + std::to_string(length) + (reversed ? ", reversed" : ""));
            const Credited log = each_credited_once(names);
            EXPECT_TRUE(e2e::Answers(hoopscore.run(log.input), log.leader));
        }
    }
}

// More names of one length than a 16-bit tag has values, so that two of them share a tag
// whatever the tag is. The names share all but their last 3 bytes, which past a length of 8
// straddle the end of an 8-byte word, and are each credited once (each_credited_once).
TEST(Answers, MoreNamesThanTags) {
    for (const std::size_t length : std::initializer_list<std::size_t>{8, 17, 25, 33}) {
        SCOPED_TRACE("length " + std::to_string(length));
        const std::string prefix(length - 3, '#');
        std::vector<std::string> names;
        for (int i = 0; i <= 65536; ++i)
            names.push_back(prefix + static_cast<char>('0' + i / 4096) +
                            static_cast<char>('0' + i / 64 % 64) + static_cast<char>('0' + i % 64));
        const Credited log = each_credited_once(names);
        EXPECT_TRUE(e2e::Answers(hoopscore.run(log.input), log.leader));
    }
}

// Lists longer than one step of the scan (64 entries), ending in a partial step or a whole one.
TEST(Answers, ManyNames) {
    for (const int n : {64, 65, 127, 128, 130, 200}) {
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i)
            names.push_back(std::string(static_cast<std::size_t>(1 + i % 19), "qrst"[i % 4]) +
                            std::to_string(i));
        for (const int k : {0, 1, 62, 63, 64, 65, 127, 128, 129, n - 2, n - 1}) {
            if (k >= n)
                continue;
            SCOPED_TRACE("n = " + std::to_string(n) + ", the event names entry " +
                         std::to_string(k));
            const std::string& name = names[static_cast<std::size_t>(k)];
            EXPECT_TRUE(e2e::Answers(hoopscore.run(log_of(names, {{0, 4, name}})), name + " 4\n"));
        }
    }
    // A name listed again in a later step, and a name that is only in the last partial step.
    std::vector<std::string> names;
    for (int i = 0; i < 150; ++i)
        names.push_back("n" + std::to_string(i));
    names[140] = "n10";
    EXPECT_TRUE(
        e2e::Answers(hoopscore.run(log_of(names, {{3, 0, "n10"}, {3, 2, "n149"}})), "n10 3\n"));
}

// Thousands of names of one length that share their first 8 or 16 bytes, each credited once
// (each_credited_once). The groups are large enough that some of their names share any short
// digest of a name.
TEST(Answers, ThousandsOfNamesSharingTheirFirstBytes) {
    struct Family {
        const char* what;
        std::size_t shared;  // bytes shared within a group
        std::size_t length;
        int groups;
    };
    const Family families[] = {
        {"9 bytes, 8 shared", 8, 9, 64},    {"10 bytes, 8 shared", 8, 10, 1},
        {"16 bytes, 8 shared", 8, 16, 1},   {"17 bytes, 16 shared", 16, 17, 16},
        {"40 bytes, 32 shared", 32, 40, 1},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.what);
        std::vector<std::string> names;
        for (int g = 0; g < family.groups; ++g) {
            const std::string group = std::to_string(g) + ".";
            const std::string prefix =
                group + std::string(family.shared - group.size(), "abcdefgh"[g % 8]);
            // The bytes after the prefix: every byte but whitespace when there is one, else
            // 4096 two-letter endings, padded to the length.
            const std::size_t rest = family.length - family.shared;
            if (rest == 1) {
                for (int c = 0; c < 256; ++c)
                    if (c != ' ' && (c < '\t' || c > '\r'))
                        names.push_back(prefix + static_cast<char>(c));
            } else {
                for (int i = 0; i < 4096; ++i)
                    names.push_back(prefix + static_cast<char>('A' + i / 64) +
                                    static_cast<char>('A' + i % 64) + std::string(rest - 2, '_'));
            }
        }
        const Credited log = each_credited_once(names);
        EXPECT_TRUE(e2e::Answers(hoopscore.run(log.input), log.leader));
    }
}

// Thousands of names of 24 bytes that share their first 16, so that every entry whose tag
// matches passes the check of the length and the head, and random events among them: the leader
// is the one the rules give.
TEST(Answers, NamesSharingA16ByteHead) {
    std::mt19937 rng(16);
    const std::string head = "matchday-2026-12";
    std::vector<std::string> names;
    for (int i = 0; i < 5000; ++i) {
        std::string name = head;
        for (int j = 0; j < 8; ++j)
            name += static_cast<char>('0' + (i >> (j % 3 * 6) & 63));
        names.push_back(name);
    }
    std::shuffle(names.begin(), names.end(), rng);
    for (int round = 0; round < 3; ++round) {
        std::vector<Event> events;
        std::int32_t a = 0;
        for (int e = 0; e < 4000; ++e) {
            a += static_cast<std::int32_t>(rng() % 3);
            // most events name the first 50 entries, so that the points pile up
            const std::size_t k = rng() % 4 == 0 ? rng() % names.size() : rng() % 50;
            events.push_back({a, 0, names[k]});
        }
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string input = log_of(names, events);
        EXPECT_TRUE(
            e2e::Answers(hoopscore.run(input), model::of("hoopscore").reference(input).output));
    }
}

// Names far longer than the reader's 256 KiB blocks, that differ only in their last byte.
TEST(Answers, NamesLongerThanABlock) {
    const std::string big(3 * (std::size_t{1} << 18) + 5, 'q');
    const std::string input = "3\n" + big + "r " + big + " " + big + "s\n3\n1:0 " + big +
                              "s\n2:0 " + big + "\n" + "4:0 " + big + "s\n";
    EXPECT_TRUE(e2e::Answers(hoopscore.run(input), big + "s 3\n"));
}

// The reader refills its buffer at every 2^18 bytes of the input, and an event is parsed in
// place when 64 bytes are buffered. A probe of events is placed before each of the first eight
// block ends, so that over the runs a block end falls at each of its bytes and up to 64 bytes
// before it. Its events alternate between the names x and f, x's with positive sums and f's with
// sum 0, so any number or name read wrongly changes x's points.
TEST(Answers, EventsAcrossBlockEnds) {
    constexpr std::size_t block = std::size_t{1} << 18;
    constexpr std::size_t ends = 8;
    struct Probe {
        std::string x;
        std::string f;
        std::string events;
        int count;
        std::int64_t points;  // x's from one probe
    };
    const std::string l70(70, 'L');
    const Probe probes[] = {
        {"x", "f",
         "123456789:987654321 x\n0:0 f\n+17:-0004\tx\n-5:\n5 f\n1234567890:1 x\n0:0f\n7:7" +
             std::string(60, ' ') + "x\n00:000 f\n3:4 x\r\n0:0 f\n",
         10, std::int64_t{1111111110} + 13 + 1234567891 + 14 + 7},
        {"abcdefghi", "abcdefghj",
         "1:2 abcdefghi\n0:0 abcdefghj\n333:4\tabcdefghi\n-1:1 abcdefghj\n", 4, 3 + 337},
        {l70 + "x", l70, "1:2 " + l70 + "x\n0:0 " + l70 + "\n", 2, 3},
    };
    for (const Probe& probe : probes) {
        // The names, the count of events with 8 digits, then for each block end filler events
        // of f up to `cut` bytes before it and the probe; one more filler event.
        const std::string names = "2\n" + probe.f + " " + probe.x + "\n";
        const std::string filler = "0:0 " + probe.f + "\n";
        const std::size_t start = names.size() + 9;
        const std::size_t runs = (probe.events.size() + 65 + ends - 1) / ends;
        for (std::size_t run = 0; run < runs; ++run) {
            std::string body;
            std::size_t count = 0;
            for (std::size_t end = 1; end <= ends; ++end) {
                const std::size_t cut = run + (end - 1) * runs;
                for (; start + body.size() + filler.size() <= end * block - cut; ++count)
                    body += filler;
                body.append(end * block - cut - start - body.size(), ' ');
                body += probe.events;
                count += static_cast<std::size_t>(probe.count);
            }
            body += filler;
            const std::string digits = std::to_string(count + 1);
            const std::string input =
                names + std::string(8 - digits.size(), '0') + digits + "\n" + body;
            SCOPED_TRACE("x = " + probe.x + ", the probes from " + std::to_string(run) + " + " +
                         std::to_string(runs) + " * k bytes before block end k + 1");
            ASSERT_TRUE(e2e::Answers(
                hoopscore.run(input),
                probe.x + " " + std::to_string(static_cast<std::int64_t>(ends) * probe.points) +
                    "\n"));
        }
    }
}

TEST(BadInput, IsReportedAndNoAnswerIsWritten) {
    std::string many = "200\n";
    for (int i = 0; i < 200; ++i)
        many += "n" + std::to_string(i) + " ";
    e2e::ExpectRefusals(
        hoopscore,
        with_endings({
            Case{"empty input", "", "n: expected an integer, found the end of the input"},
            Case{"n not a number", "x 1 a", "n: expected an integer, found \"x\""},
            Case{"n of 0", "0\n0\n", "n = 0 is below 1"},
            Case{"negative n", "-4 a", "n = -4 is below 1"},
            Case{"most negative n", "-2147483648 a", "n = -2147483648 is below 1"},
            Case{"n past 32 bits", "2147483648", "n: 2147483648 does not fit in 32 bits"},
            Case{"fewer names than n", "3 a b",
                 "name 3: expected a name, found the end of the input"},
            Case{"m missing", "2 a b\n", "m: expected an integer, found the end of the input"},
            Case{"m not a number", "2 a b c", "m: expected an integer, found \"c\""},
            Case{"m past 32 bits", "2 a b -2147483649", "m: -2147483649 does not fit in 32 bits"},
            Case{"fewer events than m", "2 a b 2 1:0 a\n",
                 "event 2: a: expected an integer, found the end of the input"},
            Case{"largest m, one event", "1 a 2147483647 1:0 a",
                 "event 2: a: expected an integer, found the end of the input"},
            Case{"a not a number", "2 a b 1 a:0 a",
                 "event 1: a: expected an integer, found \"a:0\""},
            Case{"a past 32 bits", "2 a b 1 -2147483649:0 a",
                 "event 1: a: -2147483649 does not fit in 32 bits"},
            Case{"a past 32 bits, no sign", "2 a b 1 2147483648:0 a",
                 "event 1: a: 2147483648 does not fit in 32 bits"},
            Case{"space before the colon", "2 a b 1 1 :0 a",
                 "event 1: expected \":\" directly after a, found whitespace"},
            Case{"another byte for the colon", "2 a b 1 12x:0 a",
                 "event 1: expected \":\" directly after a, found \"x:0\""},
            Case{"a long token for the colon", "1 a 1 1" + std::string(50, 'y') + " a",
                 "event 1: expected \":\" directly after a, found \"" + std::string(40, 'y') +
                     "...\""},
            Case{"input ends before the colon", "2 a b 1 1",
                 "event 1: expected \":\" directly after a, found the end of the input"},
            Case{"b not a number", "2 a b 1 1:x a", "event 1: b: expected an integer, found \"x\""},
            Case{"input ends after the colon", "2 a b 1 1:\n",
                 "event 1: b: expected an integer, found the end of the input"},
            Case{"b past 32 bits", "2 a b 1 1:2147483648 a",
                 "event 1: b: 2147483648 does not fit in 32 bits"},
            Case{"event without a name", "2 a b 1 1:0\n",
                 "event 1: expected a name, found the end of the input"},
            Case{"event without a name, whitespace after it", "1 a 1 1:0" + std::string(70, ' '),
                 "event 1: expected a name, found the end of the input"},
            Case{"name not in the list", "2 a b 1 1:0 A",
                 "event 1: name \"A\" is not in the name list"},
            Case{"a longer name not in the list", "2 a b 2 1:0 a 1:0 ab",
                 "event 2: name \"ab\" is not in the name list"},
            Case{"a name not in a list of several steps", many + "3 1:0 n199 2:0 n0 3:0 n200",
                 "event 3: name \"n200\" is not in the name list"},
            Case{"a name that only shares a prefix",
                 "2 abcdefghi abcdefghijklmnopq 1 1:0 abcdefghijklmnopr",
                 "event 1: name \"abcdefghijklmnopr\" is not in the name list"},
            Case{"odd bytes in a name are escaped", "1 a 1 1:0 \"\\\x01\xff",
                 "event 1: name \"\\\"\\\\\\x01\\xff\" is not in the name list"},
        }));
}

TEST(FileFailures, AreReported) {
    e2e::ExpectFileFailures(hoopscore, "1 a 0\n");
}

// Random logs in random spellings against the model.
TEST(MatchesModel, OnRandomLogs) {
    const e2e::Program program = hoopscore.sometimes_piped();
    std::mt19937 rng(20240611);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Names that share lengths, first bytes or prefixes, about multiples of 8 bytes long; long
    // lists add names "p0".."p299".
    const std::vector<std::string> pool = {
        "a",
        "b",
        "A",
        "Ab",
        "ab",
        "ab\0"s,
        "abcdefgh",
        "abcdefgX",
        "abcdefghi",
        "abcdefghj",
        "abcdefghij",
        "abcdefghik",
        "abcdefghijklmnop",
        "abcdefghijklmnoX",
        "abcdefghijklmnopq",
        "abcdefghijklmnopr",
        "abcdefghijklmnopqrstuvwx",
        "abcdefghijklmnopqrstuvwX",
        "abcdefghijklmnopqrstuvwxy",
        "abcdefghijklmnopqrstuvwxY",
        std::string(31, 'm') + "n",
        std::string(32, 'm'),
        std::string(32, 'm') + "n",
        "aaaabbbb",
        "bbbbaaaa",
        "x\x01\xff",
        std::string(80, 'z'),
        std::string(80, 'z') + "y",
    };
    auto any_name = [&](bool long_list) {
        if (long_list && pick(0, 2) != 0)
            return "p" + std::to_string(pick(0, 299));
        return pool[static_cast<std::size_t>(pick(0, static_cast<int>(pool.size()) - 1))];
    };
    const char spaces[] = " \t\n\v\f\r";
    auto gap = [&](int least) {
        std::string s;
        for (int i = pick(least, 3); i > 0; --i)
            s += spaces[pick(0, 5)];
        return s;
    };
    auto number = [&](std::int32_t v) {
        std::string s = v < 0 ? "-" : pick(0, 3) == 0 ? "+" : "";
        s += std::string(static_cast<std::size_t>(pick(0, 4) == 0 ? pick(1, 3) : 0), '0');
        const std::string digits = std::to_string(v);
        return s + (v < 0 ? digits.substr(1) : digits);
    };
    auto score = [&]() -> std::int32_t {
        switch (pick(0, 9)) {
            case 0:
                return INT32_MAX - pick(0, 2);
            case 1:
                return INT32_MIN + pick(0, 2);
            case 2:
                return pick(100000000, 999999999);
            default:
                return pick(-6, 20);
        }
    };
    for (int round = 0; round < 300; ++round) {
        const bool long_list = round % 3 == 0;
        const int n = long_list ? pick(12, 200) : pick(1, 5);
        std::vector<std::string> names;
        std::string input = gap(0) + number(n);
        for (int i = 0; i < n; ++i) {
            names.push_back(any_name(long_list));
            input += gap(1) + names.back();
        }
        const int m = pick(0, 9) == 0 ? -pick(0, 2) : pick(0, long_list ? 60 : 8);
        input += gap(1) + number(m);
        for (int e = 0; e < m; ++e) {
            const Event event{score(), score(), names[static_cast<std::size_t>(pick(0, n - 1))]};
            input +=
                gap(1) + number(event.a) + ":" + gap(0) + number(event.b) + gap(0) + event.name;
        }
        // Input after the last event is not read; where there is some, every event has the 64
        // bytes after it buffered.
        input += gap(0);
        if (round % 2 == 0)
            input += gap(1) + std::string(static_cast<std::size_t>(pick(64, 100)), '#');
        SCOPED_TRACE("round " + std::to_string(round) + ", input: " + input);
        ASSERT_TRUE(
            e2e::Answers(program.run(input), model::of("hoopscore").reference(input).output));
    }
}

}  // namespace
