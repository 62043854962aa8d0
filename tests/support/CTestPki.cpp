#include "tests/support/CTestPki.h"

#include "platform/ExtraCaCertificates.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

struct KeyDeleter { void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); } };
struct CertDeleter { void operator()(X509* c) const { X509_free(c); } };
struct BioDeleter { void operator()(BIO* b) const { BIO_free(b); } };
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using CertPtr = std::unique_ptr<X509, CertDeleter>;
using BioPtr = std::unique_ptr<BIO, BioDeleter>;

void Check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("test PKI: ") + what);
}

KeyPtr MakeKey()
{
    KeyPtr key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key generation");
    return key;
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Check(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// Issues a certificate for key with the given validity (seconds from now).
CertPtr MakeCert(EVP_PKEY* key, const char* commonName, long serial, long fromSeconds, long toSeconds,
                 X509* issuerCert, EVP_PKEY* issuerKey, const char* subjectAltName, bool isCa)
{
    CertPtr cert(X509_new());
    Check(cert != nullptr, "certificate");
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), fromSeconds);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), toSeconds);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Poker Client Tests"),
                               -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1,
                               -1, 0);
    X509* issuer = issuerCert ? issuerCert : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(issuer));
    if (isCa) {
        AddExtension(cert.get(), issuer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), issuer, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(cert.get(), issuer, NID_subject_key_identifier, "hash");
    } else {
        AddExtension(cert.get(), issuer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert.get(), issuer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        AddExtension(cert.get(), issuer, NID_ext_key_usage, "serverAuth");
        AddExtension(cert.get(), issuer, NID_subject_alt_name, subjectAltName);
    }
    Check(X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) > 0, "signing");
    return cert;
}

QByteArray CertPem(X509* cert)
{
    BioPtr bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), cert);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, int(size));
}

QByteArray KeyPem(EVP_PKEY* key)
{
    BioPtr bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, int(size));
}

STestCertificate ToQt(X509* cert, EVP_PKEY* key)
{
    STestCertificate out;
    out.certificate = QSslCertificate(CertPem(cert), QSsl::Pem);
    out.key = QSslKey(KeyPem(key), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    return out;
}

} // namespace

CTestPki& CTestPki::Instance()
{
    static CTestPki pki;
    return pki;
}

CTestPki::CTestPki()
{
    static QTemporaryDir dir;
    m_dir = dir.path();

    constexpr long day = 24 * 3600;
    KeyPtr caKey = MakeKey();
    CertPtr caCert = MakeCert(caKey.get(), "Poker Client Test CA", 1, -day, 30 * day, nullptr, nullptr, nullptr, true);
    m_ca = QSslCertificate(CertPem(caCert.get()), QSsl::Pem);
    m_caFile = QDir(m_dir).filePath(QStringLiteral("test-ca.pem"));
    QFile file(m_caFile);
    Check(file.open(QIODevice::WriteOnly), "CA file");
    file.write(CertPem(caCert.get()));
    file.close();

    const char* localSan = "DNS:localhost,IP:127.0.0.1";
    KeyPtr goodKey = MakeKey();
    CertPtr good = MakeCert(goodKey.get(), "localhost", 2, -day, 30 * day, caCert.get(), caKey.get(), localSan, false);
    m_leaves[int(ETestCertKind::Good)] = ToQt(good.get(), goodKey.get());

    KeyPtr wrongKey = MakeKey();
    CertPtr wrong = MakeCert(wrongKey.get(), "wrong.example.invalid", 3, -day, 30 * day, caCert.get(), caKey.get(),
                             "DNS:wrong.example.invalid", false);
    m_leaves[int(ETestCertKind::WrongHost)] = ToQt(wrong.get(), wrongKey.get());

    KeyPtr expiredKey = MakeKey();
    CertPtr expired =
        MakeCert(expiredKey.get(), "localhost", 4, -30 * day, -2 * day, caCert.get(), caKey.get(), localSan, false);
    m_leaves[int(ETestCertKind::Expired)] = ToQt(expired.get(), expiredKey.get());

    KeyPtr selfKey = MakeKey();
    CertPtr self = MakeCert(selfKey.get(), "localhost", 5, -day, 30 * day, nullptr, nullptr, localSan, false);
    m_leaves[int(ETestCertKind::SelfSigned)] = ToQt(self.get(), selfKey.get());
}

const STestCertificate& CTestPki::Leaf(ETestCertKind kind) const
{
    return m_leaves[int(kind)];
}

void CTestPki::TrustTestCaInClient() const
{
    qputenv(PokerPlatform::kExtraCaFileEnv, m_caFile.toUtf8());
}
