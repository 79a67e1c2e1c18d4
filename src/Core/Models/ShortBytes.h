#pragma once

#include <cstdint>
#include <cstring>

// Copying and comparing the short byte strings router listings are made of
// (names and values of a few to a few dozen bytes), inline: two loads that
// overlap cover any length in a range, so there is no loop and no call for
// the common sizes. Nothing outside [p, p + size) is read or written.
namespace ShortBytes {

template<typename T>
inline T load(const char *at)
{
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

template<typename T>
inline void store(char *at, T value)
{
    std::memcpy(at, &value, sizeof(T));
}

inline void copy(char *to, const char *from, std::size_t size)
{
    if (size >= 8) {
        if (size > 16) {
            std::memcpy(to, from, size);
            return;
        }
        // Both loads before the stores: the two ranges may overlap.
        const auto head = load<std::uint64_t>(from);
        const auto tail = load<std::uint64_t>(from + size - 8);
        store(to, head);
        store(to + size - 8, tail);
    } else if (size >= 4) {
        const auto head = load<std::uint32_t>(from);
        const auto tail = load<std::uint32_t>(from + size - 4);
        store(to, head);
        store(to + size - 4, tail);
    } else if (size > 0) {
        to[0] = from[0];
        to[size / 2] = from[size / 2];
        to[size - 1] = from[size - 1];
    }
}

inline bool equal(const char *a, const char *b, std::size_t size)
{
    if (size >= 8) {
        if (size > 16)
            return std::memcmp(a, b, size) == 0;
        return load<std::uint64_t>(a) == load<std::uint64_t>(b)
               && load<std::uint64_t>(a + size - 8) == load<std::uint64_t>(b + size - 8);
    }
    if (size >= 4) {
        return load<std::uint32_t>(a) == load<std::uint32_t>(b)
               && load<std::uint32_t>(a + size - 4) == load<std::uint32_t>(b + size - 4);
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

} // namespace ShortBytes
