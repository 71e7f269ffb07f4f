// Per-program knowledge of the fuzz driver: file names, hand-made seeds, a
// token vocabulary, a generator of small valid cases, the output form, and a
// small reference that says what the program must do with a given input.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

using Rng = std::mt19937_64;

// What the reference expects from one input.
struct Verdict {
    // Answer: exit 0 with `output`. Error: exit 1 and, for a program that
    // answers as it reads, `output` holds exactly what must stand in the output
    // file (the answers before the bad item); otherwise the file is empty or
    // absent.
    enum Kind { Answer, Error } kind = Answer;
    std::string output;
    // Other outputs that are as good as `output` (a choice the program may
    // make either way); `error_ok` also allows a clean error there.
    std::vector<std::string> also;
    bool error_ok = false;
    // The input asks for more work than a fuzz run should take (a valid
    // case whose cost grows with the product of two counts): not run.
    bool costly = false;
    // Why the reference rejects the input (for the failure report).
    std::string why;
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
    // The program's files, as the program list names them.
    std::string input = {};
    std::string output = {};
};

// One model for each program of the program list, in its order. Throws
// std::logic_error when a listed program has no model, or a model no program.
const std::vector<Model>& models();
const Model* find_model(const std::string& name);

// Tokens every program is fed besides its own vocabulary.
const std::vector<std::string>& common_vocabulary();

}  // namespace fuzz
