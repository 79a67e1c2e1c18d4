#pragma once

#include <QString>

// A size in bytes as people read it, in units of 1024: "532 Bytes",
// "132 KB", "6,9 MB", "1,25 GB" (the decimal sign of the language; more
// digits for larger units, none left over as trailing zeros).
namespace ByteSizeText {

QString format(qint64 bytes, const QString &language);

} // namespace ByteSizeText
