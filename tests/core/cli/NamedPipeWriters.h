#pragma once
// Writers at the other end of a named pipe, for tests of programs that read one.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace fluvane::testing {

// Opens the pipe for writing and closes it again unless dismissed within a few
// seconds. A reader that waits in open() for a writer is let go by it, so a
// test of a reader that must not wait fails instead of hanging.
class TLateWriter {
public:
    explicit TLateWriter(std::string path) : path_(std::move(path)), thread_([this] { Run(); }) {}
    ~TLateWriter() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            dismissed_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    TLateWriter(const TLateWriter&) = delete;
    TLateWriter& operator=(const TLateWriter&) = delete;

private:
    void Run() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, std::chrono::seconds(5), [this] { return dismissed_; })) return;
        const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }

    std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool dismissed_ = false;
    std::thread thread_;
};

// A writer that is already at the pipe when the reader comes and sends the bytes
// in two halves with a pause between them, so the reader meets an empty pipe
// that is not yet at its end. A reader of the test's own holds the pipe open
// for the writer meanwhile; it reads nothing.
class TSlowWriter {
public:
    TSlowWriter(const std::string& path, std::string bytes)
        : placeholder_(::open(path.c_str(), O_RDONLY | O_NONBLOCK)),
          writer_(::open(path.c_str(), O_WRONLY)),
          thread_([this, bytes = std::move(bytes)] { Write(bytes); }) {}
    ~TSlowWriter() {
        thread_.join();
        if (placeholder_ >= 0) ::close(placeholder_);
    }
    TSlowWriter(const TSlowWriter&) = delete;
    TSlowWriter& operator=(const TSlowWriter&) = delete;

    bool Ready() const { return placeholder_ >= 0 && writer_ >= 0; }

private:
    void Write(const std::string& bytes) {
        if (writer_ < 0) return;
        const std::size_t half = bytes.size() / 2;
        WriteAll(bytes.data(), half);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        WriteAll(bytes.data() + half, bytes.size() - half);
        ::close(writer_);
    }
    void WriteAll(const char* data, std::size_t size) {
        while (size > 0) {
            const ssize_t count = ::write(writer_, data, size);
            if (count <= 0) return;
            data += count;
            size -= static_cast<std::size_t>(count);
        }
    }

    int placeholder_;
    int writer_;
    std::thread thread_;
};

}  // namespace fluvane::testing
