#pragma once

#include "Core/Services/ApplicationActivity.h"

// Application activity the test switches by hand.
class FakeApplicationActivity final : public ApplicationActivity
{
    Q_OBJECT

public:
    bool isActive() const override { return m_active; }

    // Emits becameActive when switching to active.
    void setActive(bool active);

private:
    bool m_active = true;
};
