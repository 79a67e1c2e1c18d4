#include "support/FakeApplicationActivity.h"

void FakeApplicationActivity::setActive(bool active)
{
    const bool activated = active && !m_active;
    m_active = active;
    if (activated)
        Q_EMIT becameActive();
}
