// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// measured FD PROGRAM [ARGUMENTS...]: runs PROGRAM as a child of this small
// process and writes to the file descriptor FD "exec NS" (CLOCK_MONOTONIC,
// the moment before the exec) and, once it has ended, "peak KB" (its largest
// resident memory). Linux keeps a process's peak across an exec: a program
// started straight from the benchmark's Python would count Python's memory
// as its own, and a small terminal program weighs less than Python.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("Usage: measured FD PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const int out = std::atoi(argv[1]);
    ::fcntl(out, F_SETFD, FD_CLOEXEC);
    const pid_t child = ::fork();
    if (child < 0)
        return 127;
    if (child == 0) {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        ::dprintf(out, "exec %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        ::execvp(argv[2], argv + 2);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child)
        return 127;
    ::dprintf(out, "peak %ld\n", usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
