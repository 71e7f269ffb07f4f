#include "e2e.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

// A run that takes longer than this is taken for a hang and killed.
constexpr auto kTimeLimit = std::chrono::seconds(120);

std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string escaped(std::string_view bytes) {
    std::ostringstream os;
    os << '"';
    for (unsigned char c : bytes) {
        if (c == '\n') {
            os << "\\n";
        } else if (c == '"' || c == '\\') {
            os << '\\' << c;
        } else if (c < 32 || c >= 127) {
            static const char digits[] = "0123456789abcdef";
            os << "\\x" << digits[c >> 4] << digits[c & 15];
        } else {
            os << c;
        }
    }
    os << '"';
    return os.str();
}

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

// Runs `program` with `dir` as working directory, no arguments, standard
// input from /dev/null and standard error into `error_file`.
int run_process(const std::string& program, const std::filesystem::path& dir,
                const std::filesystem::path& error_file) {
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork");
    if (pid == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int err = open(error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || err < 0 || dup2(in, 0) < 0 || dup2(err, 2) < 0 || chdir(dir.c_str()) != 0)
            _exit(125);
        // A sanitizer report must not pass for the programs' own exit status 1.
        setenv("ASAN_OPTIONS", "exitcode=66", 0);
        setenv("UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1:exitcode=66", 0);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
    int wstatus = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &wstatus, WNOHANG);
        if (done == pid)
            break;
        if (done < 0 && errno != EINTR)
            fail("waitpid");
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &wstatus, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

}  // namespace

void PrintTo(const Outcome& outcome, std::ostream* os) {
    *os << "{status " << outcome.status << ", stderr " << escaped(outcome.error) << ", output "
        << (outcome.output ? escaped(*outcome.output) : std::string("none")) << "}";
}

ScratchDir::ScratchDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/e2e-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        fail("mkdtemp " + pattern);
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void ScratchDir::write(const std::string& name, std::string_view bytes) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        fail("write " + name);
}

std::optional<std::string> ScratchDir::read(const std::string& name) const {
    const auto file = path_ / name;
    if (!std::filesystem::is_regular_file(file))
        return std::nullopt;
    return slurp(file);
}

Outcome Program::run(std::string_view input) const {
    ScratchDir dir;
    dir.write(input_name, input);
    return run_in(dir);
}

Outcome Program::run_in(const ScratchDir& dir) const {
    // Standard error goes beside the directory, not into it.
    const auto error_file = dir.path().string() + ".stderr";
    Outcome outcome;
    outcome.status = run_process(path, dir.path(), error_file);
    outcome.error = slurp(error_file);
    std::filesystem::remove(error_file);
    outcome.output = dir.read(output_name);
    return outcome;
}

::testing::AssertionResult Answers(const Outcome& outcome, std::string_view expected) {
    if (outcome.status == 0 && outcome.error.empty() && outcome.output == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected the answer " << escaped(expected) << ", got "
                                         << ::testing::PrintToString(outcome);
}

::testing::AssertionResult FailsWith(const Outcome& outcome, std::string_view prefix) {
    const std::string& error = outcome.error;
    const bool one_line = !error.empty() && error.find('\n') == error.size() - 1;
    if (outcome.status == 1 && one_line && error.compare(0, prefix.size(), prefix) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected exit status 1 and one line starting with " << escaped(prefix) << ", got "
           << ::testing::PrintToString(outcome);
}

void ExpectFileFailures(const Program& program, std::string_view valid_input) {
    const std::string name = std::filesystem::path(program.path).filename().string();
    const std::string in = name + ": " + program.input_name + ": ";
    const std::string out = name + ": " + program.output_name + ": ";
    {
        SCOPED_TRACE("no input file");
        ScratchDir dir;
        const Outcome outcome = program.run_in(dir);
        EXPECT_TRUE(FailsWith(outcome, in + "cannot open: No such file or directory\n"));
        EXPECT_EQ(outcome.output, std::nullopt);
    }
    {
        SCOPED_TRACE("input is a directory");
        ScratchDir dir;
        std::filesystem::create_directory(dir.path() / program.input_name);
        EXPECT_TRUE(FailsWith(program.run_in(dir), in + "cannot read: Is a directory\n"));
    }
    {
        SCOPED_TRACE("output name taken by a directory");
        ScratchDir dir;
        dir.write(program.input_name, valid_input);
        std::filesystem::create_directory(dir.path() / program.output_name);
        EXPECT_TRUE(FailsWith(program.run_in(dir), out + "cannot create: Is a directory\n"));
    }
    if (std::filesystem::exists("/dev/full")) {
        SCOPED_TRACE("output on a full device");
        ScratchDir dir;
        dir.write(program.input_name, valid_input);
        std::filesystem::create_symlink("/dev/full", dir.path() / program.output_name);
        EXPECT_TRUE(
            FailsWith(program.run_in(dir), out + "cannot write: No space left on device\n"));
    }
}

}  // namespace e2e
