#pragma once

#include <QString>

#include <optional>

// Where the manual page of a language lies: "Manual.html" for German,
// "Manual_<code>.html" for the others, falling back to the English page and
// then to the German one.
namespace ManualPage {

// The folder the pages are read from: the program's resources.
inline constexpr const char *resourceFolder = ":/manual";

QString fileNameFor(const QString &language);
std::optional<QString> pathFor(const QString &language, const QString &folder = QLatin1String(resourceFolder));

} // namespace ManualPage
