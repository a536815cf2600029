/*
 * Reads the process's memory use from Linux and from glibc's allocator, and brings their different
 * units to MiB.
 */
#include "bench/memory.h"

#include <fstream>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace ostrela {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;
constexpr double kKiBInMiB = 1024.0;

}  // namespace

double ResidentMiB() {
    long pages = 0;
    long resident = 0;
    // The first two fields are total and resident size, in pages.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMiB;
}

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in KiB, not bytes.
    return static_cast<double>(usage.ru_maxrss) / kKiBInMiB;
}

double HeapInUseMiB() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps separately are counted only in hblkhd.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMiB;
}

void ReturnFreePages() {
    malloc_trim(0);
}

}  // namespace ostrela
