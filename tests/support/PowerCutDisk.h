#pragma once

#include "platform/base/Disk.h"

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Vesk::Testing {

// Stands in for the disk while it lives, and keeps apart what a power cut would leave: a file's
// content as it was last synced, with what was appended since lost, partly kept, kept as zeros,
// as file systems may leave it, or kept, and a folder's names as they were last synced. The power
// goes at the chosen step (each call but Close is one); from then on every call fails as a dead
// disk would. The real disk is never synced, so a test may cut it at every step of a long life.
class PowerCutDisk : public Disk {
public:
    // What the folder holds now has outlasted any cut.
    explicit PowerCutDisk(std::filesystem::path folder, int cutAt = 0);
    PowerCutDisk(const PowerCutDisk&) = delete;
    PowerCutDisk& operator=(const PowerCutDisk&) = delete;
    ~PowerCutDisk() override;

    // What is left of the bytes that a file had beyond what was synced when the power went.
    enum class Tail { None, Half, Zeros, Whole };
    static constexpr Tail kTails[] = {Tail::None, Tail::Half, Tail::Zeros, Tail::Whole};

    int Steps() const;
    bool IsOff() const;
    // Whether the power went in a call of another thread than the one that made this.
    bool WentOnAnotherThread() const;
    // The files that the folder would hold after the cut, by name.
    std::map<std::string, std::string> WhatIsLeft(Tail tail = Tail::None) const;

    int Open(const char* path, int flags, mode_t mode) override;
    ssize_t WriteAt(int file, const void* bytes, std::size_t size, off_t offset) override;
    int Truncate(int file, off_t length) override;
    int SyncData(int file) override;
    int SyncFolder(int folder) override;
    int Rename(const char* from, const char* to) override;

private:
    // False, with errno set, once the power is off.
    bool Step();
    void KeepContent(int file);
    void KeepNames();
    // Under the lock.
    void KeepWhatIsWritten();

    mutable std::mutex _mutex;
    std::filesystem::path _folder;
    int _cutAt;
    int _steps = 0;
    bool _off = false;
    std::thread::id _maker = std::this_thread::get_id();
    bool _wentOnAnotherThread = false;
    std::map<ino_t, std::string> _content;
    // What each file held when the power went, synced or not.
    std::map<ino_t, std::string> _written;
    std::map<std::string, ino_t> _names;
    // Every file opened stays open, so that no inode number is handed on to another.
    std::vector<int> _held;
};

} // namespace Vesk::Testing
