#pragma once

namespace ostrela {

// The process's memory in MiB, as the system sees it: what is resident now, and the most that ever was.
double ResidentMiB();
double PeakResidentMiB();
// What the game holds from the heap, without what the allocator keeps in reserve.
double HeapInUseMiB();
// Gives the system back the pages that the allocator holds free, so that what stays resident is what the game uses.
void ReturnFreePages();

}  // namespace ostrela
