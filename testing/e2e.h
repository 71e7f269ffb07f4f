// End-to-end harness: GoogleTest checks on top of the process runner. A test
// runs a real built program in a fresh temporary directory, the way a user
// would, and checks what it left behind.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "runner.h"

namespace e2e {

// What one run left: exit status (128 + signal number when killed by a
// signal), everything written to standard error and to standard output, and
// the output file's bytes (nullopt when the program left no output file).
struct Outcome {
    int status = 0;
    std::string error;
    std::optional<std::string> output;
    std::string stdout_text;
    bool text_line_ends = true;  // false: a Windows program wrote a line break without its CR
};

void PrintTo(const Outcome& outcome, std::ostream* os);

// A fresh directory under TMPDIR, removed with everything in it on destruction.
using ScratchDir = runner::ScratchDir;

// A program under test and its two fixed file names.
struct Program {
    std::string path;
    std::string input_name;
    std::string output_name;

    // Writes `input` as the input file in a fresh directory and runs there.
    // With E2E_SAVE_INPUTS=DIR set, the input is also kept as
    // DIR/PROGRAM/HASH.in (the fuzz campaign's seeds). With E2E_WRAPPER set,
    // every run starts the program through that command (runner::Wrapper), and with
    // E2E_PROGRAM_DIR=DIR set, the program of the same name in DIR (NAME or NAME.exe, a cross
    // build's) is run instead. A Windows program's output is read as a text file there reads
    // it: its CRLF line ends as LF.
    Outcome run(std::string_view input) const;
    // Runs in a directory the test has prepared (a missing input file, an
    // output name taken by a directory, ...).
    Outcome run_in(const ScratchDir& dir) const;
};

// Exit status 0, nothing on standard error or standard output, and the output
// file holds exactly `expected` (on Windows, with each line end as CRLF).
::testing::AssertionResult Answers(const Outcome& outcome, std::string_view expected);

// Exit status 1, one line on standard error that starts with `prefix` (for
// example "troopprod: army.in: request 3: ") and nothing on standard output.
// The output file is not checked.
::testing::AssertionResult FailsWith(const Outcome& outcome, std::string_view prefix);

// The four ways the files themselves can fail, each with its one-line error and
// exit status 1: no input file (the output is then not created), an input that
// is a directory, an output name taken by a directory, and an output on a full
// device (skipped where /dev/full is missing). The errors are worded as the
// program's C runtime words them (runner::is_windows). `valid_input` is any input the
// program answers.
void ExpectFileFailures(const Program& program, std::string_view valid_input);

}  // namespace e2e
