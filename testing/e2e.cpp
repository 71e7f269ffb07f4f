/*
 * Turns the process runner's results into GoogleTest checks. A run resolves the program's path,
 * keeps a copy of the input if asked, writes the input to a fresh scratch directory or feeds it
 * through a pipe, and starts the program under the shared time limit and wrapper. The runner
 * reports a fault as text, and an empty text becomes a passed assertion. The table checks at the
 * end run each case and report a failure at the row's own file and line.
 */
#include "e2e.h"

#include <program_list.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace runner {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Result; elsewhere a failed check would not print through it.
void PrintTo(const Result& result, std::ostream* os) {
    *os << "{" << describe(result) << "}";
}

}  // namespace runner

namespace e2e {
namespace {

namespace fs = std::filesystem;

// A run that takes longer than this is taken for a hang and killed. The longest run of the tests
// takes about a second under qemu (0.5 s natively), eight test binaries running at once.
constexpr double time_limit = 120;

runner::Limits limits() {
    runner::Limits limits;
    limits.seconds = time_limit;
    return limits;
}

// Keeps `input` under $E2E_SAVE_INPUTS/NAME/, named by its hash.
void save_input(const std::string& program, std::string_view input) {
    const char* dir = std::getenv("E2E_SAVE_INPUTS");
    if (!dir || !*dir)
        return;
    const fs::path folder = fs::path(dir) / fs::path(program).filename();
    fs::create_directories(folder);
    std::ostringstream name;
    // Padded to 16 hex digits, so a hash of 0x2a gives 000000000000002a.in. The same input maps to
    // the same name, so repeated runs add no further files.
    name << std::hex << std::setw(16) << std::setfill('0') << std::hash<std::string_view>()(input)
         << ".in";
    runner::spill(folder / name.str(), input);
}

// $E2E_WRAPPER: a command that starts every program, for example "qemu-x86_64 -cpu qemu64".
const runner::Wrapper& wrapper() {
    // Split once, at the first run; a later change of the variable in this process has no effect.
    static const runner::Wrapper words = runner::wrapper_from(
        std::getenv("E2E_WRAPPER") != nullptr ? std::getenv("E2E_WRAPPER") : "");
    return words;
}

// $E2E_PROGRAM_DIR: where the programs of a cross build are, run in place of the ones built here.
std::string program_path(const std::string& path) {
    const char* dir = std::getenv("E2E_PROGRAM_DIR");
    if (!dir || !*dir)
        return path;
    return runner::program_in(dir, fs::path(path).filename().string());
}

::testing::AssertionResult as_assertion(const std::string& fault) {
    if (fault.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fault;
}

std::string shown(const Case& c) {
    return c.what.empty() ? runner::escaped(c.input, 200) : c.what;
}

}  // namespace

Outcome Program::run(std::string_view input) const {
    // The test for 0 also guards the modulo. With a share of 8, a hash of 24 goes to the pipe and
    // 25 to a file; the hash doubles as the seed, so an input's chunks repeat with it. run_piped()
    // saves the input itself, hence the return before save_input().
    if (pipe_share != 0) {
        const std::size_t hash = std::hash<std::string_view>()(input);
        if (hash % pipe_share == 0)
            return run_piped(input, hash);
    }
    save_input(path, input);
    ScratchDir dir("e2e");
    dir.write(input_name, input);
    return run_in(dir);
}

Outcome Program::run_piped(std::string_view input, std::uint64_t seed) const {
    const std::string program = program_path(path);
    if (runner::is_windows(program)) {
        // The copy's share must be 0: with the share kept, run() could choose the pipe again and
        // the two would call each other without end.
        Program file = *this;
        file.pipe_share = 0;
        return file.run(input);
    }
    save_input(path, input);
    ScratchDir dir("e2e");
    return runner::run_piped(program, dir.path(), input_name, input, output_name, seed, limits(),
                             wrapper());
}

Outcome Program::run_in(const ScratchDir& dir) const {
    return runner::run_in(program_path(path), dir.path(), output_name, limits(), wrapper());
}

Program Program::sometimes_piped() const {
    Program some = *this;
    some.pipe_share = 8;
    return some;
}

Program program(const std::string& name) {
    // The braces leave pipe_share at its default of 0, so a program reads from files until
    // sometimes_piped() is asked for.
    for (const ProgramEntry& p : program_list)
        if (p.name == name)
            return {runner::program_in(BIN_DIR, p.name), p.input, p.output};
    throw std::logic_error("no program " + name + " in the program list");
}

::testing::AssertionResult Answers(const Outcome& outcome, std::string_view expected) {
    return as_assertion(runner::not_answer(outcome, expected));
}

::testing::AssertionResult FailsWith(const Outcome& outcome, std::string_view prefix) {
    return as_assertion(runner::not_refusal(outcome, prefix));
}

void ExpectFileFailures(const Program& program, std::string_view valid_input) {
    for (const runner::FileFailure& failure :
         runner::file_failures(program_path(program.path), program.input_name, program.output_name,
                               valid_input, limits(), wrapper()))
        EXPECT_TRUE(failure.fault.empty()) << failure.what << ": " << failure.fault;
}

std::string probed_kernel(const std::string& source) {
    // Standard error is joined to the output, so that the probe's own message appears in the
    // failure below.
    const std::string command =
        std::string(CPU_FEATURES) + " --kernel '" + SOURCE_DIR + "/" + source + "' 2>&1";
    std::FILE* const probe = popen(command.c_str(), "r");
    if (probe == nullptr) {
        ADD_FAILURE() << "cannot start " << command;
        return "";
    }
    std::string said;
    char bytes[256];
    // Reads to the end of the output before pclose(), which waits for the probe to exit.
    for (std::size_t got; (got = std::fread(bytes, 1, sizeof bytes, probe)) != 0;)
        said.append(bytes, got);
    // A good reply is exit status 0 and a line such as "avx2\n", returned without its line end.
    if (pclose(probe) != 0 || said.empty() || said.back() != '\n') {
        ADD_FAILURE() << command << ": " << said;
        return "";
    }
    said.pop_back();
    return said;
}

void ExpectAnswers(const Program& program, const std::vector<Case>& cases) {
    for (const Case& c : cases)
        if (const auto answered = Answers(program.run(c.input), c.expected); !answered)
            ADD_FAILURE_AT(c.file, c.line) << shown(c) << ": " << answered.message();
}

void ExpectRefusals(const Program& program, const std::vector<Case>& cases) {
    const std::string name = fs::path(program.path).filename().string();
    for (const Case& c : cases) {
        const Outcome outcome = program.run(c.input);
        // The line end closes the prefix, so that a longer message starting with the expected
        // words does not pass.
        if (const auto refused =
                FailsWith(outcome, name + ": " + program.input_name + ": " + c.expected + "\n");
            !refused)
            ADD_FAILURE_AT(c.file, c.line) << shown(c) << ": " << refused.message();
        // A missing file is an empty optional, which differs from an optional holding "", so it
        // fails here too.
        if (outcome.output != std::optional<std::string>(""))
            ADD_FAILURE_AT(c.file, c.line)
                << shown(c) << ": the output file holds "
                << (outcome.output ? "\"" + runner::escaped(*outcome.output, 200) + "\""
                                   : std::string("nothing: it is missing"));
    }
}

}  // namespace e2e
