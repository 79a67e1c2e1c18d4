#pragma once

// One user preference: the key it is stored under and the value it has
// while nothing is stored. AppPreferences names every one of them.
template<typename T>
struct Preference
{
    const char *key;
    T defaultValue;
};
