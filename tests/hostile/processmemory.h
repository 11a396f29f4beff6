#pragma once

#include <QtGlobal>

// What the kernel says about this process's memory, from /proc/self.
namespace ProcessMemory {

// Resident set now (VmRSS) and its peak (VmHWM), in bytes; -1 when unknown.
qint64 residentBytes();
qint64 peakResidentBytes();
// Starts the peak again from the present resident set; false when the kernel refuses.
bool resetPeak();

// Sanitizer builds keep freed blocks in quarantine and run several times slower, so their
// memory figures mean little and their time bounds need room.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool sanitized = true;
#else
inline constexpr bool sanitized = false;
#endif
#else
inline constexpr bool sanitized = false;
#endif
inline constexpr int slowdown = sanitized ? 5 : 1;

inline constexpr qint64 MiB = 1024 * 1024;

} // namespace ProcessMemory
