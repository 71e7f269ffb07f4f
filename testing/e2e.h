// End-to-end harness: runs a real built program in a fresh temporary
// directory, the way a user would, and hands back what it left behind.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace e2e {

// What one run left: exit status (128 + signal number when killed by a
// signal), everything written to standard error, and the output file's bytes
// (nullopt when the program left no output file).
struct Outcome {
    int status = 0;
    std::string error;
    std::optional<std::string> output;
};

void PrintTo(const Outcome& outcome, std::ostream* os);

// A fresh directory under TMPDIR, removed with everything in it on destruction.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, std::string_view bytes) const;
    std::optional<std::string> read(const std::string& name) const;

  private:
    std::filesystem::path path_;
};

// A program under test and its two fixed file names.
struct Program {
    std::string path;
    std::string input_name;
    std::string output_name;

    // Writes `input` as the input file in a fresh directory and runs there.
    Outcome run(std::string_view input) const;
    // Runs in a directory the test has prepared (a missing input file, an
    // output name taken by a directory, ...).
    Outcome run_in(const ScratchDir& dir) const;
};

// Exit status 0, nothing on standard error, and the output file holds exactly
// `expected`.
::testing::AssertionResult Answers(const Outcome& outcome, std::string_view expected);

// Exit status 1 and one line on standard error that starts with `prefix` (for
// example "troopprod: army.in: request 3: "). The output file is not checked.
::testing::AssertionResult FailsWith(const Outcome& outcome, std::string_view prefix);

// The four ways the files themselves can fail, each with its one-line error and
// exit status 1: no input file (the output is then not created), an input that
// is a directory, an output name taken by a directory, and an output on a full
// device (skipped where /dev/full is missing). `valid_input` is any input the
// program answers.
void ExpectFileFailures(const Program& program, std::string_view valid_input);

}  // namespace e2e
