#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lw {

/// What can stand at a file's name besides a file, for tests of the code that opens it.
enum class OddFile { Pipe, EndlessDevice, Huge };

/// Puts one in place of `file`. Nothing opens the pipe's other end; the device gives zeros for ever; the huge file is a
/// sparse gibibyte, which takes no room on the disk.
inline void MakeOddFile(OddFile kind, const std::filesystem::path& file) {
    switch (kind) {
        case OddFile::Pipe:
            if (::mkfifo(file.c_str(), 0600) != 0) throw std::runtime_error("Cannot make the pipe " + file.string());
            return;
        case OddFile::EndlessDevice: std::filesystem::create_symlink("/dev/zero", file); return;
        case OddFile::Huge:
            std::ofstream{file};
            std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
            return;
    }
}

/// Runs what must never wait for a pipe's other end. Should it wait all the same, opening the pipe at both ends
/// releases it, and the test fails instead of hanging.
inline void WithoutWaitingOn(const std::filesystem::path& pipe, const std::function<void()>& use) {
    auto done = std::async(std::launch::async, use);
    if (done.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "Waited for the other end of " << pipe;
        // A writer that is let go after the end is closed again fails instead of ending the tests.
        std::signal(SIGPIPE, SIG_IGN);
        const int bothEnds = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (bothEnds >= 0) ::close(bothEnds);
        done.wait();
    }
    done.get();
}

}  // namespace lw
