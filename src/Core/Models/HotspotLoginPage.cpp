#include "Core/Models/HotspotLoginPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The texts of the template pages in one language. They belong to the
// pages the guests see, not to this program, so they are not translated
// through L10n.
struct Texts
{
    QString languageCode;
    QString heading;
    QString username;
    QString password;
    QString login;
    QString connected;
    QString continueLink;
    QString online;
    QString timeLeft;
    QString traffic;
    QString logout;
    QString loggedOut;
    QString loginAgain;
    QString errorTitle;

    static Texts forLanguage(const QString &code)
    {
        if (code == QLatin1String("en"))
            return {u"en"_s, u"Guest Wi-Fi"_s, u"Username"_s, u"Password"_s, u"Log in"_s,
                    u"You are online"_s, u"Continue"_s, u"Online for"_s, u"Time left"_s,
                    u"Download / upload"_s, u"Log out"_s, u"You are logged out"_s, u"Log in again"_s,
                    u"Login failed"_s};
        if (code == QLatin1String("pt"))
            return {u"pt-BR"_s, u"Wi-Fi de convidados"_s, u"Usuário"_s, u"Senha"_s, u"Entrar"_s,
                    u"Você está conectado"_s, u"Continuar"_s, u"Conectado há"_s, u"Tempo restante"_s,
                    u"Download / upload"_s, u"Sair"_s, u"Você saiu"_s, u"Entrar novamente"_s,
                    u"Falha no login"_s};
        return {u"de"_s, u"Gäste-WLAN"_s, u"Benutzername"_s, u"Passwort"_s, u"Anmelden"_s,
                u"Du bist online"_s, u"Weiter"_s, u"Online seit"_s, u"Verbleibende Zeit"_s,
                u"Download / Upload"_s, u"Abmelden"_s, u"Du bist abgemeldet"_s, u"Erneut anmelden"_s,
                u"Anmeldung fehlgeschlagen"_s};
    }
};

const char *const styleSheet = R"CSS(body { margin: 0; background: #f2f4f7; color: #1a1a1a;
       font-family: -apple-system, BlinkMacSystemFont, "Segoe UI", Roboto, "Helvetica Neue", Arial, sans-serif; }
main { max-width: 360px; margin: 12vh auto 0; padding: 28px; background: #fff; border-radius: 14px;
       box-shadow: 0 4px 18px rgba(0, 0, 0, 0.08); }
h1 { font-size: 1.4em; margin: 0 0 16px; }
label { display: block; margin: 12px 0 0; font-size: 0.85em; color: #5c6670; }
input, button { display: block; width: 100%; box-sizing: border-box; margin-top: 4px; font-size: 1rem; }
input { padding: 10px; border: 1px solid #c9cfd6; border-radius: 8px; }
button { margin-top: 20px; padding: 11px; border: 0; border-radius: 8px; background: #2f6fb0; color: #fff;
         cursor: pointer; }
table { width: 100%; border-collapse: collapse; }
td { padding: 7px 0; border-bottom: 1px solid #e3e6ea; }
.error { color: #b00020; }
a { color: #2f6fb0; }
)CSS";

const char *const md5Script = R"JS(// MD5 (RFC 1321) for the hotspot's challenge login. Each character of the
// text counts as one byte (the low 8 bits of its code), as the router's
// octal-escaped chap-id and chap-challenge need.
function hexMD5(text) {
    var table = [
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391
    ];
    var shifts = [7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21];
    var bytes = [];
    var i;
    for (i = 0; i < text.length; i++)
        bytes.push(text.charCodeAt(i) & 0xff);
    var bits = bytes.length * 8;
    bytes.push(0x80);
    while (bytes.length % 64 != 56)
        bytes.push(0);
    var high = Math.floor(bits / 4294967296);
    for (i = 0; i < 4; i++)
        bytes.push((bits >>> (8 * i)) & 0xff);
    for (i = 0; i < 4; i++)
        bytes.push((high >>> (8 * i)) & 0xff);

    var state = [0x67452301, 0xefcdab89 | 0, 0x98badcfe | 0, 0x10325476];
    for (var block = 0; block < bytes.length; block += 64) {
        var words = [];
        for (i = 0; i < 16; i++) {
            var at = block + 4 * i;
            words.push(bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (bytes[at + 3] << 24));
        }
        var a = state[0], b = state[1], c = state[2], d = state[3];
        for (i = 0; i < 64; i++) {
            var f, g;
            if (i < 16) {
                f = (b & c) | (~b & d);
                g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            var sum = (a + f + table[i] + words[g]) | 0;
            var shift = shifts[4 * (i >> 4) + (i % 4)];
            a = d;
            d = c;
            c = b;
            b = (b + ((sum << shift) | (sum >>> (32 - shift)))) | 0;
        }
        state[0] = (state[0] + a) | 0;
        state[1] = (state[1] + b) | 0;
        state[2] = (state[2] + c) | 0;
        state[3] = (state[3] + d) | 0;
    }

    var digits = "0123456789abcdef";
    var hex = "";
    for (i = 0; i < 16; i++) {
        var value = (state[i >> 2] >>> (8 * (i % 4))) & 0xff;
        hex += digits.charAt(value >> 4) + digits.charAt(value & 15);
    }
    return hex;
}
)JS";

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// One page: the shared head and style, `content` inside "main". Pages that
// redirect name their delay in seconds.
QByteArray page(const Texts &texts, const QString &title, const QString &content, int redirectSeconds = -1)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"") + texts.languageCode + QStringLiteral("\">\n<head>\n"
        "<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<meta http-equiv=\"pragma\" content=\"no-cache\">\n"
        "<meta http-equiv=\"expires\" content=\"-1\">\n");
    if (redirectSeconds >= 0)
        html += QStringLiteral("<meta http-equiv=\"refresh\" content=\"%1; url=$(link-redirect)\">\n").arg(redirectSeconds);
    html += QStringLiteral("<title>") + escaped(title) + QStringLiteral("</title>\n<style>\n")
            + QString::fromUtf8(styleSheet) + QStringLiteral("</style>\n</head>\n<body>\n<main>\n") + content
            + QStringLiteral("</main>\n</body>\n</html>\n");
    return html.toUtf8();
}

QString heading(const QString &text)
{
    return QStringLiteral("<h1>") + escaped(text) + QStringLiteral("</h1>\n");
}

QString linkParagraph(const QString &target, const QString &label)
{
    return QStringLiteral("<p><a href=\"") + target + QStringLiteral("\">") + escaped(label) + QStringLiteral("</a></p>\n");
}

QString errorParagraph()
{
    return QStringLiteral("<p class=\"error\">$(error)</p>\n");
}

QString loginContent(const Texts &texts)
{
    return heading(texts.heading) + QStringLiteral("$(if error)\n") + errorParagraph() + QStringLiteral("$(endif)\n")
        + QStringLiteral(
              "<form name=\"login\" action=\"$(link-login-only)\" method=\"post\"$(if chap-id) onsubmit=\"return doLogin()\"$(endif)>\n"
              "<input type=\"hidden\" name=\"dst\" value=\"$(link-orig)\">\n"
              "<input type=\"hidden\" name=\"popup\" value=\"true\">\n"
              "<label>") + escaped(texts.username) + QStringLiteral(
              "<input name=\"username\" type=\"text\" value=\"$(username)\" autocomplete=\"username\" autocapitalize=\"off\"></label>\n"
              "<label>") + escaped(texts.password) + QStringLiteral(
              "<input name=\"password\" type=\"password\" autocomplete=\"current-password\"></label>\n"
              "<button type=\"submit\">") + escaped(texts.login) + QStringLiteral("</button>\n"
              "</form>\n"
              "$(if chap-id)\n"
              "<form name=\"sendin\" action=\"$(link-login-only)\" method=\"post\" style=\"display: none\">\n"
              "<input type=\"hidden\" name=\"username\">\n"
              "<input type=\"hidden\" name=\"password\">\n"
              "<input type=\"hidden\" name=\"dst\" value=\"$(link-orig)\">\n"
              "<input type=\"hidden\" name=\"popup\" value=\"true\">\n"
              "</form>\n"
              "<script src=\"/md5.js\"></script>\n"
              "<script>\n"
              "function doLogin() {\n"
              "    document.sendin.username.value = document.login.username.value;\n"
              "    document.sendin.password.value = hexMD5('$(chap-id)' + document.login.password.value + '$(chap-challenge)');\n"
              "    document.sendin.submit();\n"
              "    return false;\n"
              "}\n"
              "</script>\n"
              "$(endif)\n");
}

QString tableRow(const QString &label, const QString &value)
{
    return QStringLiteral("<tr><td>") + label + QStringLiteral("</td><td>") + value + QStringLiteral("</td></tr>\n");
}

QString statusContent(const Texts &texts)
{
    return heading(texts.connected) + QStringLiteral("<table>\n") + tableRow(escaped(texts.username), u"$(username)"_s)
        + tableRow(u"IP"_s, u"$(ip)"_s) + tableRow(escaped(texts.online), u"$(uptime)"_s)
        + QStringLiteral("$(if session-time-left)\n") + tableRow(escaped(texts.timeLeft), u"$(session-time-left)"_s)
        + QStringLiteral("$(endif)\n") + tableRow(escaped(texts.traffic), u"$(bytes-in-nice) / $(bytes-out-nice)"_s)
        + QStringLiteral("</table>\n"
                         "<form name=\"logout\" action=\"$(link-logout)\" method=\"post\">\n"
                         "<input type=\"hidden\" name=\"erase-cookie\" value=\"on\">\n"
                         "<button type=\"submit\">") + escaped(texts.logout) + QStringLiteral("</button>\n</form>\n");
}

// Depth first, in name order; what a guest's browser should never see of
// this computer (hidden entries, links out of the folder) stays behind.
void walk(const QString &folder, const std::function<void(const QFileInfo &)> &visit)
{
    QDir dir(folder);
    if (!dir.isReadable())
        throw HotspotLoginPage::ReadError(HotspotLoginPage::ReadError::Kind::unreadable);
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                                                    QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || entry.fileName().startsWith(QLatin1Char('.')))
            continue;
        if (entry.isDir())
            walk(entry.filePath(), visit);
        else if (entry.isFile())
            visit(entry);
    }
}

} // namespace

HotspotLoginPage::ReadError::ReadError(Kind kind)
    : PlatformError(description(kind)), m_kind(kind)
{
}

QString HotspotLoginPage::ReadError::description(Kind kind)
{
    switch (kind) {
    case Kind::missingLoginPage: return QStringLiteral("Im gewählten Ordner fehlt die Datei login.html.");
    case Kind::tooLarge:
        return QStringLiteral("Der Ordner ist zu groß für den Speicher des Routers (höchstens 2 MB und 100 Dateien).");
    case Kind::unreadable: break;
    }
    return QStringLiteral("Der Ordner konnte nicht gelesen werden.");
}

bool HotspotLoginPage::isFolderName(const QString &name)
{
    static const QRegularExpression pattern(u"\\A[A-Za-z0-9_-]{1,64}\\z"_s);
    return pattern.match(name).hasMatch();
}

bool HotspotLoginPage::isFilePath(const QString &path)
{
    const bool hasControl = std::any_of(path.cbegin(), path.cend(), [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph || category == QChar::Other_Format;
    });
    if (path.isEmpty() || hasControl)
        return false;
    const QStringList levels = path.split(QLatin1Char('/'));
    return std::none_of(levels.cbegin(), levels.cend(), [](const QString &level) {
        return level.isEmpty() || level == QLatin1String(".") || level == QLatin1String("..");
    });
}

QList<HotspotLoginPage::File> HotspotLoginPage::makeTemplate(const QString &languageCode)
{
    const Texts texts = Texts::forLanguage(languageCode);
    const QString redirect = linkParagraph(u"$(link-redirect)"_s, texts.continueLink);
    const QString loginAgain = linkParagraph(u"$(link-login)"_s, texts.loginAgain);
    return {
        {u"login.html"_s, page(texts, texts.login, loginContent(texts))},
        {u"alogin.html"_s, page(texts, texts.connected, heading(texts.connected) + redirect, 2)},
        {u"status.html"_s, page(texts, texts.connected, statusContent(texts))},
        {u"logout.html"_s, page(texts, texts.loggedOut, heading(texts.loggedOut) + loginAgain)},
        {u"error.html"_s, page(texts, texts.errorTitle, heading(texts.errorTitle) + errorParagraph() + loginAgain)},
        {u"redirect.html"_s, page(texts, texts.login, redirect, 0)},
        {u"rlogin.html"_s, page(texts, texts.login, redirect, 0)},
        {u"md5.js"_s, QByteArray(md5Script)},
    };
}

QList<HotspotLoginPage::File> HotspotLoginPage::files(const QString &folder)
{
    const QFileInfo root(folder);
    if (!root.isDir())
        throw ReadError(ReadError::Kind::unreadable);
    const QString prefix = root.canonicalFilePath() + QLatin1Char('/');

    QList<File> result;
    qint64 total = 0;
    walk(root.canonicalFilePath(), [&](const QFileInfo &entry) {
        total += entry.size();
        if (total > maximumFolderBytes || result.size() >= maximumFileCount)
            throw ReadError(ReadError::Kind::tooLarge);
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly))
            throw ReadError(ReadError::Kind::unreadable);
        // A file that grew since it was listed still counts with its real size.
        const QByteArray data = file.read(maximumFolderBytes - (total - entry.size()) + 1);
        total += data.size() - entry.size();
        if (total > maximumFolderBytes)
            throw ReadError(ReadError::Kind::tooLarge);
        if (file.error() != QFileDevice::NoError)
            throw ReadError(ReadError::Kind::unreadable);
        result.append({entry.filePath().mid(prefix.size()), data});
    });

    const bool hasLoginPage = std::any_of(result.cbegin(), result.cend(), [](const File &file) {
        return file.path == QLatin1String("login.html");
    });
    if (!hasLoginPage)
        throw ReadError(ReadError::Kind::missingLoginPage);
    return result;
}
