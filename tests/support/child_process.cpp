/*
 * Starts a program with its input read from a file and its output written to one, both in the
 * object's own folder, so neither side can block on a full pipe.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

#include "engine/base/files.h"

ChildProcess::ChildProcess(std::vector<std::string> command, std::string_view input) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    folder_.write("input", input);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, (folder_.path() / "input").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder_.path() / "output").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    // Comes after the opening of standard output, because it copies that descriptor, so both
    // streams share one file.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id_, words[0], &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::runtime_error("Cannot run " + command[0]);
}

int ChildProcess::wait() {
    int status = 0;
    // The id is cleared as it is used, so a second wait, or the destructor's, returns the kept
    // code without waiting again.
    if (id_ > 0 && waitpid(std::exchange(id_, 0), &status, 0) > 0 && WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
    return exitCode_;
}

int ChildProcess::end() {
    if (id_ > 0) kill(id_, SIGTERM);
    return wait();
}

std::string ChildProcess::output() const { return engine::readFile(folder_.path() / "output").value_or(""); }
