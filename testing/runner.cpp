#include "runner.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace runner {
namespace {

namespace fs = std::filesystem;

// The message is made from errno, so a caller without a failed system call behind it sets errno
// first, as executable does.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

// The child's environment: ours, with sanitizer reports that end in exit
// status 66. Made once; the child only reads it.
const std::vector<char*>& child_environment() {
    struct Environment {
        std::vector<std::string> owned;
        std::vector<char*> env;

        Environment() {
            bool asan = false, ubsan = false;
            for (char** e = environ; *e; ++e) {
                const std::string entry = *e;
                asan = asan || entry.rfind("ASAN_OPTIONS=", 0) == 0;
                ubsan = ubsan || entry.rfind("UBSAN_OPTIONS=", 0) == 0;
                owned.push_back(entry);
            }
            // A value the caller has set is kept as it is; nothing is merged into it.
            if (!asan)
                owned.push_back("ASAN_OPTIONS=exitcode=66");
            if (!ubsan)
                owned.push_back("UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=66");
            // Pointers are taken only once owned is complete. Another push_back could move the
            // strings, and a short string keeps its characters inside the object, so earlier
            // pointers would dangle.
            for (auto& entry : owned)
                env.push_back(entry.data());
            // execve finds the end of the list by this null.
            env.push_back(nullptr);
        }
    };
    // A local static is initialised once even when several threads arrive together. Changes to the
    // environment after the first run are not seen.
    static const Environment environment;
    return environment.env;
}

// `name` as execve takes it: as it is with a slash, absolute (the child changes
// directory before exec), and without one, the first executable of that name in PATH.
std::string executable(const std::string& name) {
    if (name.find('/') != std::string::npos)
        return fs::absolute(name).string();
    const char* path = std::getenv("PATH");
    std::string_view dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    for (;;) {
        // With "/usr/bin:/bin" the colon is at 8: the first candidate lies in /usr/bin, then 9
        // characters are dropped and "/bin" is left. An empty entry gives the bare name, which
        // means the current directory.
        const std::size_t colon = dirs.find(':');
        const fs::path candidate =
            fs::path(std::string(dirs.substr(0, colon == dirs.npos ? dirs.size() : colon))) / name;
        if (access(candidate.c_str(), X_OK) == 0)
            return fs::absolute(candidate).string();
        if (colon == dirs.npos)
            break;
        dirs.remove_prefix(colon + 1);
    }
    // The last access call may have left another error, such as a denied permission, which would
    // make the message misleading.
    errno = ENOENT;
    fail("no " + name + " in PATH");
}

// Each CRLF of `text` as LF, as a Windows program reads a text file back; false when a line break
// stands without its CR.
bool read_as_text(std::string& text) {
    std::string lines;
    bool every_line_end = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a CR directly before an LF is dropped; a lone CR stays in the text. The check below
        // looks back into the original text, where that CR still stands: "a\r\nb\n" becomes
        // "a\nb\n" and the result is false because of the second break.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        every_line_end = every_line_end && (text[i] != '\n' || (i > 0 && text[i - 1] == '\r'));
        lines += text[i];
    }
    text = std::move(lines);
    return every_line_end;
}

// Writes `input` into the named pipe `fifo` for run_piped() until all is written, the reader has
// closed the pipe or `over` is set. Nothing here blocks for long: the pipe is opened and written
// without blocking, so that a program that never opens its input or stops reading cannot hold
// the thread.
void feed(const fs::path& fifo, std::string_view input, std::uint64_t seed,
          const std::atomic<bool>& over) {
    // Where the reader is gone, a write fails with EPIPE and raises SIGPIPE, which would end the
    // whole test: it is blocked in this thread, and the one raised taken before the thread ends.
    sigset_t broken_pipe;
    sigemptyset(&broken_pipe);
    sigaddset(&broken_pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &broken_pipe, nullptr);
    auto pause = [](int microseconds) {
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    };
    // Without a reader, the open fails with ENXIO; the program opens its input soon after it
    // starts. Close-on-exec: a program that another thread starts meanwhile must not hold the
    // write end, or this program's input would never end.
    int fd = -1;
    while ((fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0) {
        if ((errno != ENXIO && errno != EINTR) || over)
            return;
        pause(100);
    }
    std::mt19937_64 rng(seed);
    for (std::size_t at = 0; at < input.size() && !over;) {
        // Each size below a bound drawn evenly from the powers of two up to 4096, so that small
        // inputs come in several chunks too. A write of up to PIPE_BUF (4096) bytes is whole or
        // none.
        const std::size_t most = std::size_t{1} << (rng() % 13);
        const std::size_t size = std::min<std::size_t>(1 + rng() % most, input.size() - at);
        const ssize_t written = write(fd, input.data() + at, size);
        if (written >= 0) {
            at += static_cast<std::size_t>(written);
            if (rng() % 8 == 0)  // so that the program's read may find the pipe empty
                pause(static_cast<int>(rng() % 200));
        } else if (errno == EAGAIN) {
            pollfd room = {fd, POLLOUT, 0};
            poll(&room, 1, 1);
        } else if (errno != EINTR) {
            break;  // EPIPE: the program closed its input
        }
    }
    close(fd);
    const timespec now = {0, 0};
    while (sigtimedwait(&broken_pipe, nullptr, &now) == SIGPIPE) {
    }
}

}  // namespace

Wrapper wrapper_from(std::string_view command) {
    Wrapper words;
    std::size_t at = 0;
    while (at < command.size()) {
        // find gives npos after the last word, and min turns that into the end of the command.
        const std::size_t end = std::min(command.find(' ', at), command.size());
        // Spaces in a row, or at either end, give no empty words. Quotes have no special meaning,
        // so a word cannot contain a space.
        if (end > at)
            words.emplace_back(command.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

ScratchDir::ScratchDir(const std::string& prefix) {
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp overwrites the six X characters in place, so
    // pattern holds the real name afterwards.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        fail("mkdtemp " + pattern);
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    // Symbolic links are removed themselves, not what they point to.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void ScratchDir::write(const std::string& name, std::string_view bytes) const {
    spill(path_ / name, bytes);
}

std::optional<std::string> ScratchDir::read(const std::string& name) const {
    const fs::path file = path_ / name;
    // A directory of that name gives nullopt like a missing file, while an empty file gives an
    // empty string.
    if (!fs::is_regular_file(file))
        return std::nullopt;
    return slurp(file);
}

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void spill(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        fail("write " + file.string());
}

Result run_in(const std::string& program, const fs::path& dir, const std::string& output_name,
              const Limits& limits, const Wrapper& wrapper) {
    // Standard output and error go beside the directory, not into it.
    const std::string out_file = dir.string() + ".stdout";
    const std::string err_file = dir.string() + ".stderr";
    // The child changes directory before exec: a relative path is taken from here.
    const std::string target = fs::absolute(program).string();
    // A wrapper that is not found throws here, before any process exists.
    const std::string exe = wrapper.empty() ? target : executable(wrapper.front());
    // With the wrapper {"qemu-x86_64", "-cpu", "qemu64"} the list becomes the full path of
    // qemu-x86_64, "-cpu", "qemu64", the program's absolute path and the closing null. The
    // pointers lead into exe, wrapper and target, which all outlive the fork.
    std::vector<const char*> argv = {exe.c_str()};
    for (std::size_t i = 1; i < wrapper.size(); ++i)
        argv.push_back(wrapper[i].c_str());
    if (!wrapper.empty())
        argv.push_back(target.c_str());
    argv.push_back(nullptr);
    char* const* envp = child_environment().data();
    const rlim_t size = static_cast<rlim_t>(limits.file_size);
    const struct rlimit file_size = {size, size};
    const struct rlimit no_core = {0, 0};

    // Between fork and exec the child makes only async-signal-safe calls:
    // the caller may have other threads.
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork");
    if (pid == 0) {
        // Out of the caller's process group: an interrupt at the terminal
        // reaches the caller, which lets the run finish, never the program.
        setpgid(0, 0);
        // The files are opened before chdir, since their names may be relative to the caller's
        // directory. The size limit holds for these captures as well as for the output file.
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
            dup2(err, 2) < 0 || chdir(dir.c_str()) != 0 || setrlimit(RLIMIT_FSIZE, &file_size) ||
            setrlimit(RLIMIT_CORE, &no_core))
            _exit(125);
        execve(exe.c_str(), const_cast<char* const*>(argv.data()), envp);
        // Reached only when execve fails, since on success it does not return.
        _exit(127);
    }
    // Whichever process comes second finds the work done, and an error from the call here is
    // ignored.
    setpgid(pid, pid);  // also here, so that the group exists before any kill

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(limits.seconds);
    Result result;
    int wstatus = 0;
    // The wait between polls doubles from 50 microseconds up to 2000, so short runs are noticed
    // quickly and long ones cost little processor time.
    auto nap = std::chrono::microseconds(50);
    for (;;) {
        // Polling comes before the deadline test, so a program that ended during the last nap is
        // not counted as timed out.
        const pid_t done = waitpid(pid, &wstatus, WNOHANG);
        if (done == pid)
            break;
        // A wait interrupted by a signal is simply tried again.
        if (done < 0 && errno != EINTR)
            fail("waitpid");
        if (Clock::now() > deadline) {
            // The program is not reaped yet, so its group id is still its own.
            kill(-pid, SIGKILL);
            // SIGKILL cannot be caught, so this wait can block; it also reaps the child.
            waitpid(pid, &wstatus, 0);
            result.timed_out = true;
            break;
        }
        std::this_thread::sleep_for(nap);
        nap = std::min(nap * 2, std::chrono::microseconds(2000));
    }
    // A program ended by SIGKILL, signal 9, gets status 128 + 9 = 137.
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    result.stdout_text = slurp(out_file);
    result.error = slurp(err_file);
    // The program's name decides here, not the wrapper's.
    if (is_windows(program))
        result.text_line_ends = read_as_text(result.error);
    std::error_code ignored;
    fs::remove(out_file, ignored);
    fs::remove(err_file, ignored);
    const fs::path output = dir / output_name;
    // An output name that leads to a directory or a device leaves output as nullopt. With a link
    // to /dev/full this also matters because reading that device never comes to an end.
    if (fs::is_regular_file(output)) {
        result.output = slurp(output);
        // read_as_text has to stand on the left: it also converts the output, and after a bad line
        // break on standard error the other order would skip it.
        if (is_windows(program))
            result.text_line_ends = read_as_text(*result.output) && result.text_line_ends;
    }
    return result;
}

Result run_piped(const std::string& program, const fs::path& dir, const std::string& input_name,
                 std::string_view input, const std::string& output_name, std::uint64_t seed,
                 const Limits& limits, const Wrapper& wrapper) {
    const fs::path fifo = dir / input_name;
    if (mkfifo(fifo.c_str(), 0600) != 0)
        fail("mkfifo " + fifo.string());
    std::atomic<bool> over{false};
    std::thread writer(feed, fifo, input, seed, std::cref(over));
    Result result;
    try {
        result = run_in(program, dir, output_name, limits, wrapper);
    } catch (...) {
        over = true;
        writer.join();
        throw;
    }
    over = true;
    writer.join();
    result.piped = true;
    return result;
}

std::string program_in(const fs::path& dir, const std::string& name) {
    // The .exe wins when both files are there.
    const fs::path windows = dir / (name + ".exe");
    return (fs::exists(windows) ? windows : dir / name).string();
}

bool is_windows(const std::string& program) {
    return fs::path(program).extension() == ".exe";
}

std::string escaped(std::string_view bytes, std::size_t limit) {
    std::ostringstream os;
    os << '"';
    std::size_t shown = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The limit is tested before each step, so a counted run may carry the total past it by up
        // to 11. The quote is closed before the size is given.
        if (shown >= limit) {
            os << "\"... (" << bytes.size() << " bytes in all)";
            return os.str();
        }
        std::size_t run = 1;
        // A long run is met at its first byte and then skipped whole. A run of 15 is written byte
        // by byte, each step counting a shorter rest.
        while (i + run < bytes.size() && bytes[i + run] == bytes[i])
            ++run;
        // As a plain char, a byte above 127 could be negative and c >> 4 would index outside
        // digits.
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        std::string one;
        if (c == '\n') {
            one = "\\n";
        } else if (c == '"' || c == '\\') {
            one = std::string("\\") + static_cast<char>(c);
        } else if (c < 32 || c >= 127) {
            static const char digits[] = "0123456789abcdef";
            one = std::string("\\x") + digits[c >> 4] + digits[c & 15];
        } else {
            one = std::string(1, static_cast<char>(c));
        }
        if (run >= 16) {
            // Closes the quoted text, writes the count and opens a new quote: "ab" followed by 20
            // zero bytes gives "ab" 20 x "\x00" "".
            os << "\" " << run << " x \"" << one << "\" \"";
            i += run - 1;
            // A run costs 12 of the limit however long it is; any other byte costs 1, even when
            // its escape is longer.
            shown += 12;
        } else {
            os << one;
            ++shown;
        }
    }
    os << '"';
    return os.str();
}

std::string describe(const Result& result, std::size_t limit) {
    std::ostringstream os;
    if (result.timed_out)
        os << "killed after the time limit";
    else if (result.status > 128)
        os << "killed by signal " << result.status - 128 << " (" << strsignal(result.status - 128)
           << ")";
    else
        os << "exit status " << result.status;
    os << ", stderr " << escaped(result.error, limit) << ", output "
       << (result.output ? escaped(*result.output, limit) : std::string("none"));
    if (!result.text_line_ends)
        os << " (a line break without its CR)";
    if (result.piped)
        os << ", the input through a pipe";
    if (!result.stdout_text.empty())
        os << ", stdout " << escaped(result.stdout_text, limit);
    return os.str();
}

std::string not_answer(const Result& result, std::string_view expected) {
    // A nullopt output is unequal to any text, so a missing file does not pass even when the
    // expected answer is empty.
    if (result.status == 0 && !result.timed_out && result.error.empty() &&
        result.stdout_text.empty() && result.output == expected && result.text_line_ends)
        return "";
    return "expected the answer " + escaped(expected) + ", got " + describe(result);
}

std::string not_refusal(const Result& result, std::string_view prefix) {
    const std::string& error = result.error;
    // The first line break must be the last character. The test for empty is needed: size() - 1
    // would wrap to npos, which is also what find returns there.
    const bool one_line = !error.empty() && error.find('\n') == error.size() - 1;
    if (result.status == 1 && !result.timed_out && one_line &&
        error.compare(0, prefix.size(), prefix) == 0 && result.stdout_text.empty())
        return "";
    return "expected exit status 1, one line starting with " + escaped(prefix) +
           " and nothing on standard output, got " + describe(result);
}

std::vector<FileFailure> file_failures(const std::string& program, const std::string& input_name,
                                       const std::string& output_name, std::string_view valid_input,
                                       const Limits& limits, const Wrapper& wrapper) {
    // A Windows C runtime cannot open a directory at all, and says so in its own words.
    const bool windows = is_windows(program);
    const fs::path path(program);
    // The messages name the program without its extension: troopprod.exe reports as "troopprod: ".
    const std::string name = (windows ? path.stem() : path.filename()).string();
    const std::string in = name + ": " + input_name + ": ";
    const std::string out = name + ": " + output_name + ": ";
    std::vector<FileFailure> failures;
    auto check = [&](const std::string& what, const ScratchDir& dir, const std::string& line) {
        const Result result = run_in(program, dir.path(), output_name, limits, wrapper);
        // Each line passed in ends with a line break, and not_refusal allows a break only at the
        // end, so standard error must equal the line exactly.
        failures.push_back({what, not_refusal(result, line)});
        return result;
    };
    {
        ScratchDir dir("files");
        const Result result =
            check("no input file", dir, in + "cannot open: No such file or directory\n");
        // The extra check runs only when the refusal itself was right, so the first fault is the
        // one reported.
        if (failures.back().fault.empty() && result.output)
            failures.back().fault = "an output file was created: " + describe(result);
    }
    {
        ScratchDir dir("files");
        fs::create_directory(dir.path() / input_name);
        const Result result = check(
            "input is a directory", dir,
            in + (windows ? "cannot open: Permission denied\n" : "cannot read: Is a directory\n"));
        // Both a missing and an empty output file are accepted.
        if (failures.back().fault.empty() && !result.output.value_or("").empty())
            failures.back().fault = "text in the output file: " + describe(result);
    }
    {
        ScratchDir dir("files");
        // With a valid input in place, only the output name can cause the refusal.
        dir.write(input_name, valid_input);
        fs::create_directory(dir.path() / output_name);
        check("output name taken by a directory", dir,
              out + (windows ? "cannot create: Permission denied\n"
                             : "cannot create: Is a directory\n"));
    }
    if (fs::exists("/dev/full")) {
        ScratchDir dir("files");
        dir.write(input_name, valid_input);
        // Opening the device succeeds and writing to it fails, which tests the error path after
        // the file has been opened.
        fs::create_symlink("/dev/full", dir.path() / output_name);
        check("output on a full device", dir, out + "cannot write: No space left on device\n");
    }
    return failures;
}

}  // namespace runner
