#pragma once

// Defines QUIBBET_CHECKED_BUILD in the build under the sanitizers, which runs the game many
// times slower and in which Mesa's software OpenGL deadlocks.
#if defined(__SANITIZE_ADDRESS__)
#define QUIBBET_CHECKED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUIBBET_CHECKED_BUILD 1
#endif
#endif
