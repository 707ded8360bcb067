/*
 * Run updates the guard's shared depth and counter when it is built and when it ends, and picks
 * one action for its run. BackOff lowers the counter and later raises it again.
 */
#include "geometry/recomputeguard.h"

namespace geometry {

RecomputeGuard::Run::Run(RecomputeGuard& guard)
    : m_guard(guard)
{
    ++m_guard.m_nesting;
    ++m_guard.m_counter;
    // Skip is tested first, so runs started during a report add no second overflow. Only the
    // Overflow run clears the flag when it ends.
    if (m_guard.m_reporting) {
        m_action = Action::Skip;
    } else if (m_guard.m_nesting >= kNestingLimit) {
        m_guard.m_reporting = true;
        m_action = Action::Overflow;
    } else if (m_guard.m_counter >= kRunaway) {
        m_action = Action::ResetMargin;
    } else {
        m_action = Action::Compute;
    }
}

RecomputeGuard::Run::~Run()
{
    if (m_action == Action::Overflow)
        m_guard.m_reporting = false;
    --m_guard.m_counter;
    --m_guard.m_nesting;
}

RecomputeGuard::BackOff::BackOff(RecomputeGuard& guard)
    : m_guard(guard)
{
    m_guard.m_counter -= kBackOff;
}

RecomputeGuard::BackOff::~BackOff()
{
    m_guard.m_counter += kBackOff;
}

QString overflowMessage(std::int64_t counter)
{
    return QStringLiteral("Please, use sensible values! [") + QString::number(counter) + QLatin1Char(']');
}

} // namespace geometry
