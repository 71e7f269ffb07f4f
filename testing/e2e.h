// End-to-end harness: GoogleTest checks on top of the process runner. A test runs a real built
// program in a fresh temporary directory, the way a user would, and checks what it left behind.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runner.h"

namespace runner {
void PrintTo(const Result& result, std::ostream* os);
}  // namespace runner

namespace e2e {

// The size of the programs' reads from their input, the build's READ_BUFFER: each read of a file
// ends at a multiple of it, the read buffer's edges.
constexpr std::size_t read_buffer = READ_BUFFER;

// What one run left: exit status, standard error and output, and the output file's bytes.
using Outcome = runner::Result;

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
    // With a pipe share, one input in `pipe_share`, chosen by the input's hash, comes through a
    // named pipe as run_piped() feeds it.
    Outcome run(std::string_view input) const;
    // As run(), but the input comes through a named pipe in chunks of 1 to 4096 bytes that are
    // drawn from `seed` (runner::run_piped), so that the program's reads come back short. A
    // Windows program reads a file, as run() writes it.
    Outcome run_piped(std::string_view input, std::uint64_t seed) const;
    // Runs in a directory the test has prepared (a missing input file, an
    // output name taken by a directory, ...).
    Outcome run_in(const ScratchDir& dir) const;
    // This program with a pipe share of 8: what the random comparisons against a model run.
    Program sometimes_piped() const;

    unsigned pipe_share = 0;  // 0: every input is a file
};

// The built program of that name, with the files the program list gives it.
Program program(const std::string& name);

// Exit status 0, nothing on standard error or standard output, and the output
// file holds exactly `expected` (on Windows, with each line end as CRLF).
::testing::AssertionResult Answers(const Outcome& outcome, std::string_view expected);

// Exit status 1, one line on standard error that starts with `prefix` (for
// example "troopprod: army.in: request 3: ") and nothing on standard output.
// The output file is not checked.
::testing::AssertionResult FailsWith(const Outcome& outcome, std::string_view prefix);

// The four ways the files themselves can fail (runner::file_failures), their errors worded as
// the program's C runtime words them. `valid_input` is any input the program answers.
void ExpectFileFailures(const Program& program, std::string_view valid_input);

// One row of a table: what it shows (the input is shown where this is empty), the input, the
// answer or the message expected of it, and where the row is written, at which a failure of it is
// reported. A row is spelled Case{...}, which takes the row's own file and line; a bare {...} in a
// list does not compile, as GCC would take the line of the call for it.
struct Case {
    explicit Case(std::string shows, std::string given, std::string wanted,
                  const char* in_file = __builtin_FILE(), int at_line = __builtin_LINE())
        : what(std::move(shows)),
          input(std::move(given)),
          expected(std::move(wanted)),
          file(in_file),
          line(at_line) {}
    std::string what;
    std::string input;
    std::string expected;
    const char* file;
    int line;
};

// The NAME of the kernel that the CPU probe (testing/cpu_features.cpp) picks on this CPU from the
// kernel table in `source`, a path from the source folder; empty, after a test failure with the
// probe's message, where it picks none. A kernel-choice test compares it with the choice of the
// program's own code compiled into the test: the probe reads the table's text apart from that
// code. The shipped program's choice is not observed, as it takes no arguments and reads no
// environment that could report it; the qemu-* runs start it on CPUs that take each path.
std::string probed_kernel(const std::string& source);

// Each case is answered with exactly `expected` (Answers).
void ExpectAnswers(const Program& program, const std::vector<Case>& cases);

// Each case fails with exactly the line "PROGRAM: INPUT: " + `expected` (FailsWith), and its
// output file is empty: nothing was answered before the fault.
void ExpectRefusals(const Program& program, const std::vector<Case>& cases);

}  // namespace e2e
