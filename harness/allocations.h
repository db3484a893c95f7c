#pragma once

#include <cstddef>

// Heap allocations (malloc, calloc, realloc, and so operator new and Qt's containers) made
// since the program started. The executable's own malloc counts them and hands them on to
// the C library's; under a sanitizer, which brings its own allocator, nothing is counted.
std::size_t allocationCount();
bool allocationsCounted();
