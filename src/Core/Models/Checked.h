#pragma once

#include <QString>

#include <optional>
#include <utility>

// A value made from what the user typed, or the German reason it was refused
// (shown through L10n beside the entry). A refused entry is never written.
template <typename T>
class Checked
{
public:
    static Checked accepted(T value) { return Checked(std::move(value), {}); }
    static Checked refused(const QString &reason) { return Checked(std::nullopt, reason); }

    bool isAccepted() const { return m_value.has_value(); }
    // Only for an accepted entry.
    const T &value() const { return *m_value; }
    // Empty for an accepted entry.
    const QString &refusal() const { return m_refusal; }

    bool operator==(const Checked &other) const = default;

private:
    Checked(std::optional<T> value, const QString &refusal)
        : m_value(std::move(value)), m_refusal(refusal)
    {
    }

    std::optional<T> m_value;
    QString m_refusal;
};
