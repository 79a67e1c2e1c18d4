#pragma once

#include "Features/Shared/Style/PastelColor.h"

// The standard named colours of the toolkit the program was designed for
// (blue, teal, ...), each with its light and its dark value.
class NamedColor
{
public:
    static const PastelColor blue;
    static const PastelColor teal;
    static const PastelColor purple;
    static const PastelColor orange;
    static const PastelColor red;
    static const PastelColor yellow;
    static const PastelColor green;
    static const PastelColor pink;
    static const PastelColor cyan;
    static const PastelColor indigo;
    static const PastelColor brown;
    static const PastelColor mint;
    // The grey of secondary elements.
    static const PastelColor secondary;
};
