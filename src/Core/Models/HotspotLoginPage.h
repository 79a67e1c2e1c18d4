#pragma once

#include "Core/Models/PlatformError.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The pages a RouterOS hotspot shows its guests, as files to upload into the
// folder a hotspot profile names ("html-directory"): the built-in template
// or a folder of this computer.
class HotspotLoginPage
{
public:
    HotspotLoginPage() = delete;

    struct File
    {
        QString path;    // relative to the page folder, levels separated by "/"
        QByteArray data;

        bool operator==(const File &other) const = default;
    };

    // Why a folder cannot be uploaded; the description is German.
    class ReadError : public PlatformError
    {
    public:
        enum class Kind { missingLoginPage, tooLarge, unreadable };

        explicit ReadError(Kind kind);
        Kind kind() const { return m_kind; }
        static QString description(Kind kind);

    private:
        Kind m_kind;
    };

    // What fits the router's storage.
    static constexpr qint64 maximumFolderBytes = 2000000;
    static constexpr int maximumFileCount = 100;

    // A page folder's name on the router: 1 to 64 ASCII letters, digits,
    // "_" and "-".
    static bool isFolderName(const QString &name);
    // A file's path inside the page folder: levels of at least one
    // character separated by "/", none of them "." or "..", and no control
    // characters (a file name on this computer may hold a line break).
    static bool isFilePath(const QString &path);

    // The eight files of a plain login page set in the language of the code
    // ("en", "pt"; German for any other), in this order: login.html,
    // alogin.html, status.html, logout.html, error.html, redirect.html,
    // rlogin.html, md5.js. The pages keep RouterOS's $(...) variables for the
    // router to fill in.
    static QList<File> makeTemplate(const QString &languageCode);

    // Every regular file below `folder`, in name order, depth first. Hidden
    // files and folders and symbolic links are left out. Throws ReadError
    // when the folder cannot be read, holds more than 100 files or
    // 2,000,000 bytes, or has no login.html at its top.
    static QList<File> files(const QString &folder);
};
