#pragma once

#include <QObject>
#include <QString>

#include <optional>

// Carries the section a help button asked for to the manual window. One for
// the whole run; the last anchor stays, so a manual window opened later
// scrolls there again.
class ManualNavigator : public QObject
{
    Q_OBJECT

public:
    explicit ManualNavigator(QObject *parent = nullptr);

    std::optional<QString> pendingAnchor() const { return m_pendingAnchor; }

    // Clears the anchor at once and sets it on the next turn of the event
    // loop, so that asking twice for the same section scrolls twice.
    void go(const QString &anchor);

    // The anchor of a RouterOS menu's section: "schema-" and the path without
    // its outer slashes, blanks turned into hyphens.
    static QString schemaAnchor(const QString &menuPath);

Q_SIGNALS:
    void pendingAnchorChanged();

private:
    void setPendingAnchor(std::optional<QString> anchor);

    std::optional<QString> m_pendingAnchor;
};
