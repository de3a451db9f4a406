#pragma once
// Writes finished pictures as PNG on worker threads while the next ones are drawn; at most a few
// pictures wait at once so big sheets do not pile up in memory.

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quillamore::assets {

class SaveQueue {
public:
    using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    explicit SaveQueue(unsigned workers);
    ~SaveQueue();  // waits for every picture
    SaveQueue(const SaveQueue&) = delete;
    SaveQueue& operator=(const SaveQueue&) = delete;

    // Blocks while the queue is full.
    void save(SurfacePtr picture, std::filesystem::path file);
    // Waits until everything queued is written; returns the files that could not be written.
    std::vector<std::string> drain();

private:
    struct Job {
        SurfacePtr picture;
        std::filesystem::path file;
    };
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::size_t busy_ = 0;
    std::size_t limit_;
    bool stopping_ = false;
    std::vector<std::string> failures_;
    std::vector<std::thread> threads_;
};

}  // namespace quillamore::assets
