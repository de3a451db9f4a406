/*
 * Runs the external espeak-ng program once per job, in small batches, to turn text into WAV files.
 * findSpeaker searches the PATH, and its result is passed to speakAll, which deletes old outputs,
 * starts a batch of child processes, waits for each and then checks the files. Success is judged
 * by the output's WAV header, so a failed launch, a timeout and a bad exit all reach the caller
 * the same way: the job is in the returned list if no WAV file is there.
 */
#include "Speech.h"

#include "SoundArt.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <thread>

extern char** environ;

namespace quillamore::assets {

namespace {

// Batch size: the next batch starts only after every child of the current one has been waited for.
constexpr int kAtOnce = 4;
constexpr auto kTimeLimit = std::chrono::seconds(15);

std::filesystem::path findOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string_view rest(path);
    while (!rest.empty()) {
        // Entries are tried left to right, so the first match wins. With "/usr/bin:/bin" the first
        // pass cuts at 8 and tests /usr/bin; the second finds no colon, takes the whole rest and
        // then ends the loop.
        const auto colon = rest.find(':');
        const std::filesystem::path candidate =
            std::filesystem::path(std::string(rest.substr(0, colon))) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return {};
}

pid_t start(const std::filesystem::path& speaker, const SpeechJob& job) {
    // argv needs writable char pointers, hence the local string copies, which must outlive the
    // spawn call. The "--" ends option parsing, so text that begins with a dash is spoken and not
    // read as a flag.
    std::string program = speaker.string(), flag = "-w", out = job.output.string(), end = "--",
                text = job.text;
    char* argv[] = {program.data(), flag.data(), out.data(), end.data(), text.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Keep the build log quiet: espeak-ng may complain about a missing audio device.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawn returns an error number and may leave pid unspecified on failure, so -1 is set
    // again as the mark speakAll skips.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits for the child, ending it when it runs past the limit.
void finish(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
    int status = 0;
    // Zero means the child is still running. Its pid ends the loop once it is reaped, and so does
    // -1 on an error.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

std::filesystem::path findSpeaker() {
    return findOnPath("espeak-ng");
}

std::vector<SpeechJob> speakAll(const std::filesystem::path& speaker, const std::vector<SpeechJob>& jobs) {
    std::vector<SpeechJob> failed;
    if (speaker.empty()) return jobs;
    // A file left by an earlier run must not pass for this run's speech.
    for (const auto& job : jobs) {
        // The error_code overload doesn't throw, so a file that can't be removed doesn't stop the
        // run.
        std::error_code ignored;
        std::filesystem::remove(job.output, ignored);
    }
    for (std::size_t first = 0; first < jobs.size(); first += kAtOnce) {
        std::vector<pid_t> running;
        // Ten jobs run as 0-3, 4-7 and 8-9; the minimum trims the last batch.
        const std::size_t last = std::min(jobs.size(), first + kAtOnce);
        for (std::size_t i = first; i < last; ++i) running.push_back(start(speaker, jobs[i]));
        for (const pid_t pid : running)
            if (pid > 0) finish(pid);
    }
    for (const auto& job : jobs)
        if (!isWavFile(job.output)) failed.push_back(job);
    return failed;
}

}  // namespace quillamore::assets
