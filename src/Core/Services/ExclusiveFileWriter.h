#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Writes a new file atomically and never over another one: the content goes
// to a hidden temporary file in the target folder (mode 0600), is flushed to
// disk and is then moved to the first free name, in one step that fails
// instead of replacing an existing file; then the folder is flushed too. No
// partial file is left behind; what a write left when the program died
// before its rename (".kestrune-" and six letters or digits, held by no
// running write) is removed by the next write to that folder.
namespace ExclusiveFileWriter {

// `nameFor(1)`, `nameFor(2)`, … are tried in turn (at most 1000). Returns the
// path written. Throws PlatformError with `failureSentence` + ": " + the
// system's reason.
QString write(const QString &folder, const std::function<QString(int sequence)> &nameFor,
              const QByteArray &content, const QString &failureSentence);

// Creates `folder` when it is missing: its parents as usual, the folder
// itself with mode 0700. An existing folder is left as it is. False when the
// folder is not there afterwards.
bool ensurePrivateFolder(const QString &folder);

} // namespace ExclusiveFileWriter
