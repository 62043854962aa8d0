#pragma once
// A real desktop secret service for the tests of this process: a private
// session bus with an unlocked keyring daemon on it, in a temporary home.
// Started once and kept until the process ends, since the bus address is
// taken by the secret-service client the first time it connects.
#include <QString>

class CTestSecretService
{
public:
    static CTestSecretService& Instance();

    // Starts the bus and the keyring once; true when the service answers.
    bool Start();
    // Why Start failed; empty after a success.
    const QString& Error() const { return m_sError; }
    // True when the programs this needs are installed.
    static bool ToolsInstalled();

private:
    CTestSecretService() = default;
    bool m_bStarted = false;
    bool m_bAvailable = false;
    QString m_sError;
};
