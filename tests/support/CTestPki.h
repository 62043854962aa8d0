#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

// Certificates made at test time: a test CA and server certificates issued by
// it (or not) for the loopback peers. Made once per test process.
enum class ETestCertKind
{
    Good,        // issued by the test CA for "localhost" and 127.0.0.1
    WrongHost,   // issued by the test CA for another host name
    Expired,     // issued by the test CA for "localhost", validity in the past
    SelfSigned,  // for "localhost", signed by its own key
};

struct STestCertificate
{
    QSslCertificate certificate;
    QSslKey key;
};

class CTestPki
{
public:
    static CTestPki& Instance();

    const QSslCertificate& Ca() const { return m_ca; }
    // PEM file holding the test CA.
    const QString& CaFile() const { return m_caFile; }
    const STestCertificate& Leaf(ETestCertKind kind) const;

    // Lets the client trust the test CA through its extra-CA seam
    // (POKERCLIENT_CA_FILE); host names and chains are still checked.
    void TrustTestCaInClient() const;

private:
    CTestPki();

    QString m_dir;
    QString m_caFile;
    QSslCertificate m_ca;
    STestCertificate m_leaves[4];
};
