#pragma once
// LVX_ADDRESS_SANITIZER is defined in a build with AddressSanitizer (gcc or
// clang), whose allocator stands in for the C library's.
#if defined(__SANITIZE_ADDRESS__)
#define LVX_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LVX_ADDRESS_SANITIZER 1
#endif
#endif
