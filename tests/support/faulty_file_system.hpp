#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>

#include "engine/io/file_system.hpp"

namespace lw {

/// Passes operations on to another file system, unless it was told to fail or to stall them.
/// A write that fails leaves half of its content behind, as a full disk would. A fault carries the error that it is
/// told to, an input or output error unless said otherwise.
class FaultyFileSystem final : public FileSystem {
public:
    enum class Operation { Read, Size, Write, Append, Sync, Rename, Remove };
    using Rule = std::function<bool(Operation, const Path&)>;

    explicit FaultyFileSystem(FileSystem& real) : real_(real) {}

    void FailWhen(Rule rule, std::errc error = std::errc::io_error) {
        const std::scoped_lock lock(mutex_);
        rule_ = std::move(rule);
        error_ = std::make_error_code(error);
    }
    void FailEvery(Operation failing, std::errc error = std::errc::io_error) {
        FailWhen([failing](Operation operation, const Path&) { return operation == failing; }, error);
    }
    /// Lets that many operations pass, fails one, and lets the rest pass.
    void FailAfter(int passing, std::errc error = std::errc::io_error) {
        FailWhen([passing](Operation, const Path&) mutable { return passing-- == 0; }, error);
    }
    void Heal() { FailWhen(nullptr); }

    int Failures() const {
        const std::scoped_lock lock(mutex_);
        return failures_;
    }

    /// While stalled, every operation blocks; so does FileWorker::Finish, and the worker's destructor.
    void SetStalled(bool stalled) {
        const std::scoped_lock lock(mutex_);
        stalled_ = stalled;
        resumed_.notify_all();
    }

    bool IsStalled() const {
        const std::scoped_lock lock(mutex_);
        return stalled_;
    }

    std::optional<std::uintmax_t> Size(const Path& file) override { return Pass(Operation::Size, file).Size(file); }
    void Write(const Path& file, std::string_view content) override {
        Put(Operation::Write, &FileSystem::Write, file, content);
    }
    void Append(const Path& file, std::string_view content) override {
        Put(Operation::Append, &FileSystem::Append, file, content);
    }
    void Sync(const Path& path) override { Pass(Operation::Sync, path).Sync(path); }
    void Rename(const Path& from, const Path& to) override { Pass(Operation::Rename, from).Rename(from, to); }
    void Remove(const Path& file) override { Pass(Operation::Remove, file).Remove(file); }

private:
    std::optional<std::string> ReadAtMost(const Path& file, std::uintmax_t maxBytes) override {
        return Pass(Operation::Read, file).Read(file, maxBytes);
    }

    FileSystem& Pass(Operation operation, const Path& path) {
        std::unique_lock lock(mutex_);
        resumed_.wait(lock, [this] { return !stalled_; });
        if (!rule_ || !rule_(operation, path)) return real_;
        ++failures_;
        throw FileError("Cannot use " + path.string() + ": injected fault", error_);
    }

    void Put(Operation operation, void (FileSystem::*put)(const Path&, std::string_view), const Path& file,
             std::string_view content) {
        try {
            Pass(operation, file);
        } catch (const FileError&) {
            (real_.*put)(file, content.substr(0, content.size() / 2));
            throw;
        }
        (real_.*put)(file, content);
    }

    FileSystem& real_;
    mutable std::mutex mutex_;
    std::condition_variable resumed_;
    Rule rule_;
    std::error_code error_;
    int failures_ = 0;
    bool stalled_ = false;
};

}  // namespace lw
