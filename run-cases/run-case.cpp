// run-case NUMBER LIMIT PROGRAM CASE FOLDER INPUT OUTPUT KEPT EXPECTED: one case of run-cases.
// Makes the scratch folder FOLDER, copies the case's input CASE into it as INPUT, runs PROGRAM
// there without arguments and with this process's standard input, output and error, and stops it
// with SIGKILL once it has run LIMIT milliseconds (0: no limit). Then keeps what it wrote to OUTPUT
// as KEPT (where it wrote nothing, KEPT is removed), compares that with EXPECTED and removes
// FOLDER. Last, writes on descriptor 3 the line "NUMBER END CODE MS KIB COMPARED", in one write so
// that the lines of runs side by side do not mix: how the program ended, "exit STATUS", "signal
// NUMBER", "time LIMIT" or "error 0" (the case did not run or its output was not kept, the message
// is on standard error); its wall time in milliseconds; its peak resident memory in KiB; "same",
// "differs" or "none" (no file EXPECTED). A termination is passed on to the program. Exit status 0
// once it wrote the line, 2 when the command is wrong or the line could not be written.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// The program running, 0 before it starts and once it has ended.
volatile pid_t child;
volatile std::sig_atomic_t stopped;

// At the limit: the program is stopped where it stands, the wait for it resumes.
void stop(int) {
    if (child > 0) {
        kill(child, SIGKILL);
        stopped = 1;
    }
}

// Terminated, so is the program; with none running, this process ends at once.
void pass_on(int signal) {
    if (child > 0) {
        kill(child, signal);
    } else {
        _exit(128 + signal);
    }
}

long long milliseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

// Prints "run-case: WHAT: the error" and returns false.
bool failed(const std::string& what) {
    std::fprintf(stderr, "run-case: %s: %s\n", what.c_str(), std::strerror(errno));
    return false;
}

// read(2) and write(2) of whole buffers, resumed where a signal cut them short. Reading stops
// early at the end of the file: it returns the bytes read, or -1.
ssize_t read_fully(int fd, char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t got = read(fd, data + done, size - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

bool write_fully(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t put = write(fd, data, size);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put < 0) {
            return false;
        }
        data += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

constexpr size_t chunk = 1 << 16;

bool copy(const std::string& from, const std::string& to) {
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return failed(from);
    }
    int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) {
        close(in);
        return failed(to);
    }
    static char data[chunk];
    bool copied = true;
    for (ssize_t got; copied && (got = read_fully(in, data, chunk)) != 0;) {
        if (got < 0) {
            copied = failed(from);
        } else if (!write_fully(out, data, static_cast<size_t>(got))) {
            copied = failed(to);
        }
    }
    close(in);
    return close(out) == 0 ? copied : failed(to);
}

// "same" where the files KEPT and EXPECTED hold the same bytes, else "differs" (also where KEPT
// is missing or cannot be read); "none" where there is no file EXPECTED.
const char* compare(const std::string& kept, const std::string& expected) {
    int want = open(expected.c_str(), O_RDONLY | O_CLOEXEC);
    if (want < 0) {
        return "none";
    }
    int have = open(kept.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat want_stat, have_stat;
    bool same = have >= 0 && fstat(want, &want_stat) == 0 && fstat(have, &have_stat) == 0 &&
                want_stat.st_size == have_stat.st_size;
    static char want_data[chunk], have_data[chunk];
    for (ssize_t size = 1; same && size > 0;) {
        size = read_fully(want, want_data, chunk);
        same = size >= 0 && read_fully(have, have_data, chunk) == size &&
               std::memcmp(want_data, have_data, static_cast<size_t>(size)) == 0;
    }
    close(want);
    if (have >= 0) {
        close(have);
    }
    return same ? "same" : "differs";
}

struct Run {
    const char* end = "error";
    long long code = 0;
    long long wall = 0;
    long peak = 0;
};

// Runs PROGRAM in FOLDER with the limit, as the opening lines say.
Run run(const char* program, const std::string& folder, long long limit) {
    Run result;
    int exec_error[2];  // what reaches it before exec closes it is exec's errno
    if (pipe(exec_error) != 0) {
        failed("pipe");
        return result;
    }
    long long start = milliseconds();
    pid_t forked = fork();
    if (forked < 0) {
        failed("fork");
        return result;
    }
    if (forked == 0) {
        close(exec_error[0]);
        close(3);
        fcntl(exec_error[1], F_SETFD, FD_CLOEXEC);
        char* args[] = {const_cast<char*>(program), nullptr};
        if (chdir(folder.c_str()) == 0) {
            execv(program, args);
        }
        int error = errno;
        _exit(write_fully(exec_error[1], reinterpret_cast<char*>(&error), sizeof error) ? 127
                                                                                        : 126);
    }
    child = forked;
    close(exec_error[1]);
    int error = 0;
    ssize_t got = read_fully(exec_error[0], reinterpret_cast<char*>(&error), sizeof error);
    close(exec_error[0]);
    if (got == 0 && limit > 0) {
        struct sigaction action = {};
        action.sa_handler = stop;
        action.sa_flags = SA_RESTART;
        sigaction(SIGALRM, &action, nullptr);
        itimerval timer = {};
        timer.it_value.tv_sec = static_cast<time_t>(limit / 1000);
        timer.it_value.tv_usec = static_cast<suseconds_t>(limit % 1000 * 1000);
        setitimer(ITIMER_REAL, &timer, nullptr);
    }
    // Waited for first without reaping it: until it is reaped, a signal from stop or pass_on
    // reaches the ended program and no process that took its number.
    siginfo_t ended;
    while (waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT) != 0) {
        if (errno != EINTR) {
            failed("wait");
            return result;
        }
    }
    result.wall = milliseconds() - start;
    itimerval off = {};
    setitimer(ITIMER_REAL, &off, nullptr);
    child = 0;
    int status;
    rusage usage;
    while (wait4(forked, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            failed("wait");
            return result;
        }
    }
    result.peak = usage.ru_maxrss;
    if (got != 0) {
        errno = error;
        failed(program);
    } else if (stopped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        result.end = "time";
        result.code = limit;
    } else if (WIFSIGNALED(status)) {
        result.end = "signal";
        result.code = WTERMSIG(status);
    } else {
        result.end = "exit";
        result.code = WEXITSTATUS(status);
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 10) {
        std::fprintf(stderr,
                     "usage: run-case NUMBER LIMIT PROGRAM CASE FOLDER INPUT OUTPUT KEPT "
                     "EXPECTED\n");
        return 2;
    }
    const char* number = argv[1];
    char* end;
    errno = 0;
    long long limit = std::strtoll(argv[2], &end, 10);
    if (end == argv[2] || *end != '\0' || errno != 0 || limit < 0) {
        std::fprintf(stderr, "run-case: %s: the limit is not a number of milliseconds\n", argv[2]);
        return 2;
    }
    const char* program = argv[3];
    std::string folder = argv[5];
    std::string input = folder + "/" + argv[6];
    std::string output = folder + "/" + argv[7];
    std::string kept = argv[8];
    // A background job of a shell without job control ignores these: the program gets them
    // back, as it would have run in the foreground, and so does this process.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGQUIT, SIG_DFL);
    std::signal(SIGCHLD, SIG_DFL);
    struct sigaction action = {};
    action.sa_handler = pass_on;
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);

    Run result;
    const char* compared = "none";
    if (unlink(kept.c_str()) != 0 && errno != ENOENT) {
        failed(kept);
    } else if (mkdir(folder.c_str(), 0777) != 0) {
        failed(folder);
    } else if (copy(argv[4], input)) {
        result = run(program, folder, limit);
        if (access(output.c_str(), F_OK) == 0 && !copy(output, kept)) {
            result.end = "error";
        }
        compared = compare(kept, argv[9]);
    }
    unlink(input.c_str());
    unlink(output.c_str());
    rmdir(folder.c_str());

    char line[256];
    int length = std::snprintf(line, sizeof line, "%s %s %lld %lld %ld %s\n", number, result.end,
                               result.code, result.wall, result.peak, compared);
    if (length < 0 || static_cast<size_t>(length) >= sizeof line ||
        !write_fully(3, line, static_cast<size_t>(length))) {
        std::fprintf(stderr, "run-case: descriptor 3: %s\n", std::strerror(errno));
        return 2;
    }
    return 0;
}
