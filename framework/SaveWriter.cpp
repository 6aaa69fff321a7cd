/*
 * Hands text from the calling thread to one writer thread through a single optional slot under a
 * mutex. One condition variable announces both new work and finished work, so a waiter of either
 * kind rechecks its own predicate.
 */
#include "framework/SaveWriter.h"

#include <utility>

#include "engine/FileIo.h"

namespace Tolvik {

SaveWriter::SaveWriter(std::string path_) : path(std::move(path_)), thread([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
}

void SaveWriter::Submit(std::string text) {
    {
        std::lock_guard lock(mutex);
        pending = std::move(text);
    }
    changed.notify_all();
}

void SaveWriter::Wait() {
    std::unique_lock lock(mutex);
    hurry = true;
    changed.notify_all();
    changed.wait(lock, [this] { return !pending && !writing; });
}

std::string SaveWriter::TakeErrors() {
    std::lock_guard lock(mutex);
    return std::exchange(errors, {});
}

long SaveWriter::WritesDone() const {
    std::lock_guard lock(mutex);
    return writesDone;
}

bool SaveWriter::LastWriteFailed() const {
    std::lock_guard lock(mutex);
    return lastFailed;
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return pending || stopping; });
        if (!pending) return;  // stopping with nothing left to write
        // Leaves the slot filled while it waits, so newer text can still replace it. With the last
        // write begun 30 ms ago it waits up to 70 ms more, or less when stopping or hurry is set.
        changed.wait_until(lock, lastWrite + kMinSpacing, [this] { return stopping || hurry; });
        hurry = false;
        lastWrite = std::chrono::steady_clock::now();
        std::string text = std::move(*pending);
        pending.reset();
        writing = true;
        // Unlocked for the disk work so that Submit is not held up; writing stays true meanwhile,
        // or Wait would take the emptied slot for a finished write.
        lock.unlock();
        const Engine::Expected<void> written = Engine::FileIo::WriteAtomically(path, text);
        lock.lock();
        writing = false;
        // Failed writes count too.
        ++writesDone;
        lastFailed = !written;
        if (!written) errors += (errors.empty() ? "" : "\n") + written.Error();
        changed.notify_all();
    }
}

}  // namespace Tolvik
