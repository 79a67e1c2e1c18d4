#pragma once

#include <QString>

#include <exception>

// The German description of whatever a failed operation threw: the
// description of a RouterOSError or PlatformError, else the exception's own
// text. Screens translate it with L10n::t before showing it.
QString describeError(const std::exception &error);
QString describeError(std::exception_ptr error);
