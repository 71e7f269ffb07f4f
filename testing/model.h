// What each program must answer, written once per program in NAME/NAME_model.cpp: the reference
// answer for an input, a generator of small valid cases, the form of the output, hand-made seeds
// and a vocabulary of tokens. The program's tests, the contract test and the fuzz driver all ask
// the model. A model shares nothing with the program it checks: it reads its input with the
// plain reader below and computes the answer the plainest way that stays fast enough.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace model {

using Rng = std::mt19937_64;

// What the reference expects from one input.
struct Verdict {
    // Answer: exit 0 with `output`. Error: exit 1 and, for a program that answers as it reads,
    // `output` holds exactly what must stand in the output file (the answers before the bad
    // item); otherwise the file is empty or absent.
    enum Kind { Answer, Error } kind = Answer;
    std::string output;
    // The input asks for more work than the reference should take (a valid case whose cost
    // grows with the product of two counts): a fuzz run skips it, a replay runs it without
    // checking the answer.
    bool costly = false;
    // Why the reference rejects the input; where a test needs it, the program's own message
    // after "PROGRAM: FILE: ".
    std::string why;
};

// The input of the contract test around one integer token: `prefix`, the token, `suffix`. A
// message names the token `item`; one that refuses the value read starts with `refused`.
struct IntegerSlot {
    std::string prefix;
    std::string suffix;
    std::string item;
    std::string refused;
};

struct Model {
    std::string name;
    // Lines already answered may stand in the output file on an error.
    bool answers_as_it_reads = false;
    std::vector<std::string> seeds;
    std::vector<std::string> vocabulary;
    std::string (*generate)(Rng&);
    bool (*form)(const std::string& output);
    Verdict (*reference)(const std::string& input);
    IntegerSlot integer_slot;
    // For a program that reads words: the input before and after a word that the answer turns
    // on alone.
    std::pair<std::string, std::string> (*word_around)(const std::string& word) = nullptr;
    // Where the reference has two ways to an answer (a plain one for small cases and a fast
    // one), what they disagree on; empty when they agree.
    std::vector<std::string> (*disagreements)() = nullptr;
    // The program's files, as the program list names them.
    std::string input = {};
    std::string output = {};
};

// One model for each program of the program list, in its order. Throws std::logic_error when a
// listed program has no model.
const std::vector<Model>& models();
// The model of a listed program; throws std::logic_error for any other name.
const Model& of(const std::string& name);

// Tokens every program is fed besides its own vocabulary.
const std::vector<std::string>& common_vocabulary();

// ---- what the models are written with ----

bool is_space(unsigned char c);
bool is_digit(unsigned char c);

// Reads the input as "%d" and "%s" read it.
class Reader {
  public:
    explicit Reader(const std::string& text) : s_(text) {}

    enum Status { Ok, End, NotInteger, TooBig };

    // Skips whitespace, then an optional sign and one or more digits.
    Status integer(std::int32_t& value);
    // Skips whitespace, then takes the maximal run of other bytes.
    std::optional<std::string> word();
    // True when nothing but whitespace is left.
    bool at_end();
    // The byte right after the last item read, consumed when it is `c`.
    bool take(char c);

  private:
    void skip_space();

    const std::string& s_;
    std::size_t at_ = 0;
};

const char* status_text(Reader::Status status);

Verdict answer(std::string output);
Verdict error(std::string why, std::string output = {});
// Work a reference may do on one input, about what the programs do in a fraction of a second
// under the sanitizers.
constexpr std::int64_t most_work = 20000000;
Verdict costly();

// Reads one integer into a new variable `var`, or returns the error "WHAT: why".
#define MODEL_READ_INT(reader, var, what, written)                    \
    std::int32_t var = 0;                                             \
    if (auto st_ = (reader).integer(var); st_ != ::model::Reader::Ok) \
        return ::model::error(std::string(what) + ": " + ::model::status_text(st_), written);

// A decimal as "%d" (or "%lld") writes it: optional '-', no leading zero, within lo..hi.
bool decimal(const std::string& s, bool allow_negative, long long lo, long long hi);
// Splits "a\nb\n" into lines; false unless every line ends with '\n'.
bool lines_of(const std::string& s, std::vector<std::string>& lines);

// An input as its tokens, split at whitespace, and the whitespace around them, to be changed and
// put together again.
struct Tokens {
    std::vector<std::string> tokens;
    std::vector<std::string> gaps;  // gaps[k] before tokens[k]; the last one after every token

    explicit Tokens(const std::string& input);
    std::string text() const;
    // Where token k begins in text(), and where it ends.
    std::size_t start(std::size_t k) const;
    std::size_t end(std::size_t k) const { return start(k) + tokens[k].size(); }
};

template <class T>
T pick(Rng& rng, const std::vector<T>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
}
long long between(Rng& rng, long long lo, long long hi);
// A separator: mostly one space or line break, sometimes other whitespace.
std::string gap(Rng& rng);
std::string num(long long v);

}  // namespace model
