/*
 * Passes pictures from the drawing thread to workers that encode them. One mutex guards the jobs,
 * busy count, failures and stop flag, and one condition variable serves full-queue, empty-queue
 * and drain waits, hence notify_all throughout.
 */
#include "SaveQueue.h"

#include <SDL_image.h>

#include <utility>

namespace quillamore::assets {

// Four workers allow eight waiting pictures, besides those being written.
SaveQueue::SaveQueue(unsigned workers) : limit_(2 * static_cast<std::size_t>(workers)) {
    for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

SaveQueue::~SaveQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (auto& thread : threads_) thread.join();
}

void SaveQueue::save(SurfacePtr picture, std::filesystem::path file) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.size() < limit_; });
    jobs_.push_back(Job{std::move(picture), std::move(file)});
    changed_.notify_all();
}

std::vector<std::string> SaveQueue::drain() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
    return std::exchange(failures_, {});
}

void SaveQueue::work() {
    for (;;) {
        Job job{SurfacePtr(nullptr, SDL_FreeSurface), {}};
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping ends a worker only once the queue is empty, so pictures already queued are
            // still written.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Raised under the same lock as the pop, so drain() cannot mistake a picture in
            // progress for finished work.
            ++busy_;
        }
        changed_.notify_all();
        const bool ok = IMG_SavePNG(job.picture.get(), job.file.c_str()) == 0;
        job.picture.reset();
        {
            std::lock_guard lock(mutex_);
            if (!ok) failures_.push_back(job.file.string());
            --busy_;
        }
        changed_.notify_all();
    }
}

}  // namespace quillamore::assets
