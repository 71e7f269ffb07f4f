// Process runner: starts a built program the way a user would, in a folder of
// its own with no arguments and standard input from /dev/null, under a time
// limit and resource limits, and hands back everything it left behind. Plain
// C++17 and POSIX; the test harness and the fuzz driver both run programs
// through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runner {

// What one run left: exit status (128 + signal number when killed by a
// signal), whether the time limit killed it, its standard output and standard
// error, and the output file's bytes (nullopt when there is no such file).
struct Result {
    int status = 0;
    bool timed_out = false;
    std::string stdout_text;
    std::string error;
    std::optional<std::string> output;
    // False when a Windows program's standard error or output file holds a line break without
    // the CR before it, which a text stream there never writes (both have their CRLF line ends
    // read as LF).
    bool text_line_ends = true;
    // The input came through a named pipe (run_piped).
    bool piped = false;
};

struct Limits {
    double seconds = 120;                     // then the process group is killed
    unsigned long long file_size = 64 << 20;  // larger writes end in SIGXFSZ
};

// A fresh directory under TMPDIR, removed with everything in it on destruction.
class ScratchDir {
  public:
    explicit ScratchDir(const std::string& prefix = "run");
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, std::string_view bytes) const;
    std::optional<std::string> read(const std::string& name) const;

  private:
    std::filesystem::path path_;
};

// A command that starts the program, given as its last argument, for example
// {"qemu-x86_64", "-cpu", "qemu64"}: a name without a slash is looked up in
// PATH. Empty: the program is started itself.
using Wrapper = std::vector<std::string>;

// The words of `command`, split at spaces, as an option or a variable gives a wrapper.
Wrapper wrapper_from(std::string_view command);

// Runs `program` with `dir` as its working directory, in a process group of
// its own, with no core dumps, through `wrapper` when one is given. The
// standard error and output file of a Windows program are read as text: CRLF as LF. Unless
// set already, ASAN_OPTIONS and UBSAN_OPTIONS make a sanitizer report end in
// exit status 66, which cannot pass for a program's own exit status 1. Safe
// to call from several threads. Throws std::runtime_error when the run
// cannot be set up.
Result run_in(const std::string& program, const std::filesystem::path& dir,
              const std::string& output_name, const Limits& limits = {},
              const Wrapper& wrapper = {});

// Runs as run_in() does, with `input` fed through a named pipe that stands as the input file
// `input_name` in `dir`: a thread writes it in chunks of 1 to 4096 bytes, their sizes drawn from
// `seed`, with a short pause after some, so that the program's reads come back short and the
// input's size cannot be told before it ends. The thread stops when the program closes the pipe
// (EPIPE, not SIGPIPE) or has ended, whether or not it opened the pipe. Not for a Windows
// program: wine is not known to read a named pipe as a file.
Result run_piped(const std::string& program, const std::filesystem::path& dir,
                 const std::string& input_name, std::string_view input,
                 const std::string& output_name, std::uint64_t seed, const Limits& limits = {},
                 const Wrapper& wrapper = {});

// The program NAME in `dir`: dir/NAME, or dir/NAME.exe where dir holds that, as a Windows build
// does.
std::string program_in(const std::filesystem::path& dir, const std::string& name);

// Whether `program` is a Windows executable (NAME.exe). Its C runtime writes a text file's line
// breaks as CRLF and words some errors of its own: an input that is a directory cannot be
// opened, "Permission denied", and neither can an output name taken by a directory.
bool is_windows(const std::string& program);

// The bytes of a file ("" when it cannot be read), and the writing of one.
std::string slurp(const std::filesystem::path& file);
void spill(const std::filesystem::path& file, std::string_view bytes);

// ---- the checks every run is held to, by the tests and the fuzz driver alike ----

// How a run ended and what it left, for a report: exit status or signal, standard error, the
// output file and any standard output, each shown up to `limit` characters.
std::string describe(const Result& result, std::size_t limit = 2000);

// What keeps `result` from being the answer `expected`: exit status 0, nothing on standard error
// or standard output, and an output file that holds exactly `expected`. Empty when nothing does.
std::string not_answer(const Result& result, std::string_view expected);

// What keeps `result` from being a refusal: exit status 1, one line on standard error that
// starts with `prefix` (for example "troopprod: army.in: request 3: "), and nothing on standard
// output. The output file is not looked at. Empty when nothing does.
std::string not_refusal(const Result& result, std::string_view prefix);

// The four ways the files themselves can fail, each with its one line on standard error and exit
// status 1: no input file (the output is then not created), an input that is a directory (the
// output stays empty), an output name taken by a directory, and an output on a full device
// (left out where /dev/full is missing). `valid_input` is any input the program answers. Each
// way is run in a fresh directory; `fault` is empty where the program behaved.
struct FileFailure {
    std::string what;
    std::string fault;
};
std::vector<FileFailure> file_failures(const std::string& program, const std::string& input_name,
                                       const std::string& output_name, std::string_view valid_input,
                                       const Limits& limits = {}, const Wrapper& wrapper = {});

// `bytes` as a quoted C-like string: \n, \" and \\, \xNN for bytes outside
// printable ASCII, a run of 16 or more equal bytes as a count, and past
// `limit` shown characters only the total size.
std::string escaped(std::string_view bytes, std::size_t limit = 2000);

}  // namespace runner
