#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace testsupport {

// Sets an environment variable (unsets it, for a null value) for the life of
// the object.
class EnvironmentSetting {
public:
    EnvironmentSetting(const char* name, const QByteArray& value)
        : m_name(name)
        , m_was(qgetenv(name))
        , m_set(qEnvironmentVariableIsSet(name))
    {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~EnvironmentSetting() { m_set ? qputenv(m_name, m_was) : qunsetenv(m_name); }
    EnvironmentSetting(const EnvironmentSetting&) = delete;
    EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

private:
    const char* m_name;
    QByteArray m_was;
    bool m_set;
};

} // namespace testsupport
