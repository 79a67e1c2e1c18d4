#include "Features/Shared/Style/NamedColor.h"

// Orange, red and green colour texts (warnings, errors, success): their light
// and dark values reach 4.5:1 on the window, in fields and on every card.

const PastelColor NamedColor::blue{0x007AFF, 0x0A84FF};
const PastelColor NamedColor::teal{0x30B0C7, 0x40C8E0};
const PastelColor NamedColor::purple{0xAF52DE, 0xBF5AF2};
const PastelColor NamedColor::orange{0x964A00, 0xFF9F0A};
const PastelColor NamedColor::red{0xB72419, 0xFF7B73};
const PastelColor NamedColor::yellow{0xFFCC00, 0xFFD60A};
const PastelColor NamedColor::green{0x186D2E, 0x30D158};
const PastelColor NamedColor::pink{0xFF2D55, 0xFF375F};
const PastelColor NamedColor::cyan{0x32ADE6, 0x64D2FF};
const PastelColor NamedColor::indigo{0x5856D6, 0x5E5CE6};
const PastelColor NamedColor::brown{0xA2845E, 0xAC8E68};
const PastelColor NamedColor::mint{0x00C7BE, 0x63E6E2};
const PastelColor NamedColor::secondary{0x8E8E93, 0x8E8E93};
