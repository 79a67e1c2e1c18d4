#pragma once

#include <QString>

// Where tests put the screenshots they take: $KESTRUNE_SCREENSHOT_DIR, else
// "screenshots" in the build folder. Created when missing.
QString screenshotFolder();
