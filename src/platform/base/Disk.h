#pragma once

#include <sys/types.h>

#include <cstddef>

// The calls through which Files changes what the disk holds, and takes a folder's lock, each as the
// system call of that name would do it. A test may stand in for them, to see what a power cut at
// any of them leaves.
namespace Vesk {

class Disk {
public:
    virtual ~Disk() = default;

    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t WriteAt(int file, const void* bytes, std::size_t size, off_t offset);
    virtual int Truncate(int file, off_t length);
    // What was written to the file's content.
    virtual int SyncData(int file);
    // A folder's list of names, for one whose names were made or changed.
    virtual int SyncFolder(int folder);
    virtual int Rename(const char* from, const char* to);
    virtual int Close(int file);
    // Takes the lock for changing what the folder holds, at once or not at all, as flock does.
    virtual int Lock(int folder);

    static Disk& Current();
    // Until it is given back with nullptr.
    static void Use(Disk* disk);
};

} // namespace Vesk
