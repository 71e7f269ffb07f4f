/*
 * Holds the plain parsing, checking and random-text tools that models are written with, and builds
 * the models on request. A reference answer is read through Reader, whose calls move one shared
 * position forward over a string that must outlive it, and comes back as a Verdict made by answer,
 * error or costly. Tokens takes an input apart so that it can be changed and joined again.
 * models() gets its entries through of(), which joins the program list to the model list by name
 * and keeps what it has built.
 */
#include "model.h"

#include <program_list.h>

#include <climits>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "model_list.h"

namespace model {

// Reader and Tokens both split on this test, so they agree on where a token ends. A NUL byte or
// one above 127 belongs to a token.
bool is_space(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// `value` is written on Ok alone. On NotInteger the position stays at the sign or the offending
// byte, so a sign without a digit after it is not consumed; on TooBig the whole run of digits is.
Reader::Status Reader::integer(std::int32_t& value) {
    skip_space();
    if (at_ == s_.size())
        return End;
    std::size_t p = at_;
    bool negative = false;
    if (s_[p] == '+' || s_[p] == '-') {
        negative = s_[p] == '-';
        ++p;
    }
    if (p == s_.size() || !is_digit(static_cast<unsigned char>(s_[p])))
        return NotInteger;
    std::int64_t magnitude = 0;
    bool big = false;
    while (p < s_.size() && is_digit(static_cast<unsigned char>(s_[p]))) {
        // Past 2^32 digits are still consumed but no longer added, so the 64-bit sum cannot
        // overflow: 99999999999999999999 stops growing at 9999999999, after its tenth digit.
        if (!big)
            magnitude = magnitude * 10 + (s_[p] - '0');
        if (magnitude > (std::int64_t{1} << 32))
            big = true;
        ++p;
    }
    // The sign is applied in 64 bits, so -2147483648 passes the range test below although
    // 2147483648 does not.
    const std::int64_t v = negative ? -magnitude : magnitude;
    at_ = p;
    if (big || v < INT32_MIN || v > INT32_MAX)
        return TooBig;
    value = static_cast<std::int32_t>(v);
    return Ok;
}

std::optional<std::string> Reader::word() {
    skip_space();
    if (at_ == s_.size())
        return std::nullopt;
    const std::size_t from = at_;
    while (at_ < s_.size() && !is_space(static_cast<unsigned char>(s_[at_])))
        ++at_;
    return s_.substr(from, at_ - from);
}

bool Reader::at_end() {
    skip_space();
    return at_ == s_.size();
}

// No whitespace is skipped first: once 12 is read from "12 :34", take(':') returns false and the
// position stays on the space.
bool Reader::take(char c) {
    if (at_ < s_.size() && s_[at_] == c) {
        ++at_;
        return true;
    }
    return false;
}

void Reader::skip_space() {
    while (at_ < s_.size() && is_space(static_cast<unsigned char>(s_[at_])))
        ++at_;
}

const char* status_text(Reader::Status status) {
    switch (status) {
        case Reader::End:
            return "the end of the input";
        case Reader::NotInteger:
            return "not an integer";
        case Reader::TooBig:
            return "does not fit in 32 bits";
        default:
            return "ok";
    }
}

Verdict answer(std::string output) {
    Verdict v;
    v.output = std::move(output);
    return v;
}

Verdict error(std::string why, std::string output) {
    Verdict v;
    v.kind = Verdict::Error;
    v.why = std::move(why);
    v.output = std::move(output);
    return v;
}

// `kind` stays Answer and `output` empty, so a caller must look at `costly` before it compares the
// answer.
Verdict costly() {
    Verdict v;
    v.costly = true;
    return v;
}

bool decimal(const std::string& s, bool allow_negative, long long lo, long long hi) {
    std::size_t p = 0;
    if (allow_negative && !s.empty() && s[0] == '-')
        p = 1;
    // The largest long long, 9223372036854775807, has nineteen digits. An empty string and a lone
    // "-" also end here, so s[p] below is a digit's place.
    if (p == s.size() || s.size() - p > 19)
        return false;
    for (std::size_t i = p; i < s.size(); ++i)
        if (!is_digit(static_cast<unsigned char>(s[i])))
            return false;
    if (s[p] == '0' && s.size() - p > 1)
        return false;
    if (p == 1 && s == "-0")
        return false;
    // Nineteen digits can exceed a long long, as 9999999999999999999 does, so the sum is kept in a
    // long double.
    long double v = 0;
    for (std::size_t i = p; i < s.size(); ++i)
        v = v * 10 + (s[i] - '0');
    if (p == 1)
        v = -v;
    return v >= static_cast<long double>(lo) && v <= static_cast<long double>(hi);
}

// Appends to `lines` without clearing it, even when the result is false: "a\nb" adds "a" and then
// fails. An empty string is true and adds nothing.
bool lines_of(const std::string& s, std::vector<std::string>& lines) {
    std::size_t from = 0;
    while (from < s.size()) {
        const std::size_t nl = s.find('\n', from);
        if (nl == std::string::npos)
            return false;
        lines.push_back(s.substr(from, nl - from));
        from = nl + 1;
    }
    return true;
}

Tokens::Tokens(const std::string& input) {
    std::size_t at = 0;
    for (;;) {
        const std::size_t from = at;
        while (at < input.size() && is_space(static_cast<unsigned char>(input[at])))
            ++at;
        // Stored even when empty, so there is one gap more than tokens and text() gives the input
        // back byte for byte: " 1 2" has the gaps " ", " " and "". An edit that adds or removes a
        // token must do the same to the gaps.
        gaps.push_back(input.substr(from, at - from));
        if (at == input.size())
            return;
        const std::size_t token = at;
        while (at < input.size() && !is_space(static_cast<unsigned char>(input[at])))
            ++at;
        tokens.push_back(input.substr(token, at - token));
    }
}

std::string Tokens::text() const {
    std::string all;
    for (std::size_t k = 0; k < tokens.size(); ++k)
        all += gaps[k] + tokens[k];
    return all + gaps.back();
}

// Summed from the present sizes, so it stays right after an edit. In " 1 2" token 1 begins at 1 +
// (1 + 1) = 3.
std::size_t Tokens::start(std::size_t k) const {
    std::size_t at = gaps[0].size();
    for (std::size_t i = 0; i < k; ++i)
        at += tokens[i].size() + gaps[i + 1].size();
    return at;
}

// Both ends can be drawn; lo must not be greater than hi.
long long between(Rng& rng, long long lo, long long hi) {
    return std::uniform_int_distribution<long long>(lo, hi)(rng);
}

std::string gap(Rng& rng) {
    switch (between(rng, 0, 9)) {
        case 0:
            return "\r\n";
        case 1:
            return "\t";
        case 2:
            return " \f\v ";
        case 3:
        case 4:
            return "\n";
        default:
            return " ";
    }
}

std::string num(long long v) {
    return std::to_string(v);
}

const std::vector<std::string>& common_vocabulary() {
    // Many entries sit at or just past a width limit: 4294967297 cut to 32 bits would read as 1.
    // The entry with a NUL inside passes its length, 3, since the string would otherwise end at
    // the NUL, and its literal is split so that the 2 does not join the \0 escape.
    static const std::vector<std::string> v = {
        "0",
        "1",
        "-1",
        "2",
        "2147483647",
        "-2147483648",
        "2147483648",
        "-2147483649",
        "4294967296",
        "4294967297",
        "99999999999999999999",
        "4294967295",
        "-4294967295",
        "10000000000",
        "21474836470",
        "+2147483648",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775809",
        "18446744073709551616",
        "18446744073709551617",
        "-99999999999999999999",
        "00000000000000000000000000002147483647",
        "-0000000000000000000000000000002147483648",
        "+",
        "-",
        "+-1",
        "-+1",
        "--1",
        "++1",
        "+7",
        "-0",
        "+0",
        "1x",
        "0x10",
        "1e5",
        "1.5",
        "12:34",
        ":",
        "",
        std::string(1, '\0'),
        std::string("1\0"
                    "2",
                    3),
        "\x80",
        "\xff",
        "\xc3\xa9",
        "\r",
        "\t",
        "\f",
        "\v",
        "\r\n",
        std::string(100000, '7'),
        std::string(100000, 'a'),
        std::string(99999, '0') + "5",
        "-" + std::string(99999, '0') + "3",
        "00000000000000000000002147483647",
        "+1",
        " ",
        "\n",
    };
    return v;
}

const Model& of(const std::string& name) {
    // Built on first use, so that a test binary builds only its own program's model.
    static std::mutex lock;
    // A std::map leaves its elements in place as others are added, so the references handed out
    // stay valid.
    static std::map<std::string, Model> made;
    // Held while entry.model() runs too, so threads cannot build one model twice. A model's
    // builder must not call of(), because this mutex is not recursive.
    const std::lock_guard<std::mutex> guard(lock);
    if (const auto it = made.find(name); it != made.end())
        return it->second;
    for (const ProgramEntry& program : program_list) {
        if (program.name != name)
            continue;
        for (const ModelEntry& entry : model_list) {
            if (entry.name != name)
                continue;
            Model m = entry.model();
            m.input = program.input;
            m.output = program.output;
            return made.emplace(name, std::move(m)).first->second;
        }
        throw std::logic_error("no model of " + name + " in " + name + "/" + name + "_model.cpp");
    }
    throw std::logic_error("no model of " + name + ", which is not in the program list");
}

const std::vector<Model>& models() {
    // Holds copies of the models of() keeps. If of() throws, the static stays uninitialised and
    // the next call tries again.
    static const std::vector<Model> listed = [] {
        std::vector<Model> list;
        for (const ProgramEntry& program : program_list)
            list.push_back(of(program.name));
        return list;
    }();
    return listed;
}

}  // namespace model
