#include "e2e.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <sstream>

namespace e2e {
namespace {

namespace fs = std::filesystem;

// A run that takes longer than this is taken for a hang and killed. The longest run of the tests
// takes about a second under qemu (0.5 s natively), eight test binaries running at once.
constexpr double time_limit = 120;

std::string escaped(std::string_view bytes) {
    return runner::escaped(bytes);
}

// Keeps `input` under $E2E_SAVE_INPUTS/NAME/, named by its hash.
void save_input(const std::string& program, std::string_view input) {
    const char* dir = std::getenv("E2E_SAVE_INPUTS");
    if (!dir || !*dir)
        return;
    const fs::path folder = fs::path(dir) / fs::path(program).filename();
    fs::create_directories(folder);
    std::ostringstream name;
    name << std::hex << std::setw(16) << std::setfill('0') << std::hash<std::string_view>()(input)
         << ".in";
    runner::spill(folder / name.str(), input);
}

// $E2E_WRAPPER: a command that starts every program, for example "qemu-x86_64 -cpu qemu64".
const runner::Wrapper& wrapper() {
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

}  // namespace

void PrintTo(const Outcome& outcome, std::ostream* os) {
    *os << "{status " << outcome.status << ", stderr " << escaped(outcome.error) << ", output "
        << (outcome.output ? escaped(*outcome.output) : std::string("none"));
    if (!outcome.text_line_ends)
        *os << " (a line break without its CR)";
    if (!outcome.stdout_text.empty())
        *os << ", stdout " << escaped(outcome.stdout_text);
    *os << "}";
}

Outcome Program::run(std::string_view input) const {
    save_input(path, input);
    ScratchDir dir("e2e");
    dir.write(input_name, input);
    return run_in(dir);
}

Outcome Program::run_in(const ScratchDir& dir) const {
    runner::Limits limits;
    limits.seconds = time_limit;
    runner::Result r =
        runner::run_in(program_path(path), dir.path(), output_name, limits, wrapper());
    Outcome outcome;
    outcome.status = r.status;
    outcome.error = std::move(r.error);
    outcome.output = std::move(r.output);
    outcome.stdout_text = std::move(r.stdout_text);
    outcome.text_line_ends = r.text_line_ends;
    return outcome;
}

::testing::AssertionResult Answers(const Outcome& outcome, std::string_view expected) {
    if (outcome.status == 0 && outcome.error.empty() && outcome.stdout_text.empty() &&
        outcome.output == expected && outcome.text_line_ends)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected the answer " << escaped(expected) << ", got "
                                         << ::testing::PrintToString(outcome);
}

::testing::AssertionResult FailsWith(const Outcome& outcome, std::string_view prefix) {
    const std::string& error = outcome.error;
    const bool one_line = !error.empty() && error.find('\n') == error.size() - 1;
    if (outcome.status == 1 && one_line && error.compare(0, prefix.size(), prefix) == 0 &&
        outcome.stdout_text.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected exit status 1, one line starting with " << escaped(prefix)
           << " and nothing on standard output, got " << ::testing::PrintToString(outcome);
}

void ExpectFileFailures(const Program& program, std::string_view valid_input) {
    const std::string name = fs::path(program.path).filename().string();
    const std::string in = name + ": " + program.input_name + ": ";
    const std::string out = name + ": " + program.output_name + ": ";
    const bool windows = runner::is_windows(program_path(program.path));
    {
        SCOPED_TRACE("no input file");
        ScratchDir dir("e2e");
        const Outcome outcome = program.run_in(dir);
        EXPECT_TRUE(FailsWith(outcome, in + "cannot open: No such file or directory\n"));
        EXPECT_EQ(outcome.output, std::nullopt);
    }
    {
        SCOPED_TRACE("input is a directory");
        ScratchDir dir("e2e");
        fs::create_directory(dir.path() / program.input_name);
        EXPECT_TRUE(FailsWith(program.run_in(dir), windows ? in + "cannot open: Permission denied\n"
                                                           : in + "cannot read: Is a directory\n"));
    }
    {
        SCOPED_TRACE("output name taken by a directory");
        ScratchDir dir("e2e");
        dir.write(program.input_name, valid_input);
        fs::create_directory(dir.path() / program.output_name);
        EXPECT_TRUE(FailsWith(program.run_in(dir), windows
                                                       ? out + "cannot create: Permission denied\n"
                                                       : out + "cannot create: Is a directory\n"));
    }
    if (fs::exists("/dev/full")) {
        SCOPED_TRACE("output on a full device");
        ScratchDir dir("e2e");
        dir.write(program.input_name, valid_input);
        fs::create_symlink("/dev/full", dir.path() / program.output_name);
        EXPECT_TRUE(
            FailsWith(program.run_in(dir), out + "cannot write: No space left on device\n"));
    }
}

}  // namespace e2e
