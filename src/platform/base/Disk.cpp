/*
 * Forwards each virtual call to the system and returns its result, leaving errno for the caller to
 * read. Callers reach it through Current(), which follows one atomic pointer that threads share.
 */
#include "platform/base/Disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace Vesk {
namespace {

Disk systemDisk;
// A sync may run on a thread of its own.
std::atomic<Disk*> current = &systemDisk;

} // namespace

int Disk::Open(const char* path, int flags, mode_t mode) {
    return open(path, flags, mode);
}

ssize_t Disk::WriteAt(int file, const void* bytes, std::size_t size, off_t offset) {
    return pwrite(file, bytes, size, offset);
}

int Disk::Truncate(int file, off_t length) {
    return ftruncate(file, length);
}

int Disk::SyncData(int file) {
    return fdatasync(file);
}

int Disk::SyncFolder(int folder) {
    return fsync(folder);
}

int Disk::Rename(const char* from, const char* to) {
    return std::rename(from, to);
}

int Disk::Close(int file) {
    return close(file);
}

int Disk::Lock(int folder) {
    // With LOCK_NB a lock held elsewhere fails at once with EWOULDBLOCK.
    return flock(folder, LOCK_EX | LOCK_NB);
}

Disk& Disk::Current() {
    return *current;
}

void Disk::Use(Disk* disk) {
    // The pointer is borrowed, so the disk must outlive the calls made through it.
    current = disk != nullptr ? disk : &systemDisk;
}

} // namespace Vesk
